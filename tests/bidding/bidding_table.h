#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "bidding/bidding_manager.h"
#include "bidding/nil_manager.h"
#include "model/game_settings.h"
#include "platform/engine.h"
#include "platform/instance.h"
#include "presentation/general_game_settings.h"
#include "scenes/bidding_scene.h"
#include "scoring/score_manager.h"
#include "scoring/scoreboard_manager.h"
#include "table/turn_manager.h"

namespace bidding_test {

// A table with the bidding side and the turn order only: no deal, no card play. The hands are
// handed in by the test, and the bidding is started as the deck manager starts it.
class BiddingTable {
 public:
  explicit BiddingTable(std::uint64_t seed = 7);

  plat::Engine engine;

  bidding::BiddingManager& Bids() { return plat::InstanceOf<bidding::BiddingManager>(engine); }
  bidding::NilManager& Nils() { return plat::InstanceOf<bidding::NilManager>(engine); }
  scoring::ScoreManager::Wide& Scores() { return scoring::ScoreManager::Fields(engine); }
  model::GameSettings& Settings() { return model::Settings(engine); }
  table::TurnManager::Wide& Turn() { return table::Turn(engine); }

  // An element of the scene by its path of names under the canvas.
  plat::Element* Find(const std::string& path) const;
  plat::Element* BidButton(int bid) const;

  // Gives every seat its hand: seat A as card elements named by code, the bots as code lists.
  void Deal(const std::array<std::vector<std::string>, 4>& hands);
  // Starts the bidding of a round with the given seat first.
  void StartBidding(int firstSeat);
  // Runs frames until the popup waits for the player's bid; false if it does not within 5 s.
  bool RunUntilPopupReady();
  // The bids declared so far, in order, as (seat, bid).
  const std::vector<std::pair<int, int>>& Declared() const { return declared_; }

 private:
  std::vector<std::pair<int, int>> declared_;
};

// A 13-card hand from a compact text of space-separated codes.
std::vector<std::string> Hand(const std::string& codes);

}  // namespace bidding_test
