#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/peer.h"
#include "table/table_state.h"

namespace bidding {
class BiddingManager;
class NilManager;
}  // namespace bidding
namespace presentation {
class GeneralGameSettings;
class InGamePlayerInfo;
class SmileManager;
class SpadesBrokenManager;
class ThemeManager;
}  // namespace presentation
namespace profile {
class GameStatsManager;
}
namespace progress {
class GoalsManager;
}
namespace scoring {
class ScoreManager;
class ScoreboardManager;
}  // namespace scoring
namespace services {
class AdsManager;
}

namespace table {

class AlignmentManager;
class BotManager;
class DealManager;
class GameLogic;
class ThrowCardManager;
class TurnManager;

// The conductor of the table: the four hands and their card elements, the sequences that set up
// a game and a round, and the hand-over from dealing to bidding and from bidding to play.
class DeckManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  ~DeckManager() override;
  void Awake() override;
  void Start() override;

  // The card element template and the parent of new card elements, given by the scene.
  plat::Element* cards = nullptr;
  plat::Element* cardHolder = nullptr;
  // Where new card elements appear (the manager's own element in the scene).
  plat::Element* self = nullptr;
  // The adverts, which load one each time the table scene starts; given by the scene.
  services::AdsManager* ads = nullptr;

  // The table's state of the game under way; required, set by the scene builder.
  plat::Required<TableState> state;
  // The managers the conductor calls, set by the scene builder (see platform/peer.h).
  struct Peers {
    // Required: the rest of the table.
    plat::Required<DealManager> deal;
    plat::Required<TurnManager> turn;
    plat::Required<GameLogic> logic;
    plat::Required<AlignmentManager> alignment;
    plat::Required<BotManager> bots;
    plat::Required<ThrowCardManager> thrower;
    // Optional: the bidding and scoring sides, the table's effects and the player's records.
    bidding::BiddingManager* bidding = nullptr;
    bidding::NilManager* nils = nullptr;
    scoring::ScoreManager* scores = nullptr;
    scoring::ScoreboardManager* scoreboard = nullptr;
    presentation::GeneralGameSettings* general = nullptr;
    presentation::ThemeManager* theme = nullptr;
    presentation::SmileManager* smiles = nullptr;
    presentation::SpadesBrokenManager* spadesBroken = nullptr;
    presentation::InGamePlayerInfo* playerInfo = nullptr;
    profile::GameStatsManager* stats = nullptr;
    progress::GoalsManager* goals = nullptr;
  };
  Peers peers;

  // Sets up and deals a new game. Start it through StartNewGame, which ends the old game first.
  plat::Task NewGameDealer();
  // Sets up and deals the next round of the game under way.
  plat::Task NewRoundDealer();
  // Starts the round's bidding.
  plat::Task StartAction();
  // Starts the first trick after the fourth bid.
  plat::Task FirstTurnStart();
  // Starts the turn of the seat in playerTurn.
  plat::Task RegularTurnStart();

  // Ends every sequence of the game under way and starts NewGameDealer for a new one.
  void StartNewGame();
  // Starts NewRoundDealer as a sequence of the game under way.
  void StartNewRound();

  // Chooses the first seat of a game.
  void PickingStartingPlayer();
  // The new-game popup's start buttons.
  void StartRelaxGame();
  void StartCompetativeGame();
  // Clears the hands and the trick state.
  void GeneralClearList();
  // GeneralClearList plus the counters of the game.
  void NewGameClearList();

  // Makes the card elements of a fresh deal and starts their deal-in.
  void GenerateCards();
  void DealPlayersCards();
  // Destroys every card element in the scene.
  void DeleteAllCards();

  // Seat A's turn begins: marks its playable cards and waits for a touch.
  void PlayerTurnSetup();
  // Removes seat A's card element from its per-suit list.
  void RemoveFromSuits(plat::Element* chosenCard);
  // Removes a played code from the bot hand that holds it.
  void RemoveThrownCard(const std::string& chosenCard);
};

}  // namespace table
