#pragma once

#include <string>

#include "platform/engine.h"

namespace presentation {

// Shows a short message at the bottom of the screen, above every scene, for a few seconds; it
// survives scene loads. Returns the toast's element.
plat::Element* ShowToast(plat::Engine& engine, std::string message, double seconds = 5.0);

}  // namespace presentation
