#pragma once

// The rules of the daily goals as plain functions and tables: the three slots and their kinds,
// targets, titles and rewards, the skip cycle, the claimable test, the stored goal list and the
// daily check on the local date.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/random.h"

namespace progress {

// The three slots A, B, C and the three kinds of goal.
inline constexpr int kSlotCount = 3;
inline constexpr int kKindCount = 3;

// The targets by kind ("0" tricks, "1" nils, "2" games won), one list per slot.
inline constexpr std::array<int, kKindCount> maxProcessListA{10, 2, 1};
inline constexpr std::array<int, kKindCount> maxProcessListB{50, 6, 3};
inline constexpr std::array<int, kKindCount> maxProcessListC{100, 12, 5};

// The points a claimed goal of each slot pays: 60, 150, 300.
inline constexpr std::array<int, kSlotCount> kGoalRewards{60, 150, 300};

// The daily counters the goals read, shared by the three slots.
struct DailyCounts {
  int dailyBidWin = 0;  // tricks taken by the player today (the "Bids" of the goal texts)
  int dailyNil = 0;     // successful nil bids today
  int dailyWin = 0;     // games won today
};

// A goal state such as "A10", taken apart: slot 0..2, kind 0..2, claimed or not.
struct GoalState {
  int slot = 0;
  int kind = 0;
  bool claimed = false;

  friend bool operator==(const GoalState&, const GoalState&) = default;
};

// The slot letter "A", "B" or "C" of a slot index.
char SlotLetter(int slot);
// The slot index of a letter, or -1.
int SlotIndex(char letter);

// Reads a state of three characters: a slot letter, a kind digit "0".."2" and a claim digit "0"
// or "1". Returns false, leaving the output alone, for anything else.
bool ParseGoalState(std::string_view text, GoalState& out);
// The stored form of a state: slot letter, kind digit and claim digit.
std::string GoalStateText(const GoalState& state);

// The target of a slot's goal of a kind (10, 2, 1 for slot A, and so on).
int GoalTarget(int slot, int kind);
// The title of a slot's goal of a kind: "Win 10 Bids," and the rest.
std::string GoalTitle(int slot, int kind);
// The subtitle of a slot: "Complete a Game", "Complete 2 Games", "Complete 2 Games".
std::string GoalSubtitle(int slot);
// The reward of a slot in points.
int GoalReward(int slot);
// The text of a slot's reward on its row: "+60", "+150", "+300".
std::string GoalRewardText(int slot);
// The symbol of a kind: "Images/Goals/KindBids", "Images/Goals/KindNils", "Images/Goals/KindWins".
std::string GoalKindImage(int kind);
// Today's counter of a kind.
int DailyCounter(int kind, const DailyCounts& counts);

// The skip cycle: an unclaimed goal moves to the next kind ("A00" to "A10" to "A20" to "A00");
// any other state, a claimed one included, stays as it is.
std::string SkipGoal(std::string_view state);

// Whether a state is an unclaimed goal whose counter has reached its target.
bool IsClaimable(std::string_view state, const DailyCounts& counts);
// Whether some state of the three is claimable.
bool AnyClaimable(const std::array<std::string, kSlotCount>& states, const DailyCounts& counts);
// Whether all three states are claimed (the day's star).
bool AllClaimed(const std::array<std::string, kSlotCount>& states);

// The three display states of a row.
enum class RowState {
  InProgress,  // "0": the bar and the skip button
  Ready,       // "1": ready to claim, the claim button
  Claimed,     // "2": the tick
};

// The text form of a row state, as the row's state operation takes it: "0", "1", "2".
const char* RowStateText(RowState state);

// What filling a row shows for a state and today's counters.
struct RowFill {
  bool known = false;  // false for a state outside its set: the row is left as it is
  std::string title;
  std::string subtitle;
  std::string barText;        // counter "/" target, or target "/" target once reached
  float fillTo = 0;           // the bar's fill at the end of its 0.3 s tween
  bool fillFromZero = false;  // the bar is set empty before its tween
  bool tween = false;         // the bar tweens (else it is set to fillTo at once)
  RowState state = RowState::InProgress;
  bool stateAfterTween = false;  // the row state is shown once the bar's tween completes
  bool skipShown = false;

  friend bool operator==(const RowFill&, const RowFill&) = default;
};

// The filling of a row for a state and today's counters.
RowFill FillRow(std::string_view state, const DailyCounts& counts);

// The stored goal list: the states joined by "," with no spaces.
std::string JoinGoalList(const std::vector<std::string>& list);
// Splits a stored goal list at ",".
std::vector<std::string> SplitGoalList(std::string_view text);
// Reads a stored goal list into the three slot states: each well-formed piece becomes the state
// of its slot, a later piece overriding an earlier one. A slot without a well-formed piece keeps
// the state it had, so no state outside the goal set reaches the rows.
void ReadGoalList(std::string_view text, std::array<std::string, kSlotCount>& states);

// The three unclaimed goals of a new day, drawn for A, then B, then C, each kind uniform in
// 0..2 and independent of the others.
std::array<std::string, kSlotCount> DrawGoals(plat::Random& random);

// The whole local date as stored under "Goal Date": "YYYY-MM-DD".
std::string GoalDateText(const plat::LocalDateTime& date);
// Whether the goals must be drawn again: the stored date differs from today's. A store without a
// date (written before dates were kept, or a new install) counts as another day.
bool IsNewGoalDay(std::string_view storedDate, const plat::LocalDateTime& today);
// The abbreviated month name in capitals: "JAN" .. "DEC"; "" for a month outside 1..12.
std::string MonthText(int month);

}  // namespace progress
