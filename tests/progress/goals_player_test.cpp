#include <gtest/gtest.h>

#include "progress/goals_player.h"
#include "tests/progress/goals_table.h"

namespace goals_test {
namespace {

// Runs frames with the player looking after each, until its visit ends; returns the presses.
int Visit(GoalsTable& t, progress::GoalsPlayer& player) {
  player.Arm();
  int presses = 0;
  for (int frame = 0; frame < 600 && player.Busy(); ++frame) {
    if (player.Act()) ++presses;
    t.Run(plat::Engine::kFrameTime);
  }
  EXPECT_FALSE(player.Busy());
  return presses;
}

TEST(GoalsPlayer, ClaimsEveryReadyGoalAndUnlocksEveryReadyBadgeThroughThePopup) {
  GoalsTable t;
  t.engine.Store().SetString("Goal Date", "2026-12-24");
  t.Prefs().SetGoalDay(24);
  t.StoreGoals("A00,B20,C10");
  t.SetDaily(10, 3, 1);  // A (10 tricks) is reached, B (3 wins) and C (12 nils) are not
  t.SetLifetime(60, 9, 10, 0);
  t.Load();
  progress::GoalsPlayer player(t.engine);
  // Open, claim A (the tenth claimed goal: G1 is earned), switch to the achievements, tap B1,
  // G1 and W1, close.
  EXPECT_EQ(Visit(t, player), 7);
  EXPECT_EQ(t.Prefs().GetGoalList(), "A01,B20,C10");
  EXPECT_EQ(t.Prefs().GetScore(), 60);
  EXPECT_EQ(t.Prefs().GetBadgeList(), ",B1,G1,W1");
  EXPECT_FALSE(t.view.goalsPopup->ActiveSelf());
  // Nothing waits on a second visit: it opens and closes.
  EXPECT_EQ(Visit(t, player), 2);
  EXPECT_EQ(t.Prefs().GetScore(), 60);
  // A player never armed presses nothing.
  t.SetDaily(10, 3, 3);
  EXPECT_FALSE(player.Act());
  EXPECT_FALSE(player.Busy());
}

}  // namespace
}  // namespace goals_test
