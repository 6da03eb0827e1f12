/*
 * Sets up the goals button, the popup and their managers in a small scene for the tests, and
 * drives them by clicks and virtual time. The constructor only registers the scene; Load builds
 * it, so a test can fill the store in between. The setters write a counter's field and its stored
 * value together, so the two agree.
 */
#include "tests/progress/goals_table.h"

#include <gtest/gtest.h>

#include "progress/goals_scene.h"

namespace goals_test {

plat::LocalDateTime At(int year, int month, int day, int hour, int minute) {
  plat::LocalDateTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  return t;
}

namespace {
plat::EngineConfig Config() {
  plat::EngineConfig config;
  config.seed = 7;
  return config;
}
}  // namespace

// The callback runs on each load and captures this, so the table must stay at one address. It
// clears the view first, since a reload builds new elements, and binds the managers only after the
// builders have filled the view.
GoalsTable::GoalsTable(plat::LocalDateTime today) : engine(Config()) {
  engine.Log().SetSink({});
  SetNow(today);
  engine.RegisterScene("Game", [this](plat::Scene& scene) {
    view = {};
    progress::BuildGoalsButton(scene.Root(), {700, 460}, view);
    progress::BuildGoalsPopup(scene.Root(), view);
    auto& stats = scene.AddManager<profile::GameStatsManager>();
    auto& level = scene.AddManager<profile::LevelManager>();
    stats.level = &level;
    auto& badges = scene.AddManager<progress::BadgeManager>();
    badges.Bind(view.badges);
    auto& goals = scene.AddManager<progress::GoalsManager>();
    goals.Bind(view, {&stats, &level, &badges});
  });
}

void GoalsTable::Load() {
  engine.LoadScene("Game");
}

void GoalsTable::SetDaily(int bidWin, int nil, int win) {
  auto p = Prefs();
  Stats().dailyBidWin = bidWin;
  p.SetDailyBidWin(bidWin);
  Stats().dailyNil = nil;
  p.SetDailyNil(nil);
  Stats().dailyWin = win;
  p.SetDailyWin(win);
}

void GoalsTable::SetLifetime(int bidWinCount, int goalCount, int winGeneral, int nilCount) {
  auto p = Prefs();
  Stats().bidWinCount = bidWinCount;
  p.SetBidWinCount(bidWinCount);
  Stats().goalCount = goalCount;
  p.SetGoalCount(goalCount);
  Stats().winGeneral = winGeneral;
  p.SetWinCount(winGeneral);
  Stats().nilCount = nilCount;
  p.SetNilCount(nilCount);
}

void GoalsTable::StoreGoals(const std::string& list) {
  Prefs().SetGoalList(list);
}

void GoalsTable::Open() {
  // A failed ASSERT returns from this helper only, not from the calling test.
  ASSERT_TRUE(view.goalsButton->Click());
  Run(1.0);
}

void GoalsTable::Close() {
  ASSERT_TRUE(view.closeButton->Click());
  Run(1.0);
}

void GoalsTable::ShowAchievements() {
  ASSERT_TRUE(view.achievementButton->Click());
  Run(1.0);
}

const progress::BadgeTileView& GoalsTable::Tile(const std::string& code) const {
  // The letter gives the section and the digit counts from 1, so W1 is index 0 of the W section.
  int s = progress::BadgeSectionIndex(code[0]);
  return view.badges[s][code[1] - '1'];
}

}  // namespace goals_test
