#pragma once

#include <string>

#include <gtest/gtest.h>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "profile/game_stats_manager.h"
#include "profile/level_manager.h"
#include "progress/badge_manager.h"
#include "progress/goals_manager.h"
#include "progress/goals_view.h"
#include "tests/scenes/test_table.h"

namespace goals_test {

// A local date and time of the device.
plat::LocalDateTime At(int year, int month, int day, int hour = 12, int minute = 0);

// A scene with the goals button, the goals popup and the managers they call, on a device clock
// fixed to a date. The scene is loaded by Load, so a test may prepare the store first.
class GoalsTable {
 public:
  explicit GoalsTable(plat::LocalDateTime today = At(2026, 12, 24));

  plat::Engine engine;
  progress::GoalsView view;

  PlayerPrefs Prefs() { return PlayerPrefs(engine.Store()); }
  // The manager of a type in the loaded scene; stops the test when there is none.
  template <class T>
  T& Manager() {
    return scenes_test::SceneManager<T>(engine);
  }
  profile::GameStatsManager::Wide& Stats() { return profile::Stats(engine); }
  progress::GoalsManager& Goals() { return Manager<progress::GoalsManager>(); }
  progress::BadgeManager& Badges() { return Manager<progress::BadgeManager>(); }
  profile::GameStatsManager& StatsManager() { return Manager<profile::GameStatsManager>(); }
  profile::LevelManager& Level() { return Manager<profile::LevelManager>(); }

  // Loads (or loads again) the scene: the managers wake, and the goals run their daily check.
  void Load();
  // Sets the device's date and time.
  void SetNow(plat::LocalDateTime now) { engine.Clock().Fix(now); }
  // Today's counters, in the fields and the store as the statistics keep them.
  void SetDaily(int bidWin, int nil, int win);
  // The lifetime statistics the badges read, in the fields and the store.
  void SetLifetime(int bidWinCount, int goalCount, int winGeneral, int nilCount);
  // The stored goal list, as the popup's rows read it at the next check.
  void StoreGoals(const std::string& list);
  // Presses the goals button and runs until the popup and its daily section have settled.
  void Open();
  // Presses the close button and runs until the popup is hidden.
  void Close();
  // Shows the achievements section and runs until its bars have filled.
  void ShowAchievements();
  // Runs the virtual clock.
  void Run(double seconds) { engine.Advance(seconds); }
  // A badge tile's view by code ("W1").
  const progress::BadgeTileView& Tile(const std::string& code) const;
};

}  // namespace goals_test
