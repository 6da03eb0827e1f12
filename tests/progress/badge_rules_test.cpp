/*
 * Checks the badge rules as plain functions of a letter, a number, four statistics and the list of
 * unlocked codes. The letter picks the statistic, letter and number pick the threshold, and
 * comparing the two decides between locked and ready. A code in the list overrides that comparison
 * and makes the badge unlocked. The list is kept as one comma-separated string, which has to
 * survive a load and a join unchanged.
 */
#include <gtest/gtest.h>

#include "progress/badge_rules.h"

namespace {

using namespace progress;

// Numbers run from 1 to 4 within a letter. The last three rows pin the answer for a badge that
// does not exist: threshold 0 and an empty title. Callers must not take that 0 for a threshold
// that any statistic reaches.
TEST(BadgeRules, EachBadgeHasItsThresholdAndTitle) {
  const struct {
    char letter;
    int number;
    int threshold;
    const char* title;
  } cases[] = {
      {'B', 1, 50, "50 Tricks"},
      {'B', 2, 250, "250 Tricks"},
      {'B', 3, 750, "750 Tricks"},
      {'B', 4, 1500, "1500 Tricks"},
      {'G', 1, 10, "10 Goals"},
      {'G', 4, 100, "100 Goals"},
      {'W', 1, 10, "10 Wins"},
      {'W', 2, 25, "25 Wins"},
      {'W', 3, 50, "50 Wins"},
      {'N', 1, 10, "10 Nils"},
      {'N', 4, 100, "100 Nils"},
      {'X', 1, 0, ""},
      {'B', 0, 0, ""},
      {'B', 5, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BadgeThreshold(c.letter, c.number), c.threshold) << c.letter << c.number;
    EXPECT_EQ(BadgeTitle(c.letter, c.number), c.title) << c.letter << c.number;
  }
  EXPECT_EQ(BadgeCode('W', 1), "W1");
  EXPECT_EQ(BadgeImage('N', 3), "Images/Goals/BadgeN3");
}

TEST(BadgeRules, EachSectionReadsItsStatistic) {
  // Four different values, so that a letter reading the wrong field cannot pass. An unknown letter
  // reads 0.
  BadgeStats s{1, 2, 3, 4};
  EXPECT_EQ(BadgeStatistic('B', s), 1);
  EXPECT_EQ(BadgeStatistic('G', s), 2);
  EXPECT_EQ(BadgeStatistic('W', s), 3);
  EXPECT_EQ(BadgeStatistic('N', s), 4);
  EXPECT_EQ(BadgeStatistic('Q', s), 0);
}

// The statistic is held between 0 and the threshold before it is shown: -3 reads as 0/50 and 2000
// as 1500/1500. The fill is the quotient, 120 / 250 = 0.48. The first flag turns true above 0, the
// second only when the threshold is reached.
TEST(BadgeRules, ALockedBarShowsTheStatisticAgainstTheThreshold) {
  const struct {
    int statistic;
    int threshold;
    LockedBar bar;
  } cases[] = {
      {0, 50, {"0/50", 0, false, false}},
      {-3, 50, {"0/50", 0, false, false}},
      {120, 250, {"120/250", 0.48f, true, false}},
      {1499, 1500, {"1499/1500", 1499.0f / 1500.0f, true, false}},
      {1500, 1500, {"1500/1500", 1, true, true}},
      {2000, 1500, {"1500/1500", 1, true, true}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LockedBarFor(c.statistic, c.threshold), c.bar) << c.statistic;
}

// One badge that is earned and not in the list is enough. With 25 wins and W1 held, W2 at 25 still
// waits; with B1 to B3 held, 1500 tricks leave B4 waiting. Codes are matched exactly, so "w1" and
// "W1 " do not unlock W1.
TEST(BadgeRules, ABadgeWaitsWhenEarnedAndNotUnlocked) {
  const struct {
    BadgeStats stats;
    std::vector<std::string> list;
    bool waiting;
  } cases[] = {
      {{}, {""}, false},
      {{49, 9, 9, 9}, {""}, false},
      {{0, 0, 10, 0}, {""}, true},
      {{0, 0, 10, 0}, {"", "W1"}, false},
      {{0, 0, 25, 0}, {"", "W1"}, true},
      {{1500, 0, 0, 0}, {"B1", "B2", "B3"}, true},
      {{1500, 0, 0, 0}, {"B1", "B2", "B3", "B4"}, false},
      {{0, 0, 10, 0}, {"X9", "W5", "w1", "W1 "}, true},  // codes of no badge unlock nothing
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckNewBadge(c.stats, c.list), c.waiting);
  EXPECT_EQ(StateOfBadge('B', 4, {1499, 0, 0, 0}, {""}), BadgeState::Locked);
  EXPECT_EQ(StateOfBadge('B', 4, {1500, 0, 0, 0}, {""}), BadgeState::Ready);
  // The list wins over the statistic: B4 stays unlocked even with 0 tricks.
  EXPECT_EQ(StateOfBadge('B', 4, {0, 0, 0, 0}, {"B4"}), BadgeState::Unlocked);
}

// Splitting an empty string gives one empty piece and not an empty list. Unknown codes and empty
// pieces are kept, so joining restores the stored text exactly.
TEST(BadgeRules, TheStoredListKeepsEveryPieceIncludingTheLeadingEmptyOne) {
  const struct {
    const char* stored;
    std::vector<std::string> list;
  } cases[] = {
      {"", {""}},
      {",W1", {"", "W1"}},
      {"B1,,W2", {"B1", "", "W2"}},
      {"X9,W1", {"X9", "W1"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LoadBadgeList(c.stored), c.list) << c.stored;
    EXPECT_EQ(JoinBadgeList(c.list), c.stored);
  }
  // The empty piece stays in front when the first badge is added, which is why a stored list can
  // start with a comma.
  auto list = LoadBadgeList("");
  list.push_back("W1");
  EXPECT_EQ(JoinBadgeList(list), ",W1");
}

}  // namespace
