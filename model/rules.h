#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/card.h"
#include "model/seat.h"

// The one rule set of the table: which cards may be played and why not, whether a trick is
// trumped, which card takes the lead and who wins. Seat A's touch, the bots and the headless
// player all ask these functions.
namespace model {

// The trick in play as the rules see it.
struct Trick {
  std::optional<Suit> led;   // the suit of the lead; nothing before the lead
  int highest = 0;           // the rank value of the card that wins so far, 0 before the lead
  int highestPlayer = -1;    // the seat index of that card, -1 before the lead
  std::vector<Card> played;  // the cards already on the table, in the order played
};

// Whether a spade has trumped a trick led with another suit.
bool TrickTrumped(std::optional<Suit> led, std::span<const Card> played);

// Whether `card` played now takes the lead of `trick`, judged before it joins the trick; the led
// suit must already be set, to the card's own suit when it leads. The card that takes the lead is
// the one shown in full colour.
bool TakesLead(const Trick& trick, Card card);

// Adds a card played by a seat to the trick: the lead sets the suit, a card that takes the lead is
// recorded as the winner.
void PlayIntoTrick(Trick& trick, int seat, Card card);

// The seat index that wins a complete trick of four cards played in order from `leader` along a
// turn path.
int TrickWinner(Seat leader, const std::array<Card, 4>& cards, TurnPath path);

// Why a card may or may not be played now.
enum class PlayVerdict {
  Legal,
  NotInHand,        // the card is not in the seat's hand
  MustFollowSuit,   // the hand holds a card of the led suit and this is another suit
  SpadesNotBroken,  // a spade on the lead before spades are broken, with other suits in hand
};

// The suits held by a hand, indexed by suit.
using SuitsHeld = std::array<bool, 4>;
SuitsHeld SuitsOf(std::span<const Card> hand);

// Whether a card of `suit` may be played from a hand holding `held`, on a trick led with `led`
// (nothing on the lead), with or without spades broken.
PlayVerdict CheckSuit(const SuitsHeld& held, std::optional<Suit> led, bool spadesBroken, Suit suit);

// Whether `card` may be played from `hand` now, and the reason when it may not.
PlayVerdict CheckPlay(std::span<const Card> hand, std::optional<Suit> led, bool spadesBroken,
                      Card card);

// The suits that may be played from `hand` now, in the order hearts, diamonds, clubs, spades in
// which seat A's playable cards are lit.
std::vector<Suit> PlayableSuits(std::span<const Card> hand, std::optional<Suit> led,
                                bool spadesBroken);

}  // namespace model
