#include <gtest/gtest.h>

#include "progress/goals_manager.h"
#include "tests/progress/goals_table.h"
#include "tests/scoring/results_table.h"

namespace {

// A round that ends after midnight counts its tricks for the new day: the round end draws the
// new day's goals before it counts the round.
TEST(RoundEndDay, WhatIsEarnedAfterMidnightCountsForTheNewDay) {
  results_test::ResultsTable t(goals_test::At(2026, 12, 24, 23, 50));
  EXPECT_EQ(t.Prefs().GetGoalDate(), "2026-12-24");
  t.SetRound({3, 3, 3, 4}, {5, 3, 2, 3});
  t.EndRound();
  EXPECT_EQ(t.Stats().dailyBidWin, 5);
  ASSERT_TRUE(t.PressFinal());
  t.engine.Advance(2.0);

  // Midnight passes during the next round.
  t.engine.Clock().Fix(goals_test::At(2026, 12, 25, 0, 4));
  t.SetRound({3, 3, 3, 4}, {4, 3, 3, 3});
  t.EndRound();
  EXPECT_EQ(t.Prefs().GetGoalDate(), "2026-12-25");
  EXPECT_EQ(t.Stats().dailyBidWin, 4);
  EXPECT_EQ(t.Prefs().GetDailyBidWin(), 4);
  EXPECT_EQ(t.Stats().bidWinCount, 9);
  // The next round's start finds the day already checked and keeps the count.
  scenes_test::SceneManager<progress::GoalsManager>(t.engine).CheckNewGoals();
  EXPECT_EQ(t.Stats().dailyBidWin, 4);
}

}  // namespace
