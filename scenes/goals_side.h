#pragma once

#include "platform/engine.h"

namespace scenes {

// The goals side of the table: the goals button among the table's top buttons, the goals popup
// with its daily goals and badges, and the managers behind them.

struct TableBinding;

// Makes the goals button with its counter marker at its place at the top right of the table and
// binds it in `table`. It is made before the results side, whose scoreboard manager scales the
// top buttons on narrow screens.
void BuildGoalsButton(plat::Scene& scene, plat::Element* canvas, TableBinding& table);

// Makes the goals popup above everything built so far (the level-up popup stays above it, since
// a claim can raise the level), and binds the goals and badge managers to their elements and
// to the statistics, level and sound managers. Called after the results side.
void BuildGoalsSide(plat::Scene& scene, plat::Element* canvas);

}  // namespace scenes
