/*
 * Keeps the rules of the daily goals, which travel as three-character texts of slot letter, kind
 * digit and claim digit. ParseGoalState is the gate: skipping, the claim test, filling a row and
 * reading the stored list go through it and act on the parsed slot and kind. FillRow brings
 * target, counter and texts together into one description that a row can apply. Apart from
 * DrawGoals, which draws from the caller's random source, the results depend on the arguments
 * alone.
 */
#include "progress/goal_rules.h"

#include <cstdio>

namespace progress {

namespace {

bool ValidSlot(int slot) {
  return slot >= 0 && slot < kSlotCount;
}
bool ValidKind(int kind) {
  return kind >= 0 && kind < kKindCount;
}

// The slot must already be valid, because the index is not checked here. The lists stand in the
// order of the slot letters A, B, C.
const std::array<int, kKindCount>& TargetsOf(int slot) {
  static const std::array<const std::array<int, kKindCount>*, kSlotCount> lists{
      &maxProcessListA, &maxProcessListB, &maxProcessListC};
  return *lists[slot];
}

}  // namespace

char SlotLetter(int slot) {
  return ValidSlot(slot) ? static_cast<char>('A' + slot) : '?';
}

int SlotIndex(char letter) {
  return letter >= 'A' && letter <= 'C' ? letter - 'A' : -1;
}

bool ParseGoalState(std::string_view text, GoalState& out) {
  if (text.size() != 3) return false;
  int slot = SlotIndex(text[0]);
  // A character that is not a digit gives a number outside 0..2 here, which ValidKind then
  // rejects.
  int kind = text[1] - '0';
  if (slot < 0 || !ValidKind(kind)) return false;
  if (text[2] != '0' && text[2] != '1') return false;
  // Written after the last check, so a rejected text leaves the caller's value as it was.
  out = {slot, kind, text[2] == '1'};
  return true;
}

std::string GoalStateText(const GoalState& state) {
  // Slot 1, kind 2, claimed gives "B21". The kind is not checked, so it must be in 0..2 for the
  // text to parse again.
  return {SlotLetter(state.slot), static_cast<char>('0' + state.kind), state.claimed ? '1' : '0'};
}

int GoalTarget(int slot, int kind) {
  if (!ValidSlot(slot) || !ValidKind(kind)) return 0;
  return TargetsOf(slot)[kind];
}

std::string GoalTitle(int slot, int kind) {
  if (!ValidSlot(slot) || !ValidKind(kind)) return "";
  int target = GoalTarget(slot, kind);
  static const std::array<const char*, kKindCount> singular{"Bid", "Nil", "Game"};
  static const std::array<const char*, kKindCount> plural{"Bids", "Nils", "Games"};
  // The singular is needed for slot A's kind 2, whose target is 1: "Win 1 Game,".
  return "Win " + std::to_string(target) + " " + (target == 1 ? singular : plural)[kind] + ",";
}

std::string GoalSubtitle(int slot) {
  if (!ValidSlot(slot)) return "";
  return slot == 0 ? "Complete a Game" : "Complete 2 Games";
}

int GoalReward(int slot) {
  return ValidSlot(slot) ? kGoalRewards[slot] : 0;
}

std::string GoalRewardText(int slot) {
  return ValidSlot(slot) ? "+" + std::to_string(kGoalRewards[slot]) : "";
}

std::string GoalKindImage(int kind) {
  static const std::array<const char*, kKindCount> names{"KindBids", "KindNils", "KindWins"};
  return ValidKind(kind) ? std::string("Images/Goals/") + names[kind] : "";
}

int DailyCounter(int kind, const DailyCounts& counts) {
  switch (kind) {
    case 0:
      return counts.dailyBidWin;
    case 1:
      return counts.dailyNil;
    case 2:
      return counts.dailyWin;
    default:
      return 0;
  }
}

std::string SkipGoal(std::string_view state) {
  GoalState s;
  if (!ParseGoalState(state, s) || s.claimed) return std::string(state);
  // The remainder wraps kind 2 back to 0, while slot and claim digit stay the same.
  s.kind = (s.kind + 1) % kKindCount;
  return GoalStateText(s);
}

bool IsClaimable(std::string_view state, const DailyCounts& counts) {
  GoalState s;
  if (!ParseGoalState(state, s) || s.claimed) return false;
  // Slots share a counter but not a target: with 50 tricks, "A00" and "B00" are claimable and
  // "C00", which needs 100, is not.
  return DailyCounter(s.kind, counts) >= GoalTarget(s.slot, s.kind);
}

bool AnyClaimable(const std::array<std::string, kSlotCount>& states, const DailyCounts& counts) {
  for (const auto& s : states)
    if (IsClaimable(s, counts)) return true;
  return false;
}

bool AllClaimed(const std::array<std::string, kSlotCount>& states) {
  // Looks at the length and the claim digit alone; the slot letter and kind are not validated.
  for (const auto& s : states)
    if (s.size() != 3 || s[2] != '1') return false;
  return true;
}

const char* RowStateText(RowState state) {
  switch (state) {
    case RowState::InProgress:
      return "0";
    case RowState::Ready:
      return "1";
    case RowState::Claimed:
      return "2";
  }
  return "0";
}

RowFill FillRow(std::string_view state, const DailyCounts& counts) {
  RowFill f;
  GoalState s;
  if (!ParseGoalState(state, s)) return f;
  f.known = true;
  f.title = GoalTitle(s.slot, s.kind);
  f.subtitle = GoalSubtitle(s.slot);
  int target = GoalTarget(s.slot, s.kind);
  int counter = DailyCounter(s.kind, counts);
  std::string full = std::to_string(target) + "/" + std::to_string(target);
  // Claimed is tested before the counter, so a claimed goal shows a full bar even when the counter
  // is below the target.
  if (s.claimed) {
    f.barText = full;
    f.fillTo = 1;
    f.tween = true;
    f.state = RowState::Claimed;
  } else if (counter >= target) {
    f.barText = full;
    f.fillTo = 1;
    f.fillFromZero = true;
    f.tween = true;
    f.state = RowState::Ready;
    // The claim button has to wait for the bar to fill, so the row state is held back until the
    // tween ends.
    f.stateAfterTween = true;
  } else {
    f.barText = std::to_string(counter) + "/" + std::to_string(target);
    f.state = RowState::InProgress;
    f.skipShown = true;
    if (counter > 0) {
      // "A00" with 4 tricks shows "4/10" and fills to 0.4. At a counter of 0 this is skipped, and
      // the defaults give an empty bar with no tween.
      f.fillTo = static_cast<float>(counter) / static_cast<float>(target);
      f.tween = true;
    }
  }
  return f;
}

std::string JoinGoalList(const std::vector<std::string>& list) {
  std::string out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    out += list[i];
  }
  return out;
}

