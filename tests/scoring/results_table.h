#pragma once

#include <array>
#include <string>

#include "model/game_settings.h"
#include "model/player_prefs.h"
#include "platform/engine.h"
#include "platform/instance.h"
#include "presentation/general_game_settings.h"
#include "profile/game_stats_manager.h"
#include "profile/level_manager.h"
#include "scoring/end_game_manager.h"
#include "scoring/score_manager.h"
#include "scoring/scoreboard_manager.h"
#include "scoring/turn_end_manager.h"
#include "table/game_logic.h"

namespace results_test {

// A table scene with the results side only: the scoreboard, the popups and their managers, with
// the settings manager that owns the new-game popup. Bids, tricks and totals are set directly.
class ResultsTable {
 public:
  explicit ResultsTable(plat::Vec2 screen = {1920, 1080});
  // The same with the goals side of the table, on a device clock fixed to a date and time.
  explicit ResultsTable(plat::LocalDateTime now, plat::Vec2 screen = {1920, 1080});

  plat::Engine engine;
  PlayerPrefs Prefs() { return PlayerPrefs(engine.Store()); }
  scoring::ScoreManager::Wide& Scores() { return scoring::ScoreManager::Fields(engine); }
  profile::GameStatsManager::Wide& Stats() { return profile::Stats(engine); }
  table::GameLogic::Wide& Trick() { return table::Trick(engine); }
  model::GameSettings& Settings() { return model::Settings(engine); }
  scoring::TurnEndManager& End() { return plat::InstanceOf<scoring::TurnEndManager>(engine); }
  scoring::ScoreboardManager& Board() {
    return plat::InstanceOf<scoring::ScoreboardManager>(engine);
  }
  profile::GameStatsManager& StatsManager() {
    return plat::InstanceOf<profile::GameStatsManager>(engine);
  }
  profile::LevelManager& Level() { return plat::InstanceOf<profile::LevelManager>(engine); }
  scoring::EndGameManager& Effects() { return plat::InstanceOf<scoring::EndGameManager>(engine); }

  // An element of the scene by its path of names under the canvas; fails the test when absent.
  plat::Element* Find(const std::string& path) const;

  // Sets the round's bids and tricks, seats A..D.
  void SetRound(std::array<int, 4> bids, std::array<int, 4> tricks);
  // Opens the end-of-round popup as the last trick does and runs until its level bar has filled.
  void EndRound();
  // Presses the end-of-round popup's button.
  bool PressFinal();

 private:
  ResultsTable(plat::Vec2 screen, const plat::LocalDateTime* now);
};

}  // namespace results_test
