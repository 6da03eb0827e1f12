/*
 * Runs the daily goals from draw to claim. CheckNewGoals draws and stores a set when the date
 * changes, then reads the stored list back into goalState, which the rows, the claim test and the
 * markers use. Skips and claims change goalState first, then store it through AddGoalList and
 * update the row. Progress comes from the shared profile statistics, and Bind must run before the
 * rows and buttons can respond.
 */
#include "progress/goals_manager.h"

#include "model/player_prefs.h"
#include "platform/store.h"
#include "presentation/popup_motion.h"
#include "profile/game_stats_manager.h"
#include "progress/badge_manager.h"
#include "progress/goal_events.h"

namespace progress {

GoalsManager::GoalsManager(plat::Scene& scene) : Behaviour(scene) {}

void GoalsManager::Awake() {
  // This is a copy, so Next advances the copy and leaves the program's own source where it was.
  plat::Random fork = GetEngine().Rng();
  ownRandom_.Seed(fork.Next() ^ 0x9d2c5680a76b3e1fULL);
}

void GoalsManager::Start() {
  CheckNewGoals();
}

void GoalsManager::Bind(const GoalsView& v, Peers p) {
  view = v;
  peers = p;
  auto& engine = GetEngine();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    goal[slot] = std::make_unique<GoalContainerManager>(engine, view.goal[slot]);
    if (auto* skip = view.goal[slot].skipButton)
      skip->MakeButton([this, slot] { ChangeGoal(slot); });
    if (auto* claim = view.goal[slot].claimButton) {
      claim->MakeButton([this, slot] { ClaimGoal(slot); });
      // A row starts unpressable; filling it enables the button once the goal is ready.
      claim->SetInteractable(false);
    }
  }
  if (view.goalsButton) view.goalsButton->MakeButton([this] { GoalsToggle(); });
  if (view.closeButton) view.closeButton->MakeButton([this] { GoalsToggle(); });
  if (view.dailyButton) view.dailyButton->MakeButton([this] { DailySectionButton(); });
  if (view.achievementButton)
    view.achievementButton->MakeButton([this] { AchievementSectionButton(); });
}

DailyCounts GoalsManager::Counts() const {
  const auto& s = profile::Stats(GetEngine());
  return {s.dailyBidWin, s.dailyNil, s.dailyWin};
}

void GoalsManager::CheckNewGoals() {
  auto& engine = GetEngine();
  plat::LocalDateTime today = engine.Clock().Now();
  PlayerPrefs prefs(engine.Store());
  if (IsNewGoalDay(prefs.GetGoalDate(), today)) {
    prefs.SetGoalDay(today.day);
    std::string date = GoalDateText(today);
    prefs.SetGoalDate(date);
    auto drawn = DrawGoals(random ? *random : ownRandom_);
    // goalState is not set here. The drawn goals reach it when PrepareGoalList reads the store
    // below, so they must be stored before that call.
    generalGoalList.assign(drawn.begin(), drawn.end());
    GoalRegistery();
    auto& s = profile::Stats(engine);
    // Both copies are cleared: Counts reads the statistics in memory, and the store keeps the
    // values for later. A counter left over would count toward the new goals.
    s.dailyWin = 0;
    prefs.SetDailyWin(0);
    s.dailyBidWin = 0;
    prefs.SetDailyBidWin(0);
    s.dailyNil = 0;
    prefs.SetDailyNil(0);
    s.dailyComplete = 0;
    prefs.SetDailyComplete(0);
    newGoalCounter = true;
    if (auto& onDrawn = GoalObservers(engine).onGoalsDrawn) onDrawn(date, drawn);
  }
  // The date texts are refreshed on each check, even when the goals stay the same.
  if (view.currentMonth) view.currentMonth->SetText(MonthText(today.month));
  if (view.currentDay) view.currentDay->SetText(std::to_string(today.day));
  PrepareGoalList();
  // A popup left open across midnight shows the new day's goals.
  if (PopupShowing() && section_ == 'D')
    for (int slot = 0; slot < kSlotCount; ++slot)
      GoalContent(slot);
  // Comes after the states are read, since the marker depends on whether one of them is claimable.
  CheckGoalCounter();
}

void GoalsManager::GoalRegistery() {
  PlayerPrefs(GetEngine().Store()).SetGoalList(JoinGoalList(generalGoalList));
}

void GoalsManager::PrepareGoalList() {
  std::string stored = PlayerPrefs(GetEngine().Store()).GetGoalList();
  // This list keeps the pieces as stored, malformed ones included, while goalState accepts
  // well-formed ones alone.
  generalGoalList = SplitGoalList(stored);
  ReadGoalList(stored, goalState);
}

