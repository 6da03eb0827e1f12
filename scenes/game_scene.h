#pragma once

#include "platform/engine.h"

namespace scenes {

// Builds the table scene "Game": every element with its name and place on a 1920x1080 canvas,
// anchored so the table works from 4:3 to 21:9, and every manager of the table.
void BuildGameScene(plat::Scene& scene);

}  // namespace scenes
