/*
 * Pins down the arithmetic that turns a total score into a level, a progress text and a bar fill.
 * Two rules are compared: LevelCalculation raises a level only above its threshold, while the
 * inclusive check also raises it on the threshold itself. LevelCheckPasses repeats the inclusive
 * check until no level is gained, and records for each pass whether the level popup opens.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cstdint>
#include <vector>

#include "profile/level_rules.h"

namespace {

using profile::LevelProgress;

// Each step costs 50 more than the one before: 100, then 150 for a total of 250, then 200 for 450.
TEST(LevelScore, Thresholds) {
  const std::vector<std::pair<int, std::int64_t>> table{{0, 0},    {1, 100},   {2, 250},
                                                        {3, 450},  {4, 700},   {5, 1000},
                                                        {6, 1350}, {10, 3250}, {100, 257500}};
  for (auto [level, score] : table)
    EXPECT_EQ(profile::CalculateLevelScore(level), score) << level;
  // Past level 9266 a threshold no longer fits in 32 bits; it must not wrap round.
  EXPECT_EQ(profile::CalculateLevelScore(9267), 2147627250);
}

TEST(LevelScore, EachLevelNeedsFiftyMoreThanTheLast) {
  for (int level : {0, 1, 2, 7, 40}) {
    EXPECT_EQ(profile::ProgressInLevel(level, 0).needed, 50 * level + 100) << level;
  }
  // Level 1 starts at 100 points, so a total of 130 is 30 into the level. It needs 150, which
  // gives a fill of 30 / 150 = 0.2.
  EXPECT_EQ(profile::ProgressInLevel(1, 130), (LevelProgress{1, 30, 150}));
  EXPECT_EQ(profile::ProgressText(profile::ProgressInLevel(1, 130)), "30/150");
  EXPECT_FLOAT_EQ(profile::BarFill(profile::ProgressInLevel(1, 130)), 0.2f);
}

struct StatsCase {
  int level;
  int total;
  int levelAfter;
  const char* text;
  float fill;

  // GoogleTest finds this function by the type of its argument and uses it to describe a failing
  // case in words rather than raw bytes.
  friend void PrintTo(const StatsCase& c, std::ostream* os) {
    *os << "level " << c.level << " total " << c.total;
  }
};

class StatsPopupLevel : public testing::TestWithParam<StatsCase> {};

// From level 0, a total of 260 passes both 100 and 250 and ends at level 2 with 10/200. A total of
// 250 passes only 100, so it stays at level 1 with a full bar of 150/150.
TEST_P(StatsPopupLevel, RaisesOnlyAboveTheThreshold) {
  const StatsCase& c = GetParam();
  profile::StatsLevel s = profile::LevelCalculation(c.level, c.total);
  EXPECT_EQ(s.level, c.levelAfter);
  EXPECT_EQ(s.levelsGained, c.levelAfter - c.level);
  EXPECT_EQ(profile::ProgressText(s.shown), c.text);
  EXPECT_FLOAT_EQ(s.barFill, c.fill);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StatsPopupLevel,
    testing::Values(StatsCase{0, 0, 0, "0/100", 0.0f}, StatsCase{0, 100, 0, "100/100", 1.0f},
                    StatsCase{0, 101, 1, "1/150", 1.0f / 150},
                    StatsCase{1, 260, 2, "10/200", 0.05f}, StatsCase{0, 260, 2, "10/200", 0.05f},
                    StatsCase{0, 250, 1, "150/150", 1.0f}, StatsCase{3, 450, 3, "0/250", 0.0f}));

TEST(InclusiveCheck, ReachingTheThresholdIsEnough) {
  profile::LevelCheckStep step = profile::CheckLevelInclusive(0, 100);
  EXPECT_TRUE(step.levelUp);
  EXPECT_EQ(profile::ProgressText(step.progress), "100/100");
  EXPECT_EQ(step.nextLevel, 1);
  EXPECT_FLOAT_EQ(step.barFill, 1.0f);
  step = profile::CheckLevelInclusive(0, 99);
  EXPECT_FALSE(step.levelUp);
  EXPECT_FLOAT_EQ(step.barFill, 0.99f);
}

// The first pass measures 260 - 100 = 160 against 150 and caps the bar at full. The second
// measures 260 - 250 = 10 against 200.
TEST(InclusiveCheck, LevelOneAtTwoSixtyRisesOnceAndShowsTheNewLevel) {
  std::vector<profile::LevelCheckStep> passes = profile::LevelCheckPasses(1, 260);
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_EQ(profile::ProgressText(passes[0].progress), "160/150");
  EXPECT_TRUE(passes[0].levelUp);
  EXPECT_TRUE(passes[0].popupOpens);
  EXPECT_FLOAT_EQ(passes[0].barFill, 1.0f);
  EXPECT_EQ(profile::ProgressText(passes[1].progress), "10/200");
  // nextLevel names the level after the current one even when the pass does not reach it.
  EXPECT_EQ(passes[1].nextLevel, 3);
  EXPECT_FALSE(passes[1].levelUp);
  EXPECT_FLOAT_EQ(passes[1].barFill, 0.05f);
}

TEST(InclusiveCheck, TwoLevelsAtOnceOpenThenCloseThePopup) {
  std::vector<profile::LevelCheckStep> passes = profile::LevelCheckPasses(0, 260);
  ASSERT_EQ(passes.size(), 3u);
  EXPECT_EQ(passes[0].progress.level, 0);
  EXPECT_TRUE(passes[0].levelUp);
  EXPECT_TRUE(passes[0].popupOpens);  // shows level 1
  EXPECT_EQ(passes[1].progress.level, 1);
  EXPECT_TRUE(passes[1].levelUp);
  EXPECT_FALSE(passes[1].popupOpens);  // toggles the shown popup closed: no popup for level 2
  EXPECT_EQ(passes[2].progress.level, 2);
  EXPECT_FALSE(passes[2].levelUp);
  EXPECT_EQ(profile::ProgressText(passes[2].progress), "10/200");
}

TEST(InclusiveCheck, AnOpenPopupIsClosedByTheNextLevelUp) {
  // The last argument says that a popup is already showing, so the first level gained toggles it
  // closed.
  std::vector<profile::LevelCheckStep> passes = profile::LevelCheckPasses(0, 100, true);
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_TRUE(passes[0].levelUp);
  EXPECT_FALSE(passes[0].popupOpens);
}

TEST(InclusiveCheck, StrictAndInclusiveDifferOnlyAtTheThreshold) {
  // The range runs past 1350, the threshold of level 6, and stops short of 1750 for level 7, so
  // the loop over six levels below is enough.
  for (int total = 0; total <= 1400; ++total) {
    int strict = profile::LevelCalculation(0, total).level;
    // The last pass is the one that gains nothing, so its level is the final one. At a total of
    // 100 this gives 1 where the strict rule gives 0.
    int inclusive = profile::LevelCheckPasses(0, total).back().progress.level;
    bool atThreshold = false;
    for (int level = 1; level <= 6; ++level)
      atThreshold = atThreshold || profile::CalculateLevelScore(level) == total;
    EXPECT_EQ(inclusive - strict, atThreshold ? 1 : 0) << total;
  }
}

TEST(InclusiveCheck, AStoredLevelAheadOfTheScoreShowsAnEmptyBar) {
  profile::LevelCheckStep step = profile::CheckLevelInclusive(3, 300);
  EXPECT_FALSE(step.levelUp);
  // Level 3 starts at 450, so 300 points give 300 - 450 = -150. The progress keeps its negative
  // value and only the bar is held at zero.
  EXPECT_EQ(step.progress.progress, -150);
  EXPECT_FLOAT_EQ(step.barFill, 0.0f);
}

}  // namespace
