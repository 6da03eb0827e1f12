/*
 * Runs a bot's turn as a timed sequence: the indicator is updated, a pause and any running effect
 * are waited out, and only then is the table read and a card chosen. ReadTable gathers the state
 * into one input for the card procedure, ChooseCard returns the card's name, and the thrower plays
 * it.
 */
#include "table/bot_manager.h"

#include "bots/bot_play.h"
#include "model/game_settings.h"
#include "presentation/spades_broken_manager.h"
#include "scoring/scoring_rules.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/game_sequences.h"
#include "table/throw_card_manager.h"
#include "table/turn_manager.h"

namespace table {

using plat::Wait;

void BotManager::Awake() {
  plat::RequirePeers(
      *this, "BotManager",
      {{"state", state}, {"scores", scores}, {"turn", peers.turn}, {"thrower", peers.thrower}});
}

void BotManager::BotPlay() {
  auto& engine = GetEngine();
  if (state->trick.gameState == model::GameState::New) return;
  StartGameSequence(engine, BotPlayLogic());
}

bots::BotPlayInput BotManager::ReadTable(plat::Engine& engine, const TableState& table,
                                         const scoring::ScoreState& scores, int seat) {
  const TrickState& t = table.trick;
  auto& settings = model::Settings(engine);
  bots::BotPlayInput input;
  input.seat = seat;
  input.hand = HandCodes(table.hands, seat);
  for (auto* e : t.thrownCardList)
    input.trick.push_back(e->Name());
  input.highest = t.highest;
  input.highestPlayer = t.highestPlayer;
  input.spadesBroken = t.spadesBroken;
  input.thrownCardRecords = t.thrownCardRecords;
  input.bids = scores.playerBid;
  input.points = scores.playerPoint;
  input.gameMode = settings.gameMode;
  input.gameDiff = settings.gameDiff;
  return input;
}

std::string BotManager::ChooseCard(plat::Engine& engine, const TableState& table,
                                   const scoring::ScoreState& scores, int seat) {
  // Seat 0 is accepted here, while BotPlayLogic lets only 1 to 3 through; the empty name means no
  // card.
  if (seat < 0 || seat > 3) return "";
  return bots::ChooseBotCard(ReadTable(engine, table, scores, seat), engine.Rng());
}

plat::Task BotManager::BotPlayLogic() {
  auto& engine = GetEngine();
  peers.turn->PlayerTurnControl();
  co_await Wait{0.5};
  auto* effect = peers.spadesBroken;
  // Checked again every 0.1 seconds; without the optional effect there is no extra wait.
  while (effect && effect->animProtection)
    co_await Wait{0.1};

  // Read after the waits, because the turn may have changed meanwhile.
  int seat = state->turn.playerTurn;
  if (seat < 1 || seat > 3) co_return;
  auto& elements = state->hands.cards[seat];
  std::string card = ChooseCard(engine, *state, *scores, seat);
  if (card.empty() || elements.empty()) co_return;
  peers.thrower->BotThrowCard(card, elements);
}

}  // namespace table
