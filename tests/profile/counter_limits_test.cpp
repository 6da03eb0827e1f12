// Counters and the level at the edges of 32 bits: a counter stops at the largest value instead of
// wrapping round, and the level rules hold for every level a store can hold.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "profile/level_rules.h"
#include "profile/stats_rules.h"
#include "tests/scoring/results_table.h"

namespace {

constexpr int kMax = std::numeric_limits<std::int32_t>::max();
constexpr int kMin = std::numeric_limits<std::int32_t>::min();

TEST(CountAfter, StopsAtThe32BitLimits) {
  struct Case {
    int count;
    long long add;
    int after;
  };
  const Case cases[] = {
      {0, 1, 1},
      {kMax - 1, 1, kMax},
      {kMax, 1, kMax},
      {kMax, 13, kMax},
      {kMax - 5, 13, kMax},
      {-3, 1, -2},
      {kMin, 1, kMin + 1},
      {kMin, -1, kMin},
      {5, kMax, kMax},
      {kMax, -1, kMax - 1},
      {0, 1LL << 40, kMax},
      {0, -(1LL << 62), kMin},
  };
  for (const Case& c : cases)
    EXPECT_EQ(profile::CountAfter(c.count, c.add), c.after) << c.count << " + " << c.add;
}

// A statistic stored at the largest 32-bit value, and the event that adds to it.
struct Counter {
  const char* key;
  std::function<void(profile::GameStatsManager&)> event;
};

TEST(CounterLimits, EveryCounterStopsAtTheLargestValue) {
  const std::vector<Counter> counters = {
      {"Game Count", [](auto& m) { m.GameCountCalculation(); }},
      {"Win Count", [](auto& m) { m.WinCalculation(); }},
      {"Daily Win", [](auto& m) { m.WinCalculation(); }},
      {"Win Streak", [](auto& m) { m.WinStreakCalculation(); }},
      {"Win Bid", [](auto& m) { m.WinRoundCalculation(); }},
      {"Bid Count", [](auto& m) { m.BidCountCalculation(); }},
      {"Bid Win Count", [](auto& m) { m.DailyBidWinCalculation(13); }},
      {"Daily BidWin", [](auto& m) { m.DailyBidWinCalculation(13); }},
      {"Nil Count", [](auto& m) { m.NilCalculation(); }},
      {"Daily Nil", [](auto& m) { m.NilCalculation(); }},
      {"Goal Count", [](auto& m) { m.GoalCalculation(); }},
      {"Star Count", [](auto& m) { m.StarCalculation(); }},
      {"Daily Complete", [](auto& m) { m.DailyCompleteCalculation(); }},
      {"Player Score", [](auto& m) { m.TotalScoreCalculation(250); }},
  };
  for (const Counter& c : counters) {
    results_test::ResultsTable t;
    t.engine.Store().SetInt(c.key, kMax);
    t.StatsManager().SetAllStats();
    c.event(t.StatsManager());
    EXPECT_EQ(t.engine.Store().GetInt(c.key), kMax) << c.key;
    // The counter's class-wide field agrees with the store after a fresh load.
    t.StatsManager().SetAllStats();
    c.event(t.StatsManager());
    EXPECT_EQ(t.engine.Store().GetInt(c.key), kMax) << c.key;
  }
}

TEST(LevelLimits, TheLevelRulesHoldForEveryStoredLevel) {
  const int levels[] = {kMin, -1000000, -4,   -3,        -2,       -1,  0,
                        1,    9266,     9267, 700000000, kMax - 1, kMax};
  const std::int64_t scores[] = {0, 1, 100, 2147483647};
  for (int level : levels) {
    EXPECT_GE(profile::CalculateLevelScore(level), -50) << level;
    for (std::int64_t score : scores) {
      profile::LevelCheckStep step = profile::CheckLevelInclusive(level, score);
      EXPECT_GE(step.nextLevel, level) << level;
      EXPECT_LE(step.nextLevel, kMax);
      EXPECT_GE(step.barFill, 0.0f);
      EXPECT_LE(step.barFill, 1.0f);
      // A level above what any 32-bit score reaches is never raised further.
      if (level >= 9267) {
        EXPECT_FALSE(step.levelUp) << level << " " << score;
      }
      profile::StatsLevel shown = profile::LevelCalculation(level, score);
      EXPECT_GE(shown.level, level);
      EXPECT_LE(shown.levelsGained, 9300);
    }
  }
  // The thresholds grow without wrapping round up to the top.
  EXPECT_EQ(profile::CalculateLevelScore(700000000), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(profile::CalculateLevelScore(kMax), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(profile::CalculateLevelScore(600000000), 9000000045000000000LL);
  EXPECT_EQ(profile::CheckLevelInclusive(kMax, kMax).nextLevel, kMax);
}

TEST(LevelLimits, TheHighestLevelIsNotRaisedPastTheLimit) {
  results_test::ResultsTable t;
  t.engine.Store().SetInt("Previous Level", kMax);
  t.StatsManager().SetAllStats();
  profile::RaiseLevel(t.engine);
  EXPECT_EQ(t.engine.Store().GetInt("Previous Level"), kMax);
}

}  // namespace
