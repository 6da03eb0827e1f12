#pragma once

#include <string>

#include "platform/engine.h"
#include "progress/goal_rules.h"
#include "progress/goals_view.h"

namespace progress {

// One goal row of the goals popup: its texts, its bar and its three state elements.
class GoalContainerManager {
 public:
  GoalContainerManager(plat::Engine& engine, const GoalRowView& view);

  plat::Element* titleTxt = nullptr;
  plat::Element* titleSubTxt = nullptr;
  plat::Element* filledBar = nullptr;
  plat::Element* barProcess = nullptr;
  plat::Element* goalStateA = nullptr;
  plat::Element* goalStateB = nullptr;
  plat::Element* goalStateC = nullptr;
  plat::Element* skipButton = nullptr;
  // From the scene: the row itself, its claim button and its reward text.
  plat::Element* row = nullptr;
  plat::Element* claimButton = nullptr;
  plat::Element* rewardTxt = nullptr;
  plat::Element* kindIcon = nullptr;

  // Shows one of the three state elements: "0" in progress, "1" ready to claim, "2" claimed;
  // any other value changes nothing. The claim button can be pressed exactly while the row is
  // ready to claim.
  void ChangeButtonStates(const std::string& chosenState);
  // Fills the row for a goal state and today's counters.
  void Fill(const std::string& state, const DailyCounts& counts);

 private:
  plat::Engine& engine_;
};

}  // namespace progress
