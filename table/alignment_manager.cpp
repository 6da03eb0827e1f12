/*
 * Sorts seat A's hand and moves the cards of all four seats into fans, or seat A's into two rows.
 * A deal starts in AlignTheCards, which splits the hand by suit, joins it again in order and
 * starts one timed sequence per seat; seat A's ends by starting the one that turns its cards face
 * up. Later layouts go through AlignPlayerContainer for seat A and AlignOpponentContainer for the
 * bot on turn. They work on the shared hands in state, and for seat A chosenTypes is first turned
 * into positions, which hold only as long as the hand does not change.
 */
#include "table/alignment_manager.h"

#include <algorithm>

#include "model/card.h"
#include "model/player_prefs.h"
#include "presentation/sound_manager.h"
#include "table/card_touch.h"
#include "table/deck_manager.h"
#include "table/fan_layout.h"
#include "table/game_sequences.h"
#include "table/hand_rows.h"
#include "table/turn_manager.h"

namespace table {

using plat::Wait;

void AlignmentManager::Awake() {
  plat::RequirePeers(*this, "AlignmentManager", {{"state", state}});
}

namespace {

// Turns a container's rotation into 0..360 degrees, as the placement rule reads it.
float Angle0To360(float degrees) {
  // fmod keeps the sign of its input: 450 gives 90, while -90 stays -90 and needs the full turn
  // added to become 270.
  float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

// The suit letter of a card element, '\0' for a name that is no card code.
char SuitLetter(const plat::Element* e) {
  auto card = model::ParseCard(e->Name());
  return card ? model::LetterOf(card->suit) : '\0';
}

}  // namespace

// Measured on seat A's first card and used for the bots' gaps as well; an empty hand gives 0.
float AlignmentManager::CardWidth() const {
  auto& hand = state->hands.cards[0];
  return hand.empty() ? 0.0f : hand.front()->Size().x;
}

std::vector<float> AlignmentManager::GapCalculator(int playerCount) const {
  float width = playerContainer[0] ? playerContainer[0]->Size().x : 0.0f;
  return FanGaps(playerCount, PlayerGapStep(playerCount, CardWidth(), width));
}

std::vector<float> AlignmentManager::GapCalculatorRest(int playerCount) const {
  return FanGaps(playerCount, BotGapStep(playerCount, CardWidth()));
}

std::vector<float> AlignmentManager::TwistCalculator(int playerCount) const {
  return FanTwists(playerCount);
}

std::vector<float> AlignmentManager::HeightCalculator(const std::vector<float>& twistList) const {
  return FanHeights(twistList, static_cast<int>(state->hands.cards[0].size()));
}

// Moves up to 13 cards from the front of the hand into the suit lists. The lists are added to, not
// cleared, so they must be empty before a new hand is divided, or the earlier cards would come
// back into the hand with the next sort.
void AlignmentManager::DividingPlayerCards() {
  auto& hand = state->hands.cards[0];
  for (int i = 0; i < 13 && !hand.empty(); ++i) {
    plat::Element* e = hand.front();
    switch (SuitLetter(e)) {
      case 'D':
        listOfDiamonds.push_back(e);
        break;
      case 'C':
        listOfClubs.push_back(e);
        break;
      case 'H':
        listOfHearts.push_back(e);
        break;
      // Spades land here, and so does a name that is no card code, so no card is lost from the
      // hand.
      default:
        listOfSpades.push_back(e);
        break;
    }
    hand.erase(hand.begin());
  }
}

// Refills the hand that DividingPlayerCards emptied, in the order diamonds, clubs, hearts, spades,
// which keeps the two red suits apart.
void AlignmentManager::SortingPlayerCards() {
  PlayerPrefs prefs(GetEngine().Store());
  bool highFirst = prefs.GetCardOrder() == 1;
  auto& hand = state->hands.cards[0];
  for (auto* list : {&listOfDiamonds, &listOfClubs, &listOfHearts, &listOfSpades}) {
    std::stable_sort(list->begin(), list->end(), [](plat::Element* a, plat::Element* b) {
      // The two characters after the first are compared as text, so "09" comes before "10"; both
      // digits are needed for the order to follow the rank.
      return a->Name().substr(1, 2) < b->Name().substr(1, 2);
    });
    if (highFirst) std::reverse(list->begin(), list->end());
    hand.insert(hand.end(), list->begin(), list->end());
  }
}

// Positions are grouped by suit in the order H, D, C, S and need not ascend: for a hand of one D,
// C, H and S in that order and no chosen types, the list is 2, 0, 1, 3. That full list does not
// make the cards playable, because MarkPlayableCards tests chosenTypes first.
void AlignmentManager::ChosenCardList() {
  chosenCardList.clear();
  auto& hand = state->hands.cards[0];
  for (const char* suit : {"H", "D", "C", "S"}) {
    bool chosen = chosenTypes.empty() ||
                  std::find(chosenTypes.begin(), chosenTypes.end(), suit) != chosenTypes.end();
    if (!chosen) continue;
    for (int i = 0; i < static_cast<int>(hand.size()); ++i)
      if (SuitLetter(hand[i]) == suit[0]) chosenCardList.push_back(i);
  }
}

// Dividing and sorting must both be done before the heights are calculated, since HeightCalculator
// reads the size of the refilled hand.
void AlignmentManager::AlignTheCards() {
  DividingPlayerCards();
  SortingPlayerCards();
  auto gap = GapCalculator(13);
  auto twist = TwistCalculator(13);
  auto height = HeightCalculator(twist);
  auto& h = state->hands;
  // The deal-in belongs to the game: its cards are gone when a new game deals again.
  auto& engine = GetEngine();
  StartGameSequence(engine, AlignPlayerCardsFirst(gap, twist, height, 13));
  for (int seat = 1; seat < 4; ++seat)
    StartGameSequence(engine, AlignOpponentCardsFirst(playerContainer[seat], h.cards[seat]));
}

// The lists are taken by value because the sequence outlives the caller's locals at its first
// wait. The hand is copied for the same reason: a card leaving it during a wait must not shift the
// positions still to be dealt.
plat::Task AlignmentManager::AlignPlayerCardsFirst(std::vector<float> gapList,
                                                   std::vector<float> twistList,
                                                   std::vector<float> heightList, int chosenCount) {
  auto& engine = GetEngine();
  auto& tweens = engine.Tweens();
  PlayerPrefs prefs(engine.Store());
  std::vector<plat::Element*> hand = state->hands.cards[0];
  for (auto* card : hand)
    card->SetParent(playerContainer[0], true);
  float angle = Angle0To360(playerContainer[0]->LocalRotation());
  std::string back = "Images/Cards/BackofCards/" + ShownCardColor(prefs.GetCardColor()) + "Back";
  // A hand shorter than chosenCount is dealt as far as it goes.
  int n = std::min<int>(chosenCount, static_cast<int>(hand.size()));
  // A hand in two lines is dealt straight into its two rows.
  std::vector<CardPlace> rows;
  if (prefs.GetDeckLine() != 0 && !hand.empty())
    rows = TwoLinePlaces(static_cast<int>(hand.size()), hand.front()->Size().x,
                         playerContainer[0]->Size().x, TwoLineRowGap(hand.front()->Size().y));
  for (int i = 0; i < n; ++i) {
    if (sound) sound->ThrowingCard();
    hand[i]->SetSprite(back);
    if (rows.empty()) {
      tweens.MoveLocal(hand[i], {gapList[i], -heightList[i]}, 0.15f);
      hand[i]->SetRotation(angle - twistList[i]);
    } else {
      // Making each card the last sibling in turn leaves the siblings in hand order.
      hand[i]->SetAsLastSibling();
      hand[i]->SetLocalScale(kTwoLineCardScale);
      tweens.MoveLocal(hand[i], {rows[i].x, rows[i].y}, 0.15f);
      hand[i]->SetRotation(angle - rows[i].twist);
    }
    co_await Wait{0.05};
  }
  // With 13 cards this comes about 0.65 seconds after the first card, while the last one is still
  // moving. It is turned twelve steps of 0.025 seconds later, when its 0.15 second move is over.
  StartGameSequence(engine, FlipTheCard());
}

plat::Task AlignmentManager::FlipTheCard() {
  auto& engine = GetEngine();
  auto& tweens = engine.Tweens();
  PlayerPrefs prefs(engine.Store());
  std::string style = ShownCardStyle(prefs.GetCardStyle());
  std::vector<plat::Element*> hand = state->hands.cards[0];
  for (auto* card : hand) {
    // The copied list may still hold a card that was destroyed during a wait.
    if (card->IsDestroyed()) continue;
    std::string face = "Images/Cards/" + style + "/" + card->Name();
    // The card turns back to its own width: larger in a hand of two lines.
    float width = card->LocalScale().y;
    // The picture is swapped when the width has reached 0, so the change is not seen. The 0.05
    // second tween outlasts the 0.025 second wait, so the loop is already at a later card by then;
    // card, face and width are therefore captured by value.
    tweens.ScaleX(card, 0, 0.05f)->OnComplete([&tweens, card, face, width] {
      tweens.ScaleX(card, width, 0.05f);
      card->SetSprite(face);
    });
    co_await Wait{0.025};
  }
}

AlignmentManager::OpponentFan AlignmentManager::FanOf(const plat::Element* container) {
  const std::string& name = container->Name();
  return {Angle0To360(container->LocalRotation()), name == "PlayerC" || name == "PlayerD"};
}

// A mirrored card is flipped by its y scale, so twist and height change sign with it. With an
// angle of 90, a twist of 10 and a height of 5, an upright card gets rotation 100 and y 5, a
// mirrored one 80 and -5.
void AlignmentManager::PlaceOpponentCard(const OpponentFan& fan, plat::Element* card, float x,
                                         float t, float h, float duration) {
  if (fan.upright) {
    card->SetLocalScale(plat::Vec2{1, 1});
    card->SetRotation(fan.angle + t);
    GetEngine().Tweens().MoveLocal(card, {x, h}, duration);
  } else {
    card->SetLocalScale(plat::Vec2{1, -1});
    card->SetRotation(fan.angle - t);
    GetEngine().Tweens().MoveLocal(card, {x, -h}, duration);
  }
}

plat::Task AlignmentManager::AlignOpponentCardsFirst(plat::Element* chosenContainer,
                                                     std::vector<plat::Element*> chosenPlayer) {
  for (auto* card : chosenPlayer)
    card->SetParent(chosenContainer, true);
  int n = static_cast<int>(chosenPlayer.size());
  auto gap = GapCalculatorRest(n);
  auto twist = TwistCalculator(n);
  auto height = HeightCalculator(twist);
  for (int i = 0; i < n; ++i) {
    // Read again for every card: the container may turn while the deal-in waits.
    PlaceOpponentCard(FanOf(chosenContainer), chosenPlayer[i], gap[i], twist[i], height[i], 0.15f);
    co_await Wait{0.05};
  }
}

void AlignmentManager::AlignPlayerContainer() {
  if (PlayerPrefs(GetEngine().Store()).GetDeckLine() != 0)
    AlignPlayerContainerTwoLines();
  else
    AllignPlayerContainerSingleLine();
}

void AlignmentManager::AlignPlayerContainerTwoLines() {
  auto& engine = GetEngine();
  auto& hand = state->hands.cards[0];
  if (hand.empty()) return;
  // The positions must be fresh before marking, since every card played shifts those behind it.
  ChosenCardList();
  MarkPlayableCards();
  MoveToTwoLines(engine.Tweens(), playerContainer[0], hand, 0.2f);
}

void AlignmentManager::AllignPlayerContainerSingleLine() {
  auto& engine = GetEngine();
  auto& hand = state->hands.cards[0];
  if (hand.empty()) return;
  ChosenCardList();
  int n = static_cast<int>(hand.size());
  // The fan is calculated for the cards still held, so it closes up as the hand shrinks.
  auto gap = GapCalculator(n);
  auto twist = TwistCalculator(n);
  auto height = HeightCalculator(twist);
  for (auto* card : hand)
    card->SetParent(playerContainer[0], true);
  MarkPlayableCards();
  for (int i = 0; i < n; ++i) {
    plat::Element* card = hand[i];
    // Back to single-line size, should the hand have been in two lines.
    if (card->LocalScale().y != 1) card->SetLocalScale(1);
    engine.Tweens().MoveLocal(card, {gap[i], -height[i]}, 0.2f);
    card->SetRotation(-twist[i]);
  }
}

// Seat A's cards that may be played now are bright and touchable, the others dimmed.
void AlignmentManager::MarkPlayableCards() {
  auto& hand = state->hands.cards[0];
  for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
    plat::Element* card = hand[i];
    auto* c = card->GetComponent<CardTouch>();
    // Off turn the whole hand is grey at 169/255, about 0.66; on turn a card of a suit that may
    // not be played is darker, 129/255 or about 0.51. An element without the touch component only
    // changes colour.
    if (chosenTypes.empty()) {
      if (c) c->touchable = false;
      card->SetImageColor(plat::Color::Grey(169.0f / 255.0f));
    } else {
      bool playable =
          std::find(chosenCardList.begin(), chosenCardList.end(), i) != chosenCardList.end();
      if (c) c->touchable = playable;
      card->SetImageColor(plat::Color::Grey(playable ? 1.0f : 129.0f / 255.0f));
    }
  }
}

void AlignmentManager::AlignOpponentContainer() {
  auto& h = state->hands;
  int seat = state->turn.playerTurn;
  // Seat 0 has its own layout, and any other value outside 1 to 3 would not name a bot's
  // container.
  if (seat < 1 || seat > 3) return;
  plat::Element* container = playerContainer[seat];
  std::vector<plat::Element*>* cards = &h.cards[seat];
  if (cards->empty()) return;
  int n = static_cast<int>(cards->size());
  auto gap = GapCalculatorRest(n);
  auto twist = TwistCalculator(n);
  auto height = HeightCalculator(twist);
  for (auto* card : *cards)
    card->SetParent(container, true);
  // Placing the cards moves only the cards: the container is read once for the whole fan.
  OpponentFan fan = FanOf(container);
  for (int i = 0; i < n; ++i)
    PlaceOpponentCard(fan, (*cards)[i], gap[i], twist[i], height[i], 0.15f);
}

}  // namespace table
