/*
 * Decides which cards may be played and who wins a trick, using only the arguments passed in.
 * PlayIntoTrick keeps the running winner by asking TakesLead, and TrickWinner replays four cards
 * through it; CheckPlay and PlayableSuits both rest on CheckSuit, so they agree on what is legal.
 */
#include "model/rules.h"

namespace model {

bool TrickTrumped(std::optional<Suit> led, std::span<const Card> played) {
  if (led == Suit::Spades) return false;
  for (Card c : played)
    if (c.suit == Suit::Spades) return true;
  return false;
}

// With hearts led and H12 highest, S01 wins as the first trump; S05 then beats it by rank, and H13
// no longer can.
bool TakesLead(const Trick& trick, Card card) {
  int rank = Value(card.rank);
  bool trumped = TrickTrumped(trick.led, trick.played);
  if (card.suit == trick.led) {
    if (trick.led != Suit::Spades && trumped) return false;
    return rank > trick.highest;
  }
  if (card.suit != Suit::Spades) return false;
  if (!trumped) return true;
  return rank > trick.highest;
}

void PlayIntoTrick(Trick& trick, int seat, Card card) {
  // The suit must be set first, or a leading side-suit card would match no led suit and never be
  // recorded.
  if (!trick.led) trick.led = card.suit;
  if (TakesLead(trick, card)) {
    trick.highest = Value(card.rank);
    trick.highestPlayer = seat;
  }
  // Added last: were S01 already on the table, it would count as an earlier trump and lose to H12
  // on rank.
  trick.played.push_back(card);
}

int TrickWinner(Seat leader, const std::array<Card, 4>& cards, TurnPath path) {
  Trick trick;
  Seat seat = leader;
  for (Card c : cards) {
    PlayIntoTrick(trick, Index(seat), c);
    seat = NextSeat(seat, path);
  }
  return trick.highestPlayer;
}

SuitsHeld SuitsOf(std::span<const Card> hand) {
  SuitsHeld held{};
  for (Card c : hand)
    held[Index(c.suit)] = true;
  return held;
}

PlayVerdict CheckSuit(const SuitsHeld& held, std::optional<Suit> led, bool spadesBroken,
                      Suit suit) {
  if (led) {
    if (suit != *led && held[Index(*led)]) return PlayVerdict::MustFollowSuit;
    return PlayVerdict::Legal;
  }
  if (suit != Suit::Spades || spadesBroken) return PlayVerdict::Legal;
  bool sideSuit =
      held[Index(Suit::Hearts)] || held[Index(Suit::Diamonds)] || held[Index(Suit::Clubs)];
  // A hand of nothing but spades may lead one, so some card is always playable.
  return sideSuit ? PlayVerdict::SpadesNotBroken : PlayVerdict::Legal;
}

PlayVerdict CheckPlay(std::span<const Card> hand, std::optional<Suit> led, bool spadesBroken,
                      Card card) {
  bool inHand = false;
  for (Card c : hand)
    if (c == card) inHand = true;
  if (!inHand) return PlayVerdict::NotInHand;
  return CheckSuit(SuitsOf(hand), led, spadesBroken, card.suit);
}

std::vector<Suit> PlayableSuits(std::span<const Card> hand, std::optional<Suit> led,
                                bool spadesBroken) {
  SuitsHeld held = SuitsOf(hand);
  std::vector<Suit> suits;
  for (Suit suit : {Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades})
    if (CheckSuit(held, led, spadesBroken, suit) == PlayVerdict::Legal) suits.push_back(suit);
  return suits;
}

}  // namespace model
