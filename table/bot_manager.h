#pragma once

#include "bots/bot_play.h"
#include "platform/engine.h"
#include "platform/peer.h"
#include "table/table_state.h"

namespace presentation {
class SpadesBrokenManager;
}
namespace scoring {
struct ScoreState;
}

namespace table {

class ThrowCardManager;
class TurnManager;

// Plays the turn of a bot at the table: asks the bot procedure for its card and throws it.
class BotManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  void Awake() override;

  // The table's state of the game under way; required, set by the scene builder.
  plat::Required<TableState> state;
  // The bids and tricks taken of the game under way, which the bots read; required, set by the
  // scene builder.
  plat::Required<const scoring::ScoreState> scores;
  // The managers a bot's turn calls, set by the scene builder (see platform/peer.h).
  struct Peers {
    // Required: the turn indicators and the thrower that plays the chosen card.
    plat::Required<TurnManager> turn;
    plat::Required<ThrowCardManager> thrower;
    // Optional: the spades-broken effect, which holds the bots back while it shows.
    presentation::SpadesBrokenManager* spadesBroken = nullptr;
  };
  Peers peers;

  // A bot's turn begins: starts BotPlayLogic unless a new game is being set up.
  void BotPlay();
  // The bot's turn: shows its indicator, waits, chooses its card and plays it.
  plat::Task BotPlayLogic();
  // What the acting seat sees of the table: its hand, the trick in play, the records of the
  // earlier tricks, the bids, the tricks taken and the game's options.
  static bots::BotPlayInput ReadTable(plat::Engine& engine, const TableState& table,
                                      const scoring::ScoreState& scores, int seat);
  // The card the bot in playerTurn plays now, by the bot card procedure.
  static std::string ChooseCard(plat::Engine& engine, const TableState& table,
                                const scoring::ScoreState& scores, int seat);
};

}  // namespace table
