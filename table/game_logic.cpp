/*
 * Resolves a complete trick and moves the table on to the next one. GameControl fixes the winner
 * and starts TurnWinnerCards, which gathers the cards and sends them to the winner's box. When the
 * box animation completes, StartSmallTurn either ends the round or hands the lead to the winner.
 * The steps pass their results through the shared trick state, so the winner fields must stay
 * untouched until StartSmallTurn has read them.
 */
#include "table/game_logic.h"

#include <algorithm>

#include "bidding/bidding_manager.h"
#include "bidding/nil_manager.h"
#include "model/rules.h"
#include "presentation/sound_manager.h"
#include "scoring/turn_end_manager.h"
#include "table/deck_manager.h"
#include "table/game_sequences.h"
#include "table/table_events.h"
#include "table/turn_manager.h"

namespace table {

using plat::Wait;

void GameLogic::Awake() {
  plat::RequirePeers(*this, "GameLogic", {{"state", state}, {"deck", peers.deck}});
}

void GameLogic::GameControl() {
  auto& engine = GetEngine();
  auto& t = state->trick;
  if (t.playCount != 3) return;
  // Reset at once, so that a second call cannot count and gather the same trick again.
  t.playCount = 0;
  t.endTurnCount += 1;
  t.lastWinner = t.highestPlayer;
  PickWinnerCard();
  if (auto& onTrick = Events(engine).onTrick) {
    std::vector<std::string> codes;
    for (auto* e : t.thrownCardList)
      codes.push_back(e->Name());
    // The leader sits three turns before the seat that played the fourth card.
    model::Seat leader = model::SeatAt(state->turn.playerTurn);
    for (int i = 0; i < 3; ++i)
      leader = model::PreviousSeat(leader, state->turn.turnPath);
    onTrick(model::Index(leader), codes, t.lastWinner);
  }
  StartGameSequence(engine, TurnWinnerCards());
}

// The state keeps only the winning rank, so the suit is worked out here: spades if the trick was
// trumped, otherwise the suit led. With hearts led, a spade played and highest at 3, the winner is
// the three of spades. Without a led suit or a rank, the code stays empty and the element null.
void GameLogic::PickWinnerCard() {
  auto& t = state->trick;
  t.winnerCard.clear();
  t.winnerCardObject = nullptr;
  if (!t.chosenSuit || t.highest < 1) return;
  std::vector<model::Card> played;
  for (auto* e : t.thrownCardList)
    if (auto card = model::ParseCard(e->Name())) played.push_back(*card);
  bool trumped = model::TrickTrumped(t.chosenSuit, played);
  model::Suit suit = trumped ? model::Suit::Spades : *t.chosenSuit;
  t.winnerCard = model::CodeOf({suit, static_cast<model::Rank>(t.highest)});
  t.winnerCardObject = nullptr;
  for (auto* e : t.thrownCardList)
    if (e->Name() == t.winnerCard) {
      t.winnerCardObject = e;
      break;
    }
}

plat::Task GameLogic::TurnWinnerCards() {
  auto& engine = GetEngine();
  auto& tweens = engine.Tweens();
  auto& t = state->trick;
  auto* sound = peers.sound;
  co_await Wait{0.5};

  int winner = t.lastWinner < 0 ? 0 : t.lastWinner;
  if (peers.nils) peers.nils->SetPlayerNilState(winner);
  StartGameSequence(engine, WinnerCardScaleAnim());
  plat::Element* winnerCard = t.winnerCardObject;
  // Walks a copy, because the list itself may change during the waits inside the loop.
  for (auto* card : std::vector<plat::Element*>(t.thrownCardList)) {
    co_await Wait{0.05};
    t.collectedCardList.push_back(card);
    if (card == winnerCard) {
      card->SetAsLastSibling();
    } else {
      tweens.Move(card, winnerCard ? winnerCard->Position() : card->Position(), 0.2f)
          ->SetEase(plat::Ease::OutBack);
      if (sound) sound->GatheringCards();
    }
  }
  auto& c = t.collectedCardList;
  // Moved to the end so that the winning card flies to the box last.
  if (auto it = std::find(c.begin(), c.end(), winnerCard); it != c.end()) {
    c.erase(it);
    c.push_back(winnerCard);
  }
  co_await Wait{0.25};

  plat::Element* box = playerBoxList[winner];
  for (auto* card : std::vector<plat::Element*>(c)) {
    tweens.Scale(card, 0.1f, 0.1f);
    tweens.Move(card, box->Position(), 0.15f);
    tweens.Fade(card, 0, 0.1f);
    co_await Wait{0.05};
  }
  if (sound) sound->GottenBySound();
  co_await Wait{0.1};

  if (peers.bidding) peers.bidding->ScoreAdjustment(winner);
  auto seq = tweens.MakeSequence();
  seq->Append(tweens.Scale(box, 1.3f, 0.2f));
  seq->Append(tweens.Scale(box, 1.1f, 0.25f));
  seq->SetEase(plat::Ease::OutBounce);
  // The next trick belongs to this game only: a new game begun meanwhile keeps its own turn.
  std::uint64_t generation = GameGeneration(engine);
  seq->OnComplete([this, generation] {
    if (GameGeneration(GetEngine()) == generation) StartSmallTurn();
  });
}

// Runs beside the gathering. The pulse is over after about 0.35 seconds, before the cards start
// shrinking at about 0.45, so the two scalings do not compete for the card.
plat::Task GameLogic::WinnerCardScaleAnim() {
  auto& tweens = GetEngine().Tweens();
  co_await Wait{0.15};
  plat::Element* card = state->trick.winnerCardObject;
  if (!card) co_return;
  auto seq = tweens.MakeSequence();
  seq->Append(tweens.Scale(card, 0.9f, 0.1f));
  seq->Append(tweens.Scale(card, 0.7f, 0.1f));
}

void GameLogic::StartSmallTurn() {
  auto& engine = GetEngine();
  auto& t = state->trick;
  // The count already includes the trick just gathered, so 13 means the hands are played out.
  if (t.endTurnCount > 12) {
    if (auto& onRoundEnd = Events(engine).onRoundEnd) onRoundEnd();
    if (peers.turnEnd) StartGameSequence(engine, peers.turnEnd->DeckEndPopup());
    return;
  }
  ClearAllTurnList();
  t.chosenSuit.reset();
  t.highest = 0;
  t.playCount = 0;
  state->turn.playerTurn = t.lastWinner < 0 ? 0 : t.lastWinner;
  StartGameSequence(engine, peers.deck->RegularTurnStart());
  // Cleared only after playerTurn has taken the winner, who leads the next trick.
  t.lastWinner = -1;
}

// Both lists refer to the same elements, so the thrown list is simply emptied and each card is
// destroyed once, through the collected list. The name is recorded before the element goes.
void GameLogic::ClearAllTurnList() {
  auto& t = state->trick;
  t.thrownCardList.clear();
  if (!t.collectedCardList.empty()) {
    for (int i = 0; i < 4 && !t.collectedCardList.empty(); ++i) {
      plat::Element* e = t.collectedCardList.front();
      t.thrownCardRecords.push_back(e->Name());
      e->Destroy();
      t.collectedCardList.erase(t.collectedCardList.begin());
    }
  }
}

void GameLogic::DealCardsButton() {
  auto& engine = GetEngine();
  // Not started as a game sequence, since StartNewGame below would cancel it.
  if (auto* end = peers.turnEnd) end->StartSequence(end->DeckEndPopup());
  DeckManager& deck = *peers.deck;
  if (model::Progress(engine).gameEnd == model::GameEnd::None)
    deck.StartNewRound();
  else
    deck.StartNewGame();
}

}  // namespace table