void GoalsManager::AddGoalList() {
  // Rebuilding from the three states drops malformed or surplus pieces that were read from the
  // store.
  generalGoalList.assign(goalState.begin(), goalState.end());
  GoalRegistery();
}

void GoalsManager::GoalContent(int slot) {
  if (slot < 0 || slot >= kSlotCount || !goal[slot]) return;
  goal[slot]->Fill(goalState[slot], Counts());
}

void GoalsManager::ChangeGoal(int slot) {
  if (slot < 0 || slot >= kSlotCount) return;
  goalState[slot] = SkipGoal(goalState[slot]);
  AddGoalList();
  // The next kind is measured against what was already done today: with 2 nils made, skipping
  // "A00" to "A10" fills the row as ready.
  GoalContent(slot);
}

void GoalsManager::ClaimGoal(int slot) {
  if (slot < 0 || slot >= kSlotCount || !peers.stats) return;
  // Only an unclaimed goal that has reached its target pays: a second press in the same frame,
  // or a press on a row that is not ready, finds nothing to claim.
  if (!IsClaimable(goalState[slot], Counts())) return;
  // The claimed mark, the reward, the star and the goal count are one event in the store.
  plat::StoreTransaction event(GetEngine().Store());
  // IsClaimable has proved that the text has three characters, so index 2 exists. The mark must be
  // set before CheckForStar, which looks for three claimed states.
  goalState[slot][2] = '1';
  AddGoalList();
  if (auto* button = view.goal[slot].claimButton) button->SetInteractable(false);
  int reward = GoalReward(slot);
  peers.stats->TotalScoreCalculation(reward);
  // The bar is already full for a reached goal, so switching the row's look is enough and no new
  // Fill is needed.
  if (goal[slot]) goal[slot]->ChangeButtonStates(RowStateText(RowState::Claimed));
  GoalPopupLevelCheck();
  bool star = CheckForStar();
  if (auto& onClaim = GoalObservers(GetEngine()).onClaim) onClaim(SlotLetter(slot), reward, star);
}

// Call this once per claim and with peers.stats set, as ClaimGoal does. The three states stay
// claimed until new goals are drawn, so another call would award the star and count a goal again.
bool GoalsManager::CheckForStar() {
  auto& engine = GetEngine();
  bool star = AllClaimed(goalState);
  if (star) {
    peers.stats->StarCalculation();
    if (view.starIcon) {
      engine.Tweens().Kill(view.starIcon);
      presentation::ScaleSteps(engine, view.starIcon, {{1.2f, 0.2f}, {1.0f, 0.15f}});
    }
    // Read after StarCalculation has run, so that the text follows the award.
    if (view.starCountTxt)
      view.starCountTxt->SetText(std::to_string(profile::Stats(engine).starCount));
  }
  // Counts the claimed goal whether or not it completed the day's three.
  peers.stats->GoalCalculation();
  return star;
}

bool GoalsManager::CheckDailyGoals() const {
  return AnyClaimable(goalState, Counts());
}

bool GoalsManager::BadgeWaiting() const {
  return peers.badges && peers.badges->CheckNewBadge();
}

void GoalsManager::CheckGoalCounter() {
  auto* marker = view.goalsCounter;
  if (!marker) return;
  if (newGoalCounter || BadgeWaiting() || CheckDailyGoals()) {
    // A marker already on screen is left alone, so repeated checks don't restart its pulse.
    if (marker->ActiveSelf()) return;
    marker->SetActive(true);
    presentation::ScaleSteps(GetEngine(), marker, {{1.2f, 0.15f}, {1.0f, 0.1f}});
  } else {
    marker->SetActive(false);
  }
}

void GoalsManager::CheckButtonCounters(const std::string& chosen) {
  auto spring = [this](plat::Element* marker, bool shown) {
    if (!marker) return;
    marker->SetActive(shown);
    if (!shown) return;
    // A tween still running on the marker would work against the reset to 0 and the new steps, so
    // it is stopped first.
    GetEngine().Tweens().Kill(marker);
    marker->SetLocalScale(0);
    presentation::ScaleSteps(GetEngine(), marker, {{1.6f, 0.15f}, {1.4f, 0.1f}});
  };
  // The marker points to the section out of view, and the visible section's own marker is hidden.
  // Any other text changes neither.
  if (chosen == "D") {
    spring(view.achievementCounter, BadgeWaiting());
    presentation::SetShown(view.dailyCounter, false);
  } else if (chosen == "A") {
    spring(view.dailyCounter, CheckDailyGoals());
    presentation::SetShown(view.achievementCounter, false);
  }
}

}  // namespace progress
