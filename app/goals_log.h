#pragma once

#include <functional>
#include <string>

#include "platform/engine.h"

namespace app {

// Writes the goals' events to an event log, one line each: the goals drawn for a day, each
// claim and each badge unlocked.
void LogGoalEvents(plat::Engine& engine, std::function<void(const std::string&)> emit);

}  // namespace app
