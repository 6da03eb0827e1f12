/*
 * Checks when a scene start or a later check begins a new day of goals. The local date is compared
 * with the stored "Goal Date"; on a different or absent date, three goals are drawn, the daily
 * counters go to zero, the date is stored and the marker is shown. On the same date everything
 * stays as it was. The table helper supplies a clock that the tests set, so midnight can fall
 * between two checks of one scene.
 */
#include <gtest/gtest.h>

#include "progress/goal_events.h"
#include "tests/progress/goals_table.h"

namespace goals_test {
namespace {

// One daily check against a stored day: whether new goals are drawn and the counts zeroed.
struct DayCase {
  // Goes into the trace, so a failure names its case.
  const char* name;
  const char* storedDate;  // nullptr: no "Goal Date" in the store
  // The day of the month, kept apart from the date. The cases show that it does not decide: 24
  // against 24 still starts a new day when the month differs or no date is stored.
  int storedDay;
  plat::LocalDateTime today;
  // Whether the check must treat today as a new day.
  bool fresh;
};

TEST(DailyCheck, DrawsNewGoalsOnlyOnAnotherLocalDate) {
  const DayCase cases[] = {
      {"first start", nullptr, 0, At(2026, 12, 24), true},
      {"same day", "2026-12-24", 24, At(2026, 12, 24, 23, 59), false},
      {"next day", "2026-12-24", 24, At(2026, 12, 25, 0, 1), true},
      {"same day number a month later", "2026-11-24", 24, At(2026, 12, 24), true},
      {"across a year end", "2026-12-31", 31, At(2027, 1, 1, 0, 0), true},
      {"store written before dates were kept", nullptr, 24, At(2026, 12, 24), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GoalsTable t(c.today);
    // A null date leaves the key absent, which is not the same as storing an empty text.
    if (c.storedDate) t.engine.Store().SetString("Goal Date", c.storedDate);
    t.Prefs().SetGoalDay(c.storedDay);
    // All three goals are stored as claimed and the counters as nonzero, so keeping them and
    // starting anew give different results in each check below.
    t.StoreGoals("A01,B11,C21");
    t.SetDaily(7, 1, 1);
    t.Prefs().SetDailyComplete(2);
    int drawn = 0;
    std::string drawnDate;
    // Attached before Load because the draw happens during the scene start.
    progress::GoalObservers(t.engine).onGoalsDrawn = [&](const std::string& date, const auto&) {
      ++drawn;
      drawnDate = date;
    };
    t.Load();
    auto& goals = t.Goals();
    EXPECT_EQ(drawn, c.fresh ? 1 : 0);
    EXPECT_EQ(goals.newGoalCounter, c.fresh);
    EXPECT_EQ(t.Prefs().GetGoalDay(), c.fresh ? c.today.day : c.storedDay);
    EXPECT_EQ(t.engine.Store().GetString("Goal Date"), progress::GoalDateText(c.today));
    if (c.fresh) {
      EXPECT_EQ(drawnDate, progress::GoalDateText(c.today));
      // A drawn goal has its slot's letter in front and 0, not claimed, at the end. The middle
      // digit depends on the draw and is left unchecked.
      for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(goals.goalState[slot][0], progress::SlotLetter(slot));
        EXPECT_EQ(goals.goalState[slot][2], '0');
      }
      // The stored list must match the goals in memory, or the next start of the day would show
      // others.
      EXPECT_EQ(t.Prefs().GetGoalList(),
                goals.goalState[0] + "," + goals.goalState[1] + "," + goals.goalState[2]);
    } else {
      EXPECT_EQ(goals.goalState, (std::array<std::string, 3>{"A01", "B11", "C21"}));
    }
    int kept = c.fresh ? 0 : 1;
    EXPECT_EQ(t.Stats().dailyBidWin, c.fresh ? 0 : 7);
    EXPECT_EQ(t.Prefs().GetDailyBidWin(), c.fresh ? 0 : 7);
    EXPECT_EQ(t.Prefs().GetDailyNil(), kept);
    EXPECT_EQ(t.Prefs().GetDailyWin(), kept);
    EXPECT_EQ(t.Prefs().GetDailyComplete(), c.fresh ? 0 : 2);
    // The marker here can come from new goals alone: the kept goals are already claimed.
    EXPECT_EQ(t.view.goalsCounter->ActiveSelf(), c.fresh);
  }
}

TEST(DailyCheck, ShowsTheMonthAndDay) {
  GoalsTable t(At(2026, 12, 24));
  t.Load();
  EXPECT_EQ(t.view.currentMonth->Text(), "DEC");
  EXPECT_EQ(t.view.currentDay->Text(), "24");
  t.SetNow(At(2027, 3, 5));
  // The check reads the clock again, so month and day change without a new scene start. The day
  // has no leading zero.
  t.Goals().CheckNewGoals();
  EXPECT_EQ(t.view.currentMonth->Text(), "MAR");
  EXPECT_EQ(t.view.currentDay->Text(), "5");
}

TEST(DailyCheck, TheNewGoalMarkerStaysUntilThePopupIsOpened) {
  GoalsTable t;
  t.Load();
  EXPECT_TRUE(t.view.goalsCounter->ActiveSelf());
  // Opening the popup counts as having seen the new goals and clears the flag behind the marker.
  t.Open();
  EXPECT_FALSE(t.Goals().newGoalCounter);
  t.Close();
  EXPECT_FALSE(t.view.goalsCounter->ActiveSelf());
  // A later scene start on the same day draws nothing and shows no marker.
  t.Load();
  EXPECT_FALSE(t.view.goalsCounter->ActiveSelf());
}

TEST(DailyCheck, AMidnightBetweenTwoChecksOfOneSceneStartsTheNewDay) {
  GoalsTable t(At(2026, 12, 24, 23, 50));
  t.Load();
  t.Goals().ClaimGoal(0);  // nothing reached yet: no claim
  t.SetDaily(12, 0, 0);
  std::string before = t.Prefs().GetGoalList();
  // A second check on the same date must be harmless: the 12 bids and the list stay.
  t.Goals().CheckNewGoals();
  EXPECT_EQ(t.Prefs().GetGoalList(), before);
  EXPECT_EQ(t.Stats().dailyBidWin, 12);
  // Fifteen minutes later, but on another date, so the 12 bids of the old day are dropped.
  t.SetNow(At(2026, 12, 25, 0, 5));
  t.Goals().CheckNewGoals();
  EXPECT_EQ(t.Stats().dailyBidWin, 0);
  EXPECT_EQ(t.Prefs().GetGoalDay(), 25);
  EXPECT_EQ(t.engine.Store().GetString("Goal Date"), "2026-12-25");
  // What is earned after the check counts for the new day.
  t.StatsManager().DailyBidWinCalculation(3);
  // The new date was stored by the check before, so this one finds the same day and keeps the 3
  // bids.
  t.Goals().CheckNewGoals();
  EXPECT_EQ(t.Stats().dailyBidWin, 3);
}

TEST(DailyCheck, TheDrawsOfASeedAreTheSameAndLeaveTheProgramsRandomSourceAlone) {
  auto run = [](std::uint64_t& next) {
    GoalsTable t;
    t.Load();
    // Taken right after the load, so the number would differ if drawing goals had used up any of
    // the engine's random values.
    next = t.engine.Rng().Next();
    return t.Prefs().GetGoalList();
  };
  std::uint64_t a = 0, b = 0;
  EXPECT_EQ(run(a), run(b));
  EXPECT_EQ(a, b);
  plat::EngineConfig config;
  // A bare engine with this seed never draws goals. Its first number must equal the one read after
  // a draw; comparing two tables alone would miss draws that both had taken.
  config.seed = 7;
  plat::Engine plain(std::move(config));
  EXPECT_EQ(plain.Rng().Next(), a);
}

}  // namespace
}  // namespace goals_test
