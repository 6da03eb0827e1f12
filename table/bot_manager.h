#pragma once

#include "bots/bot_play.h"
#include "platform/engine.h"

namespace table {

// Plays the turn of a bot at the table: asks the bot procedure for its card and throws it.
class BotManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  ~BotManager() override;
  void Awake() override;

  // A bot's turn begins: starts BotPlayLogic unless a new game is being set up.
  void BotPlay();
  // The bot's turn: shows its indicator, waits, chooses its card and plays it.
  plat::Task BotPlayLogic();
  // What the acting seat sees of the table: its hand, the trick in play, the records of the
  // earlier tricks, the bids, the tricks taken and the game's options.
  static bots::BotPlayInput ReadTable(plat::Engine& engine, int seat);
  // The card the bot in playerTurn plays now, by the bot card procedure.
  static std::string ChooseCard(plat::Engine& engine, int seat);
};

}  // namespace table
