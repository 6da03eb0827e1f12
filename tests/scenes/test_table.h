#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bidding/bidding_manager.h"
#include "bidding/nil_manager.h"
#include "model/game_settings.h"
#include "model/player_prefs.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "presentation/general_game_settings.h"
#include "profile/game_stats_manager.h"
#include "profile/level_manager.h"
#include "scenes/bidding_scene.h"
#include "scenes/game_scene.h"
#include "scenes/results_scene.h"
#include "scoring/end_game_manager.h"
#include "scoring/score_manager.h"
#include "scoring/scoreboard_manager.h"
#include "scoring/turn_end_manager.h"
#include "table/card_touch.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/turn_manager.h"

namespace scenes_test {

// The manager of a type in the engine's current scene, as the scene builder handed it to its
// peers; stops the test when the scene has none.
template <class T>
T& SceneManager(plat::Engine& engine) {
  plat::Scene* scene = engine.CurrentScene();
  T* manager = scene ? scene->FindManager<T>() : nullptr;
  if (!manager) {
    ADD_FAILURE() << "the scene has no such manager";
    std::abort();
  }
  return *manager;
}

// Which part of the table scene a test table is built from.
enum class TableParts {
  // The real table scene, as the program builds it.
  Whole,
  // The bidding side and the turn indicators only: no deal, no card play. The hands are handed
  // in by the test, and the bidding is started as the deck manager starts it.
  Bidding,
  // The results side only: the scoreboard, the popups and their managers, with the settings
  // manager that owns the new-game popup. Bids, tricks and totals are set directly.
  Results,
};

// How a test table is set up; every field has the value most tests want, so a test names only
// what it changes: TestTable t({.parts = TableParts::Bidding, .seed = 11}).
struct TableSetup {
  TableParts parts = TableParts::Whole;
  std::uint64_t seed = 7;
  plat::Vec2 screen = {1920, 1080};
  // The screen in whole pixels; zero: the canvas size, rounded.
  plat::PixelSize pixels = {};
  // Games played before the scene first loads; 0 is the first start, where no game is dealt by
  // itself. More than 0 and the first game starts by itself.
  int gamesPlayed = 0;
  // Seat A's card order, set once the scene's first start has written its defaults; -1 keeps
  // the default.
  int cardOrder = -1;
  // The bots do not act unless a test lets them: the game state "New" stops every bot turn that
  // begins, and the turns go clockwise.
  bool quiet = false;
  // Nothing is written to the log.
  bool silentLog = false;
  // False leaves the scene unloaded, so a test can hook the table's events first; then Load().
  bool load = true;
  // The device clock fixed to a date and time, when given.
  std::optional<plat::LocalDateTime> now = {};
  // Results side only: with the goals button and the goals side of the table.
  bool goals = false;
};

// The one table of the scene tests: an engine set up from a TableSetup, the chosen part of the
// table scene loaded, and the handles tests reach for.
class TestTable {
 public:
  explicit TestTable(TableSetup setup = {});
  TestTable(const TestTable&) = delete;
  TestTable& operator=(const TestTable&) = delete;

  // Loads the scene, when the setup asked for it to wait.
  void Load();

  plat::Engine engine;

  PlayerPrefs Prefs() { return PlayerPrefs(engine.Store()); }
  bidding::BiddingManager& Bids() { return SceneManager<bidding::BiddingManager>(engine); }
  bidding::NilManager& Nils() { return SceneManager<bidding::NilManager>(engine); }
  scoring::ScoreManager::Wide& Scores() { return scoring::ScoreManager::Fields(engine); }
  profile::GameStatsManager::Wide& Stats() { return profile::Stats(engine); }
  table::TrickState& Trick() { return table::Trick(engine); }
  model::GameSettings& Settings() { return model::Settings(engine); }
  table::TurnState& Turn() { return table::Turn(engine); }
  scoring::TurnEndManager& End() { return SceneManager<scoring::TurnEndManager>(engine); }
  scoring::ScoreboardManager& Board() { return SceneManager<scoring::ScoreboardManager>(engine); }
  profile::GameStatsManager& StatsManager() {
    return SceneManager<profile::GameStatsManager>(engine);
  }
  profile::LevelManager& Level() { return SceneManager<profile::LevelManager>(engine); }
  scoring::EndGameManager& Effects() { return SceneManager<scoring::EndGameManager>(engine); }

  // An element of the scene by its path of names under the canvas; fails the test when absent.
  plat::Element* Find(const std::string& path) const;

  // Gives every seat its hand. On the whole table the deck manager makes the card elements and
  // the deal-in is let finish; on the bidding side seat A gets stand-in elements named by code
  // and the bots their code lists.
  void Deal(const std::array<std::vector<std::string>, 4>& hands);
  // Seat A's card element of a code, or null.
  plat::Element* SeatACard(const std::string& code);
  std::vector<std::string> SeatANames();
  // The face-down elements of a bot seat.
  std::vector<plat::Element*>& BotCards(int seat);
  static bool Touchable(const plat::Element* e);

  // Bidding: a bid button of the popup, starting the bidding with a given seat first, and
  // running frames until the popup waits for the player's bid (false if not within 5 s).
  plat::Element* BidButton(int bid) const;
  void StartBidding(int firstSeat);
  bool RunUntilPopupReady();
  // The bids declared so far, in order, as (seat, bid).
  const std::vector<std::pair<int, int>>& Declared() const { return declared_; }

  // Results: sets the round's bids and tricks, seats A..D; opens the end-of-round popup as the
  // last trick does and runs until its level bar has filled; presses its button.
  void SetRound(std::array<int, 4> bids, std::array<int, 4> tricks);
  void EndRound();
  bool PressFinal();

 private:
  TableSetup setup_;
  bool loaded_ = false;
  std::vector<std::pair<int, int>> declared_;
};

// A hand from a compact text of space-separated codes.
std::vector<std::string> Hand(const std::string& codes);

}  // namespace scenes_test
