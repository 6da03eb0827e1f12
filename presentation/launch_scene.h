#pragma once

#include "platform/engine.h"

namespace presentation {

// Builds the launch scene "Launch": the background, the logo circle and logo, the version and
// copyright lines, and the SplashManager that brings them to life.
void BuildLaunchScene(plat::Scene& scene);

}  // namespace presentation
