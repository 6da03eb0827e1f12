#pragma once

#include <string>
#include <vector>

#include "app/options.h"

namespace app {

// The first button path of the presses that names no element of the launch or the table scene
// as they are built, or "" when every path names one. The scenes are built in a throw-away
// engine with a store in memory, so nothing of the player's is touched.
std::string PressNamingNothing(const std::vector<TimedPress>& presses);

}  // namespace app
