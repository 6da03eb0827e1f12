#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/engine.h"
#include "progress/goal_rules.h"

namespace progress {

// Observers of the goals and badges: the headless runner writes its event log from them. Each
// may be empty.
struct GoalEvents {
  // New goals were drawn for a date ("YYYY-MM-DD").
  std::function<void(const std::string& date, const std::array<std::string, kSlotCount>& goals)>
      onGoalsDrawn;
  // A goal was claimed: its slot letter, its reward and whether it earned the day's star.
  std::function<void(char slot, int reward, bool star)> onClaim;
  // A badge was unlocked.
  std::function<void(const std::string& code)> onBadge;
};

// The observers of an engine's goals and badges.
inline GoalEvents& GoalObservers(plat::Engine& engine) {
  return engine.Global<GoalEvents>();
}

}  // namespace progress
