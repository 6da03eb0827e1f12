/*
 * Carries a card from a hand into the trick and passes the game on. ThrowCard and BotThrowCard
 * follow the same path: shade the card, record the led suit and the winner, take the card out of
 * the hand, add it to the thrown cards, report it and start its movement. AfterCard then breaks
 * spades if needed and either moves the turn on or hands the full trick to GameLogic. Shading and
 * winner are both judged from the shared trick state, so these steps depend on their order.
 */
#include "table/throw_card_manager.h"

#include <algorithm>

#include "model/player_prefs.h"
#include "model/rules.h"
#include "presentation/sound_manager.h"
#include "presentation/spades_broken_manager.h"
#include "table/alignment_manager.h"
#include "table/bot_manager.h"
#include "table/card_touch.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/game_sequences.h"
#include "table/table_events.h"
#include "table/turn_manager.h"

namespace table {
namespace {

constexpr plat::Color kTrickShade = plat::Color::Grey(169.0f / 255.0f);

// The trick as the rules see it, read from the table's bookkeeping.
model::Trick ReadTrick(const TrickState& t) {
  model::Trick trick{
      .led = t.chosenSuit, .highest = t.highest, .highestPlayer = t.highestPlayer, .played = {}};
  // A card whose name cannot be parsed is left out, so `played` can be shorter than the list of
  // elements.
  for (auto* e : t.thrownCardList)
    if (auto card = model::ParseCard(e->Name())) trick.played.push_back(*card);
  return trick;
}

bool IsSpade(const std::string& code) {
  auto card = model::ParseCard(code);
  return card && card->suit == model::Suit::Spades;
}

}  // namespace

void ThrowCardManager::Awake() {
  plat::RequirePeers(*this, "ThrowCardManager",
                     {{"state", state},
                      {"deck", peers.deck},
                      {"alignment", peers.alignment},
                      {"turn", peers.turn},
                      {"bots", peers.bots},
                      {"logic", peers.logic}});
}

void ThrowCardManager::ThrowCard(plat::Element* pickedCard) {
  auto& engine = GetEngine();
  auto& tweens = engine.Tweens();
  auto& t = state->trick;
  DeckManager& deck = *peers.deck;
  const std::string code = pickedCard->Name();
  // These three calls must come before the card joins thrownCardList, as they judge it against the
  // cards already there. Colour comes first because after SetHighestSuit `highest` could already
  // be this card's own value.
  CardColorChange(pickedCard);
  SetSuit(code);
  SetHighestSuit(code);

  if (auto* card = pickedCard->GetComponent<CardTouch>()) card->touchable = false;
  auto& hand = state->hands.cards[0];
  hand.erase(std::remove(hand.begin(), hand.end(), pickedCard), hand.end());
  deck.RemoveFromSuits(pickedCard);
  t.thrownCardList.push_back(pickedCard);
  if (auto& onPlay = Events(engine).onPlay) onPlay(0, code);

  tweens.Move(pickedCard, playerLocation[0]->Position(), 0.3f);
  tweens.Rotate(pickedCard, 0, 0.3f);
  // Two scalings of 0.15 s last as long as the 0.3 s move, so the card changes parent as it lands.
  // It may be destroyed before then, hence the check in the completion.
  auto seq = tweens.MakeSequence();
  seq->Append(tweens.Scale(pickedCard, 1.0f, 0.15f));
  seq->Append(tweens.Scale(pickedCard, 0.6f, 0.15f));
  plat::Element* mid = midCardLocation;
  seq->OnComplete([pickedCard, mid] {
    if (!pickedCard->IsDestroyed()) pickedCard->SetParent(mid, true);
  });

  AlignmentManager& alignment = *peers.alignment;
  alignment.chosenTypes.clear();
  alignment.AlignPlayerContainer();
  AfterCard(true);
}

void ThrowCardManager::BotThrowCard(const std::string& cardName,
                                    std::vector<plat::Element*>& chosenList) {
  auto& engine = GetEngine();
  auto& tweens = engine.Tweens();
  auto& t = state->trick;
  PlayerPrefs prefs(engine.Store());
  // The bot's elements are interchangeable until one is given a name and a face here, so a random
  // one stands for the chosen card. The list must not be empty, as the index is used unchecked.
  int index = engine.Rng().Range(0, static_cast<int>(chosenList.size()));
  plat::Element* element = chosenList[index];
  element->SetName(cardName);
  element->SetSprite("Images/Cards/" + ShownCardStyle(prefs.GetCardStyle()) + "/" + cardName);

  CardColorChange(element);
  SetSuit(cardName);
  SetHighestSuit(cardName);

  // Read before AfterCard, which moves the turn on. The clamp protects only the lookup of the
  // landing spot; onPlay gets the seat as it is.
  int seat = state->turn.playerTurn;
  plat::Element* target = playerLocation[std::clamp(seat, 0, 3)];

  chosenList.erase(chosenList.begin() + index);
  t.thrownCardList.push_back(element);
  peers.deck->RemoveThrownCard(cardName);
  if (auto& onPlay = Events(engine).onPlay) onPlay(seat, cardName);

  element->SetParent(midCardLocation, true);
  tweens.Move(element, target->Position(), 0.3f);
  tweens.Rotate(element, 0, 0.3f);
  auto seq = tweens.MakeSequence();
  // A card of a mirrored fan turns over on its way and lands the right way up.
  seq->Append(tweens.Scale(element, 1.0f, 0.15f, plat::Mirroring::Replace));
  seq->Append(tweens.Scale(element, seat == 2 ? 0.5f : 0.55f, 0.15f));

  peers.alignment->AlignOpponentContainer();
  AfterCard(false);
}

// Expects the card to be in thrownCardList already. playCount is the number of cards before this
// one: 0 for the lead, whose own suit decides whether spades break, and 3 for the card that
// completes the trick. That last card does not raise it here.
void ThrowCardManager::AfterCard(bool seatA) {
  auto& engine = GetEngine();
  auto& t = state->trick;
  TurnManager& turn = *peers.turn;
  if (t.playCount == 0) {
    const auto& last = t.thrownCardList.back()->Name();
    if (IsSpade(last) && !t.spadesBroken) BreakSpades();
  } else {
    SpadesBrokenControl();
  }
  if (t.playCount < 3) {
    t.playCount += 1;
    if (seatA) {
      turn.PlayerTurnChanger();
      turn.PlayerTurnControl();
      peers.bots->BotPlay();
    } else {
      StartGameSequence(engine, peers.deck->RegularTurnStart());
      turn.PlayerTurnChanger();
    }
  } else {
    turn.KillTurnIndicators();
    peers.logic->GameControl();
  }
  if (peers.sound) peers.sound->ThrowingCard();
}

void ThrowCardManager::BreakSpades() {
  state->trick.spadesBroken = true;
  if (auto* effect = peers.spadesBroken) effect->StartSequence(effect->SpadesBrokenAnim());
}

void ThrowCardManager::SetSuit(const std::string& cardName) {
  auto& t = state->trick;
  if (auto card = model::ParseCard(cardName); card && !t.chosenSuit) t.chosenSuit = card->suit;
}

// The winner's seat is taken from playerTurn, so this must run while the turn still belongs to the
// seat that played. SetSuit goes first so that a lead is judged with its suit set.
void ThrowCardManager::SetHighestSuit(const std::string& cardName) {
  auto card = model::ParseCard(cardName);
  if (!card || !model::TakesLead(ReadTrick(state->trick), *card)) return;
  auto& t = state->trick;
  t.highest = model::Value(card->rank);
  t.highestPlayer = state->turn.playerTurn;
}

void ThrowCardManager::SpadesBrokenControl() {
  auto& t = state->trick;
  if (model::TrickTrumped(t.chosenSuit, ReadTrick(state->trick).played) && !t.spadesBroken)
    BreakSpades();
}

void ThrowCardManager::CardColorChange(plat::Element* chosenCard) {
  auto& engine = GetEngine();
  auto& t = state->trick;
  // A lead has nothing to be compared with and keeps its colour.
  if (t.playCount == 0) return;
  auto card = model::ParseCard(chosenCard->Name());
  // A card that neither follows suit nor is a spade cannot win, so it is shaded at once, without a
  // tween or a look at the trick.
  if (!card || (card->suit != t.chosenSuit && card->suit != model::Suit::Spades)) {
    chosenCard->SetImageColor(kTrickShade);
    return;
  }
  if (model::TakesLead(ReadTrick(state->trick), *card))
    ColorChangeAction(chosenCard);
  else
    engine.Tweens().Color(chosenCard, kTrickShade, 0.2f);
}

void ThrowCardManager::ColorChangeAction(plat::Element* chosenCard) {
  auto& tweens = GetEngine().Tweens();
  // When a card is being thrown it is not in this list yet, so the loop shades the earlier cards
  // and the new winner keeps its colour.
  for (auto* e : state->trick.thrownCardList)
    tweens.Color(e, e == chosenCard ? plat::kWhite : kTrickShade, 0.2f);
}

}  // namespace table
