#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace table {

// The suit letter of a card code ("S07" -> 'S').
inline char SuitOf(std::string_view code) {
  return code.empty() ? '\0' : code[0];
}
// The rank value 1..13 of a card code ("S07" -> 7, "H13" -> 13, the ace).
int RankOf(std::string_view code);
// Builds a card code from a suit letter and a rank value 1..13 ('S', 7 -> "S07").
std::string MakeCode(char suit, int rank);

// The seat that plays after `seat` along a turn path; any path other than "clock" runs
// A -> B -> C -> D.
int NextSeat(int seat, std::string_view turnPath);

// The bookkeeping of the trick in play, as the table keeps it card by card.
struct TrickState {
  char chosenSuit = '\0';           // suit of the lead, '\0' before the lead
  int highest = 0;                  // rank of the card that wins so far, 0 before the lead
  int highestPlayer = -1;           // seat of that card
  std::vector<std::string> played;  // the cards already on the table, in order
};

// Whether a spade has trumped a trick led with another suit (the cards in `played` only).
bool TrickTrumped(char chosenSuit, const std::vector<std::string>& played);

// Whether a card played now takes the lead of the trick, judged before it joins the trick.
// Used both for the winner's record and for shading: the winning card is the one in full colour.
bool TakesLead(const TrickState& trick, std::string_view code);

// Adds a card played by a seat to the trick: the lead sets the suit, a card that takes the lead
// is recorded as the winner.
void PlayIntoTrick(TrickState& trick, int seat, std::string_view code);

// The winner of a complete trick of four cards played in order from `leader` along a turn path.
int TrickWinner(int leader, const std::array<std::string, 4>& cards, std::string_view turnPath);

// The suits seat A may play now, in the order H, D, C, S. `hand` holds seat A's card codes.
std::string PlayableSuits(const std::vector<std::string>& hand, int playCount, char chosenSuit,
                          bool spadesBroken);

// Hand layout arithmetic: horizontal offsets of a fan of n cards spaced `step` apart, centred.
std::vector<float> FanGaps(int n, float step);
// The horizontal spacing of seat A's fan of n cards.
float PlayerGapStep(int n, float cardWidth, float containerWidth);
// The horizontal spacing of a bot's fan of n cards.
float BotGapStep(int n, float cardWidth);
// The twist in degrees of each card of a fan of n cards.
std::vector<float> FanTwists(int n);
// The lift of each card of a fan, from its twists and the number of cards in seat A's hand.
std::vector<float> FanHeights(const std::vector<float>& twists, int seatAHandSize);

}  // namespace table
