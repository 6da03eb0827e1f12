/*
 * Works out trick play and hand layout from plain values, with no engine or shared state.
 * PlayIntoTrick asks TakesLead about a card before adding it, and TrickWinner repeats this for
 * four cards while NextSeat walks the seats. The fan functions give one number per card, with the
 * heights computed from the twists.
 */
#include "table/rules.h"

#include <cmath>

namespace table {

// The two digits are read unchecked, so a code needs the leading zero that MakeCode adds. A code
// under three characters gives 0, which never beats `highest`.
int RankOf(std::string_view code) {
  if (code.size() < 3) return 0;
  return (code[1] - '0') * 10 + (code[2] - '0');
}

std::string MakeCode(char suit, int rank) {
  std::string code(1, suit);
  if (rank < 10) code += '0';
  code += std::to_string(rank);
  return code;
}

int NextSeat(int seat, std::string_view turnPath) {
  static constexpr int kClock[4] = {0, 3, 2, 1};
  static constexpr int kAnticlock[4] = {0, 1, 2, 3};
  const int* order = turnPath == "clock" ? kClock : kAnticlock;
  if (seat == order[3]) return order[0];
  for (int i = 0; i < 3; ++i)
    if (order[i] == seat) return order[i + 1];
  // A seat outside the order list is left where it is, as no entry matches it.
  return seat;
}

bool TrickTrumped(char chosenSuit, const std::vector<std::string>& played) {
  if (chosenSuit == 'S') return false;
  for (const auto& c : played)
    if (SuitOf(c) == 'S') return true;
  return false;
}

// After a lead of H10, S02 wins because nothing has trumped yet. H13 then fails, and S05 wins by 5
// > 2, as `highest` now holds a spade's rank. Were S02 already in `played`, it would be compared
// with 10 and lose.
bool TakesLead(const TrickState& trick, std::string_view code) {
  char s = SuitOf(code);
  int r = RankOf(code);
  bool trumped = TrickTrumped(trick.chosenSuit, trick.played);
  if (s == trick.chosenSuit) {
    if (trick.chosenSuit != 'S' && trumped) return false;
    return r > trick.highest;
  }
  if (s != 'S') return false;
  if (!trumped) return true;
  return r > trick.highest;
}

void PlayIntoTrick(TrickState& trick, int seat, std::string_view code) {
  // The suit must be set first: with '\0' still there, a heart lead would match no suit and not be
  // recorded.
  if (trick.chosenSuit == '\0') trick.chosenSuit = SuitOf(code);
  if (TakesLead(trick, code)) {
    trick.highest = RankOf(code);
    trick.highestPlayer = seat;
  }
  trick.played.emplace_back(code);
}

int TrickWinner(int leader, const std::array<std::string, 4>& cards, std::string_view turnPath) {
  TrickState trick;
  int seat = leader;
  for (const auto& c : cards) {
    PlayIntoTrick(trick, seat, c);
    seat = NextSeat(seat, turnPath);
  }
  return trick.highestPlayer;
}

std::string PlayableSuits(const std::vector<std::string>& hand, int playCount, char chosenSuit,
                          bool spadesBroken) {
  auto holds = [&](char suit) {
    for (const auto& c : hand)
      if (SuitOf(c) == suit) return true;
    return false;
  };
  if (playCount == 0) {
    if (spadesBroken) return "HDCS";
    if (holds('H') || holds('D') || holds('C')) return "HDC";
    return "HDCS";
  }
  if (holds(chosenSuit)) return std::string(1, chosenSuit);
  return "HDCS";
}

std::vector<float> FanGaps(int n, float step) {
  std::vector<float> gaps;
  if (n <= 0) return gaps;
  gaps.reserve(n);
  float x = n == 1 ? 0.0f : -0.5f * static_cast<float>(n - 1) * step;
  for (int i = 0; i < n; ++i) {
    gaps.push_back(x);
    x += step;
  }
  return gaps;
}

float PlayerGapStep(int n, float cardWidth, float containerWidth) {
  if (n < 8) return cardWidth / 1.6f;
  return containerWidth / (static_cast<float>(n) + 2.0f);
}

float BotGapStep(int n, float cardWidth) {
  if (n > 10) return cardWidth / 3.5f;
  if (n > 6) return cardWidth / 3.0f;
  return cardWidth * 0.5f;
}

std::vector<float> FanTwists(int n) {
  std::vector<float> twists;
  if (n <= 0) return twists;
  twists.reserve(n);
  float fn = static_cast<float>(n);
  // For 13 cards the twists start at -10 and rise by 20 / 12.1. The 0.1 keeps the divisor above
  // zero for a single card.
  float a = fn - 13.0f + 20.0f;
  float t = n == 1 ? 0.0f : -0.5f * a;
  for (int i = 0; i < n; ++i) {
    twists.push_back(t);
    t += a / (fn + 0.1f - 1.0f);
  }
  return twists;
}

std::vector<float> FanHeights(const std::vector<float>& twists, int seatAHandSize) {
  int m = static_cast<int>(twists.size());
  // A hand of 13 gives 0; a hand of 7 gives 15, so its end cards get a base of 65.
  float k = static_cast<float>(13 - seatAHandSize) * 2.5f;
  std::vector<float> heights;
  heights.reserve(m);
  for (int i = 0; i < m; ++i) {
    float base = 0;
    if (i == 0 || i == m - 1)
      base = 80 - k;
    else if (i == 1 || i == m - 2)
      base = 50 - k;
    else if (i == 2 || i == m - 3)
      base = 25 - k;
    else if (i == 3 || i == m - 4)
      base = 10 - k;
    heights.push_back(static_cast<float>(i + 3) * 0.318f * std::fabs(twists[i]) + base);
  }
  return heights;
}

}  // namespace table
