#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/card.h"
#include "model/game_options.h"
#include "platform/random.h"

namespace bots {

// Suit indices of the four suits, for the bots' tables indexed by suit.
inline constexpr int Clubs = model::Index(model::Suit::Clubs);
inline constexpr int Diamonds = model::Index(model::Suit::Diamonds);
inline constexpr int Hearts = model::Index(model::Suit::Hearts);
inline constexpr int Spades = model::Index(model::Suit::Spades);

// Everything a bot looks at when it chooses a card, copied from the table state. Any seat can be
// the acting one: seats B, C and D in a game, and seat A when a program plays it as a bot whose
// partner is seat C. The partner is always the seat across the table; in a solo game the
// partner rules are switched off by `gameMode`, but their draws are still made, as at the table.
// The local player's side plays better than the other: seat C, and seat A when the program plays
// it, see the partner and watch nils without a draw, and play a high top card whatever the draw;
// seats B and D judge by difficulty.
struct BotPlayInput {
  // The acting seat 0..3 (A..D).
  int seat = 1;
  // The seat's card codes in the order of its hand list; a random pick is an index into it.
  std::vector<std::string> hand;
  // The codes of the cards already in the current trick, in the order played (empty to lead).
  std::vector<std::string> trick;
  // The rank value 1..13 of the card that currently wins the trick; 0 before the lead.
  int highest = 0;
  // The seat 0..3 that played the winning card; -1 before the lead.
  int highestPlayer = -1;
  // Whether a spade has been played in this round.
  bool spadesBroken = false;
  // The codes of every card of the tricks completed earlier in the round.
  std::vector<std::string> thrownCardRecords;
  // Each seat's bid, by seat index; 0 is a nil bid.
  std::array<int, 4> bids{1, 1, 1, 1};
  // Each seat's tricks taken so far this round, by seat index.
  std::array<int, 4> points{};
  // Partner game or every seat for itself.
  model::GameMode gameMode = model::GameMode::Team;
  // The bots' difficulty.
  model::Difficulty gameDiff = model::Difficulty::Competative;
};

// True for the seats of the local player's side (A and C): see the comment above.
inline bool SeesWithoutDraws(const BotPlayInput& input) {
  return input.seat == 0 || input.seat == 2;
}

// Adds a card to the trick of `input` and updates `highest` and `highestPlayer` by the follow
// rules: a card of the led suit wins when higher and the trick is not trumped, the first spade on
// another suit always takes the lead, a later spade when higher, a discard never wins.
void AddTrickCard(BotPlayInput& input, const std::string& code, int seat);

// The cards of one suit in the bot's hand, lowest rank first, with their places in the hand.
struct SuitList {
  int count = 0;
  std::array<std::uint8_t, 13> rank{};
  std::array<std::uint8_t, 13> handIndex{};
  bool empty() const { return count == 0; }
};

// The working data of one decision: the acting bot's hand split by suit, the ranks not yet seen
// in completed tricks, and the trick on the table read from the input.
struct BotView {
  const BotPlayInput* input = nullptr;
  // The bot's cards of each suit, indexed by `Suit`.
  std::array<SuitList, 4> suits;
  // For each suit a mask of the ranks (bit r for rank r) not found in `thrownCardRecords`.
  std::array<std::uint16_t, 4> unseen{};
  // The led suit, or -1 when the bot leads.
  int chosenSuit = -1;
  // The number of cards already on the table.
  int n = 0;
  // Whether a spade lies on a trick led with another suit.
  bool trumped = false;
};

// The place of a card in the bot's hand, or -1 for none.
using HandIndex = int;

// Builds the working data for `input` (which must outlive it) with the hand split by suit and the
// trick read; the unseen ranks are left full until `DivideThrownCards`.
BotView DivideSuitsForBot(const BotPlayInput& input);

// Fills the unseen ranks of `view` from the records of the completed tricks.
void DivideThrownCards(BotView& view);

// True when the trick is trumped: it was led with a side suit and holds a spade.
bool SpadesTurnResult(const BotPlayInput& input);

// True when `card` is the highest of its suit that can still be out and, for a side suit, at
// least four cards of the suit are unseen outside the bot's hand.
bool HighCardCheck(const BotView& view, model::Card card);

// True in "competative"; in "relax" true when a draw in [0, 100) is below `chosenChance`.
bool CheckGameDiff(const BotView& view, int chosenChance, plat::Random& random);

// True when the bot's partner is winning the trick (seat C always sees it; the others by
// difficulty).
bool CheckPartnership(const BotView& view, plat::Random& random);

// True when the bot's partner did not bid nil.
bool CheckPartnerNil(const BotView& view);

// True when an opponent with an intact nil is winning the trick (seat C always looks; the others
// by difficulty).
bool CheckOpponentNil(const BotView& view, plat::Random& random);

// Last to play: true when the bot should leave the trick alone.
bool CheckPartnerAction(const BotView& view, plat::Random& random);

// Third to play: true when the bot should leave the trick to its partner's jack or better.
bool CheckPartnerActionB(const BotView& view, plat::Random& random);

// The lowest side-suit card (ties to hearts, clubs, diamonds), else the lowest spade.
HandIndex PickSuitableLowest(const BotView& view);

// The cheapest card of the led suit that beats `highest`, else the lowest of that suit.
HandIndex LastPlayPick(const BotView& view);

// The cheapest spade that beats `highest`, else the lowest spade.
HandIndex LastPlayPickSpades(const BotView& view);

// The highest card of `suit` below `highest`, else the lowest of that suit. The bot only ever
// passes one of its own suit lists, so the list is named by its suit.
HandIndex PickHighestLow(const BotView& view, int suit);

// The highest side-suit card (ties to diamonds, hearts, clubs), else the lowest spade. The bot
// only ever starts it from an empty list, so it takes none.
HandIndex PickHighestLeft(const BotView& view);

// True when the lowest card of `suit` is below `highest`.
bool SpadesControlNil(const BotView& view, int suit);

// The card of a nil bidder that follows the led suit `chosenType` and stays under the trick.
HandIndex PickChosenLowestNil(const BotView& view, int chosenType);

// Normal play of a bot that did not bid nil; draws as the table does, so a seed replays a game.
std::string BotCardPickingLogic(const BotPlayInput& input, plat::Random& random);

// Play of a bot that bid nil; it makes no draw.
std::string BotPlayNil(const BotPlayInput& input);

// The card the acting seat plays: nil play when its bid is 0, otherwise normal play. Returns ""
// only for an empty hand.
std::string ChooseBotCard(const BotPlayInput& input, plat::Random& random);

// True when `code` is in the hand of `input` and may be played now: a card of the led suit when
// the hand holds one, and on the lead a spade only once spades are broken or the hand holds
// nothing else.
bool IsLegalPlay(const BotPlayInput& input, const std::string& code);

}  // namespace bots