std::vector<std::string> SplitGoalList(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    // The last piece has no comma after it and runs to the end of the text, so an empty text still
    // yields one empty piece.
    out.emplace_back(
        text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return out;
}

void ReadGoalList(std::string_view text, std::array<std::string, kSlotCount>& states) {
  for (const std::string& piece : SplitGoalList(text)) {
    GoalState s;
    // The slot comes from the piece's own letter, not from its place in the list: "B10,x,B21"
    // leaves slot B at "B21" and the other two unchanged.
    if (ParseGoalState(piece, s)) states[s.slot] = piece;
  }
}

std::array<std::string, kSlotCount> DrawGoals(plat::Random& random) {
  std::array<std::string, kSlotCount> out;
  for (int slot = 0; slot < kSlotCount; ++slot)
    out[slot] = GoalStateText({slot, random.Range(0, kKindCount), false});
  return out;
}

std::string GoalDateText(const plat::LocalDateTime& date) {
  char buf[32];
  // Zero padding gives one fixed spelling per day, which IsNewGoalDay needs because it compares
  // the dates as text.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", date.year, date.month, date.day);
  return buf;
}

bool IsNewGoalDay(std::string_view storedDate, const plat::LocalDateTime& today) {
  // Any difference counts, so a clock moved back to an earlier day also brings new goals.
  return storedDate != GoalDateText(today);
}

std::string MonthText(int month) {
  static const std::array<const char*, 12> names{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  return month >= 1 && month <= 12 ? names[month - 1] : "";
}

}  // namespace progress
