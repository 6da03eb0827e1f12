#pragma once

#include "platform/element.h"
#include "progress/goals_view.h"

namespace progress {

// The names of the goals elements on the canvas, for tests and the headless player.
namespace goals_names {
inline constexpr const char* kGoalsButton = "GoalsButton";
inline constexpr const char* kGoalsBlack = "GoalsBlack";
inline constexpr const char* kGoalsPopup = "GoalsPopup";
}  // namespace goals_names

// Makes the table's goals button with its counter marker at a place of the canvas.
void BuildGoalsButton(plat::Element* canvas, plat::Vec2 at, GoalsView& view);
// Makes the goals popup and its dimmer on the canvas, both hidden: the header with the date, the
// stars and the level bar, the two section buttons, the three goal rows and the sixteen badge
// tiles.
void BuildGoalsPopup(plat::Element* canvas, GoalsView& view);

}  // namespace progress
