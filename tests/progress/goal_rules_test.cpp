/*
 * Runs the daily goal rules as plain functions, without a scene, over tables of inputs and
 * expected results. A goal's state is three characters: the slot letter A to C, the kind digit 0
 * to 2 and the claim digit 0 or 1, so B10 is the second slot's unclaimed goal of kind 1. The tests
 * take such states through targets, skipping, claiming, row display and the stored list, then
 * check the draw and the dates that start a new day. States outside the set are fed in too, and
 * the rules must refuse them or leave them alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "progress/goal_rules.h"

namespace {

using namespace progress;

struct GoalCase {
  int slot;
  int kind;
  int target;
  const char* title;
};

TEST(GoalRules, EachSlotAndKindHasItsTargetAndTitle) {
  const GoalCase cases[] = {
      {0, 0, 10, "Win 10 Bids,"},   {0, 1, 2, "Win 2 Nils,"},   {0, 2, 1, "Win 1 Game,"},
      {1, 0, 50, "Win 50 Bids,"},   {1, 1, 6, "Win 6 Nils,"},   {1, 2, 3, "Win 3 Games,"},
      {2, 0, 100, "Win 100 Bids,"}, {2, 1, 12, "Win 12 Nils,"}, {2, 2, 5, "Win 5 Games,"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GoalTarget(c.slot, c.kind), c.target) << c.slot << c.kind;
    EXPECT_EQ(GoalTitle(c.slot, c.kind), c.title) << c.slot << c.kind;
  }
  // Slot 3 and kind 3 are one past the last valid index and kind -1 is one before the first: the
  // answer is a zero target or an empty title.
  EXPECT_EQ(GoalTarget(3, 0), 0);
  EXPECT_EQ(GoalTarget(0, 3), 0);
  EXPECT_EQ(GoalTitle(0, -1), "");
}

TEST(GoalRules, EachSlotHasItsSubtitleAndReward) {
  const struct {
    int slot;
    const char* subtitle;
    int reward;
    const char* rewardText;
  } cases[] = {{0, "Complete a Game", 60, "+60"},
               {1, "Complete 2 Games", 150, "+150"},
               {2, "Complete 2 Games", 300, "+300"}};
  for (const auto& c : cases) {
    EXPECT_EQ(GoalSubtitle(c.slot), c.subtitle);
    EXPECT_EQ(GoalReward(c.slot), c.reward);
    EXPECT_EQ(GoalRewardText(c.slot), c.rewardText);
  }
  EXPECT_EQ(GoalReward(3), 0);
}

TEST(GoalRules, TheSkipCycleMovesOnlyUnclaimedGoals) {
  // A skip steps the kind digit through 0, 1, 2 and back to 0 and keeps the slot letter, so A20
  // becomes A00.
  const std::pair<const char*, const char*> cases[] = {
      {"A00", "A10"}, {"A10", "A20"}, {"A20", "A00"}, {"B20", "B00"}, {"C00", "C10"},
      {"A01", "A01"}, {"B21", "B21"}, {"C11", "C11"},  // claimed goals stay
      {"A30", "A30"}, {"A02", "A02"}, {"D00", "D00"}, {"A0", "A0"},   {"", ""},  // outside the set
  };
  for (const auto& [from, to] : cases)
    EXPECT_EQ(SkipGoal(from), to) << from;
}

TEST(GoalRules, AGoalIsClaimableWhenUnclaimedAndReached) {
  // The kind digit picks which of the three counters is compared with the slot's target: B20 needs
  // 3 in the third counter, so {99, 99, 2} falls short however high the others are. Meeting the
  // target exactly is enough, as 10 for A00 shows, and a claimed goal is refused even past it.
  const struct {
    const char* state;
    DailyCounts counts;
    bool claimable;
  } cases[] = {
      {"A00", {9, 0, 0}, false},       {"A00", {10, 0, 0}, true},       {"A00", {12, 0, 0}, true},
      {"A01", {12, 0, 0}, false},      {"A10", {0, 1, 0}, false},       {"A10", {0, 2, 0}, true},
      {"B20", {99, 99, 2}, false},     {"B20", {0, 0, 3}, true},        {"C00", {99, 0, 0}, false},
      {"C00", {100, 0, 0}, true},      {"C10", {0, 12, 0}, true},       {"C21", {0, 0, 9}, false},
      {"C30", {999, 999, 999}, false}, {"C0x", {999, 999, 999}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsClaimable(c.state, c.counts), c.claimable) << c.state;
}

TEST(GoalRules, AllClaimedNeedsEveryClaimDigit) {
  EXPECT_TRUE(AllClaimed({"A01", "B11", "C21"}));
  EXPECT_FALSE(AllClaimed({"A01", "B11", "C20"}));
  // An empty state has no claim digit and counts as unclaimed.
  EXPECT_FALSE(AllClaimed({"A01", "B11", ""}));
}

TEST(GoalRules, ARowShowsItsBarAndStateForEachClaimDigitAndCounter) {
  // The bar text caps the count at the target, so 12 of 10 reads 10/10, while a count below zero
  // is shown as it is with the fill held at 0. A claimed row is full whatever the counter says:
  // A01 with 3 reads 10/10. Only the ready rows fill from zero and take their state after the
  // tween.
  const struct {
    const char* state;
    DailyCounts counts;
    std::string barText;
    RowState row;
    float fillTo;
    bool tween;
    bool fromZero;
    bool afterTween;
    bool skip;
  } cases[] = {
      {"A00", {0, 0, 0}, "0/10", RowState::InProgress, 0, false, false, false, true},
      {"A00", {-2, 0, 0}, "-2/10", RowState::InProgress, 0, false, false, false, true},
      {"A00", {4, 0, 0}, "4/10", RowState::InProgress, 0.4f, true, false, false, true},
      {"A00", {10, 0, 0}, "10/10", RowState::Ready, 1, true, true, true, false},
      {"A00", {12, 0, 0}, "10/10", RowState::Ready, 1, true, true, true, false},
      {"B10", {0, 3, 0}, "3/6", RowState::InProgress, 0.5f, true, false, false, true},
      {"C20", {0, 0, 5}, "5/5", RowState::Ready, 1, true, true, true, false},
      {"A01", {3, 0, 0}, "10/10", RowState::Claimed, 1, true, false, false, false},
      {"C11", {0, 0, 0}, "12/12", RowState::Claimed, 1, true, false, false, false},
  };
  for (const auto& c : cases) {
    RowFill f = FillRow(c.state, c.counts);
    EXPECT_TRUE(f.known) << c.state;
    EXPECT_EQ(f.barText, c.barText) << c.state;
    EXPECT_EQ(f.state, c.row) << c.state;
    // The fill is a quotient such as 4/10, which a float can't hold exactly, so the comparison
    // allows for rounding.
    EXPECT_FLOAT_EQ(f.fillTo, c.fillTo) << c.state;
    EXPECT_EQ(f.tween, c.tween) << c.state;
    EXPECT_EQ(f.fillFromZero, c.fromZero) << c.state;
    EXPECT_EQ(f.stateAfterTween, c.afterTween) << c.state;
    EXPECT_EQ(f.skipShown, c.skip) << c.state;
  }
  EXPECT_EQ(FillRow("B00", {}).title, "Win 50 Bids,");
  EXPECT_EQ(FillRow("B00", {}).subtitle, "Complete 2 Games");
  // A000 begins like a valid state, so the length matters as well as the characters.
  for (const char* unknown : {"A02", "A30", "X00", "", "A000"})
    EXPECT_FALSE(FillRow(unknown, {50, 50, 50}).known) << unknown;
}

TEST(GoalRules, TheStoredListFillsOnlyTheSlotsItNames) {
  // A piece finds its slot by its letter, not its position, so C21,B00,A10 gives the same states
  // as the sorted list.
  const struct {
    const char* stored;
    std::array<std::string, 3> expected;
  } cases[] = {
      {"A10,B00,C21", {"A10", "B00", "C21"}},
      {"C21,B00,A10", {"A10", "B00", "C21"}},
      {"B20", {"A00", "B20", "C00"}},      // missing slots keep their state
      {"A10,A20", {"A20", "B00", "C00"}},  // a later piece overrides
      {"", {"A00", "B00", "C00"}},
      {"A90,B1x,C2,D10", {"A00", "B00", "C00"}},  // unknown kinds, claim digits, slots
      {"A10, B20,C11", {"A10", "B00", "C11"}},    // a piece with a space is not a state
      {"A12,B03,C21", {"A00", "B00", "C21"}},
  };
  for (const auto& c : cases) {
    // Each case starts from fresh states, because ReadGoalList writes into the array in place and
    // a slot it skips must still show its starting value.
    std::array<std::string, 3> states{"A00", "B00", "C00"};
    ReadGoalList(c.stored, states);
    EXPECT_EQ(states, c.expected) << c.stored;
  }
  EXPECT_EQ(JoinGoalList({"A00", "B10", "C20"}), "A00,B10,C20");
  EXPECT_EQ(SplitGoalList("A00,,C20"), (std::vector<std::string>{"A00", "", "C20"}));
}

TEST(GoalRules, DrawnGoalsAreUnclaimedAndCoverEveryKindInEverySlot) {
  // The fixed seed repeats the same draws on every run, and 60 of them give each slot ample chance
  // to show all three kinds.
  plat::Random random(3);
  std::array<std::set<char>, 3> kinds;
  for (int i = 0; i < 60; ++i) {
    auto goals = DrawGoals(random);
    for (int slot = 0; slot < 3; ++slot) {
      // A state of another length stops the test here, before the lines below index into it.
      ASSERT_EQ(goals[slot].size(), 3u);
      EXPECT_EQ(goals[slot][0], SlotLetter(slot));
      EXPECT_EQ(goals[slot][2], '0');
      kinds[slot].insert(goals[slot][1]);
    }
  }
  for (const auto& k : kinds)
    EXPECT_EQ(k, (std::set<char>{'0', '1', '2'}));
}

plat::LocalDateTime Day(int y, int m, int d) {
  plat::LocalDateTime t;
  t.year = y;
  t.month = m;
  t.day = d;
  return t;
}

TEST(GoalRules, TheDailyCheckComparesTheWholeDate) {
  EXPECT_EQ(GoalDateText(Day(2026, 1, 5)), "2026-01-05");
  EXPECT_EQ(GoalDateText(Day(2026, 12, 24)), "2026-12-24");
  const struct {
    const char* stored;
    plat::LocalDateTime today;
    bool fresh;
  } cases[] = {
      {"2026-12-24", Day(2026, 12, 24), false},
      {"", Day(2026, 12, 24), true},            // a new install or a store without a date
      {"2026-12-24", Day(2026, 12, 25), true},  // the next day
      {"2026-12-24", Day(2027, 1, 24), true},   // the same day number a month later
      {"2026-12-24", Day(2027, 12, 24), true},  // and a year later
      {"2026-12-31", Day(2027, 1, 1), true},    // across a year end
      {"2026-12-25", Day(2026, 12, 24), true},  // a clock put back
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsNewGoalDay(c.stored, c.today), c.fresh) << c.stored << " " << c.today.day;
}

TEST(GoalRules, MonthsAreThreeCapitals) {
  const std::pair<int, const char*> cases[] = {{1, "JAN"},  {5, "MAY"}, {9, "SEP"},
                                               {12, "DEC"}, {0, ""},    {13, ""}};
  // Months count from 1, and the numbers just outside 1 to 12 give an empty text.
  for (const auto& [month, text] : cases)
    EXPECT_EQ(MonthText(month), text) << month;
}

}  // namespace
