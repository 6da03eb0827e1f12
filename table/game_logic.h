#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/card.h"
#include "model/game_settings.h"
#include "platform/engine.h"
#include "platform/peer.h"
#include "table/table_state.h"

namespace bidding {
class BiddingManager;
class NilManager;
}  // namespace bidding
namespace presentation {
class SoundManager;
}
namespace scoring {
class TurnEndManager;
}

namespace table {

class DeckManager;

// Holds the trick in play, resolves complete tricks, gathers them to their winners and starts
// the next trick or the end of the round.
class GameLogic : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  void Awake() override;

  // The table's state of the game under way; required, set by the scene builder.
  plat::Required<TableState> state;
  // The managers the trick's end calls, set by the scene builder (see platform/peer.h).
  struct Peers {
    // Required: the conductor, which starts the next turn.
    plat::Required<DeckManager> deck;
    // Optional: the nil marks and trick counters, the round's end and the sounds.
    bidding::NilManager* nils = nullptr;
    bidding::BiddingManager* bidding = nullptr;
    scoring::TurnEndManager* turnEnd = nullptr;
    presentation::SoundManager* sound = nullptr;
  };
  Peers peers;

  // The trick boxes of seats A..D, to which won tricks fly.
  // playerBoxList[seat] for playerABox .. playerDBox.
  std::array<plat::Element*, 4> playerBoxList{};

  // Resolves the trick after its fourth card.
  void GameControl();
  // Finds the winning card of the complete trick.
  void PickWinnerCard();
  // Gathers the trick and sends it to its winner.
  plat::Task TurnWinnerCards();
  // The winning card's pulse.
  plat::Task WinnerCardScaleAnim();
  // Starts the next trick or ends the round.
  void StartSmallTurn();
  // Clears the trick and records the gathered trick's codes.
  void ClearAllTurnList();
  // Closes the end-of-round popup and starts the next round or a new game.
  void DealCardsButton();

 private:
  int trickLeader_ = 0;
};

}  // namespace table
