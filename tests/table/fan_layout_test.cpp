#include "table/fan_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace table {
namespace {

TEST(FanArithmetic, SpacingSwitchesAtEightCards) {
  EXPECT_FLOAT_EQ(PlayerGapStep(7, 160, 1000), 100);
  EXPECT_FLOAT_EQ(PlayerGapStep(8, 160, 1000), 100);  // 1000 / (8 + 2)
  EXPECT_FLOAT_EQ(PlayerGapStep(13, 160, 1500), 100);
  EXPECT_FLOAT_EQ(BotGapStep(11, 140), 40);
  EXPECT_FLOAT_EQ(BotGapStep(10, 141), 47);
  EXPECT_FLOAT_EQ(BotGapStep(7, 141), 47);
  EXPECT_FLOAT_EQ(BotGapStep(6, 140), 70);
}

TEST(FanArithmetic, GapsAreCentred) {
  auto gaps = FanGaps(3, 50);
  ASSERT_EQ(gaps.size(), 3u);
  EXPECT_FLOAT_EQ(gaps[0], -50);
  EXPECT_FLOAT_EQ(gaps[1], 0);
  EXPECT_FLOAT_EQ(gaps[2], 50);
  EXPECT_FLOAT_EQ(FanGaps(1, 50)[0], 0);
}

TEST(FanArithmetic, ThirteenCardsTwistFromMinusTenToAboutNinePointEight) {
  auto t = FanTwists(13);
  ASSERT_EQ(t.size(), 13u);
  EXPECT_FLOAT_EQ(t.front(), -10);
  EXPECT_NEAR(t.back(), 9.83f, 0.01f);
  EXPECT_FLOAT_EQ(FanTwists(1)[0], 0);
}

TEST(FanArithmetic, HeightsOfTheOuterCardsAndOfASingleCard) {
  auto t = FanTwists(13);
  auto h = FanHeights(t, 13);
  EXPECT_FLOAT_EQ(h[0], 3 * 0.318f * 10 + 80);
  EXPECT_FLOAT_EQ(h[1], 4 * 0.318f * std::fabs(t[1]) + 50);
  EXPECT_FLOAT_EQ(h[6], 9 * 0.318f * std::fabs(t[6]) + 0);
  EXPECT_FLOAT_EQ(h[12], 15 * 0.318f * std::fabs(t[12]) + 80);
  // One card left in seat A's hand: no twist and the end height less twelve missing cards.
  EXPECT_FLOAT_EQ(FanHeights(FanTwists(1), 1)[0], 50);
}

}  // namespace
}  // namespace table
