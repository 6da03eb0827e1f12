#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "progress/goal_container_manager.h"
#include "progress/goal_rules.h"
#include "progress/goals_view.h"

namespace profile {
class GameStatsManager;
class LevelManager;
}  // namespace profile

namespace progress {

class BadgeManager;

// The daily goals: draws three goals each calendar day, stores and shows them in the goals
// popup, swaps and claims them, and keeps the counter markers of the goals button and the
// popup's two sections.
class GoalsManager : public plat::Behaviour {
 public:
  explicit GoalsManager(plat::Scene& scene);
  void Awake() override;
  // The daily check when the scene starts.
  void Start() override;

  // The managers the goals call: the statistics (claims pay through it), the level (the popup's
  // level bar raises the level through it; without it the level rises silently) and the badges
  // (the achievements section and the markers). The scene passes them with the elements.
  struct Peers {
    profile::GameStatsManager* stats = nullptr;
    profile::LevelManager* level = nullptr;
    BadgeManager* badges = nullptr;
  };
  // Takes the popup's elements and its peers, makes the three rows and binds the buttons.
  void Bind(const GoalsView& view, Peers peers);

  // The three goal states, slots A, B, C (goalAState, goalBState, goalCState).
  std::array<std::string, kSlotCount> goalState{"A00", "B00", "C00"};
  // The goal list as last read or stored.
  std::vector<std::string> generalGoalList;
  // True from the drawing of new goals until the popup is next opened.
  bool newGoalCounter = false;
  // The draws of new goals. Unless the scene gives another source, the goals draw from a stream
  // split off the program's random source when the scene wakes, without taking from it: the
  // deals of a seed stay the same whenever midnight falls.
  plat::Random* random = nullptr;

  GoalsView view;
  // The rows goalA, goalB, goalC.
  std::array<std::unique_ptr<GoalContainerManager>, kSlotCount> goal;
  Peers peers;

  // The daily check: new goals and zeroed daily counters when the local date has changed.
  void CheckNewGoals();
  // The goals button and the popup's close button.
  void GoalsToggle();
  // Opens the popup when hidden, closes it when shown; a press while it moves reverses it.
  plat::Task GoalsPopupToggle();
  // Shows the daily goals section.
  void DailySectionButton();
  // Shows the achievements section.
  void AchievementSectionButton();

  // Skip buttons: the slot's goal moves to the next kind.
  void ChangeGoalA() { ChangeGoal(0); }
  void ChangeGoalB() { ChangeGoal(1); }
  void ChangeGoalC() { ChangeGoal(2); }
  void ChangeGoal(int slot);
  // Claim buttons: a goal that is unclaimed and reached pays its reward; any other press does
  // nothing.
  void ClaimGoalA() { ClaimGoal(0); }
  void ClaimGoalB() { ClaimGoal(1); }
  void ClaimGoalC() { ClaimGoal(2); }
  void ClaimGoal(int slot);

  // Whether some unclaimed goal has reached its target.
  bool CheckDailyGoals() const;
  // Shows or hides the marker of the goals button.
  void CheckGoalCounter();
  // Shows the marker of the section that is not showing ("D" daily showing, "A" achievements).
  void CheckButtonCounters(const std::string& chosen);
  // The popup's level bar; a full bar raises the level.
  void GoalPopupLevelCheck();
  // Stores generalGoalList under "Goal List".
  void GoalRegistery();
  // Reads "Goal List" into generalGoalList and the three states.
  void PrepareGoalList();
  // Makes generalGoalList the three states in the order A, B, C and stores it.
  void AddGoalList();
  // Fill one row.
  void GoalAContent() { GoalContent(0); }
  void GoalBContent() { GoalContent(1); }
  void GoalCContent() { GoalContent(2); }
  void GoalContent(int slot);
  // After a claim: a star when all three are claimed, and one more claimed goal. Returns
  // whether a star was earned.
  bool CheckForStar();

  // Today's counters as the statistics hold them.
  DailyCounts Counts() const;
  // Whether the popup is showing or on its way in.
  bool PopupShowing() const { return phase_ == Phase::Opening || phase_ == Phase::Open; }
  // Whether the popup has finished opening.
  bool PopupOpen() const { return phase_ == Phase::Open; }
  // The section showing: 'D' daily goals, 'A' achievements, 0 none yet.
  char SectionShowing() const { return section_; }

 private:
  enum class Phase { Hidden, Opening, Open, Closing };
  plat::Task FirstSetup();
  plat::Task PopupIconAnim();
  plat::Task ClosePopup();
  void SectionLook(bool daily);
  bool BadgeWaiting() const;
  Phase phase_ = Phase::Hidden;
  plat::Random ownRandom_;
  plat::SequenceId closing_ = 0;
  plat::SequenceId setup_ = 0;
  char section_ = 0;
};

}  // namespace progress
