#pragma once

#include <vector>

namespace table {

// Seat A's hand in two lines: the first seven cards of the sorted hand in the upper row, the
// rest in the lower one, each row fanned as a single line of its own length is, with larger
// cards. The lower row is drawn over the upper one, so each card keeps a visible strip to touch.
inline constexpr int kFirstRowCards = 7;
// How much larger the cards of a two-line hand are than those of a single line.
inline constexpr float kTwoLineCardScale = 1.25f;

// Where one card of the hand goes in its container: local position, twist (degrees, turned
// clockwise as the single line's are) and its row (0 upper, 1 lower).
struct CardPlace {
  float x = 0;
  float y = 0;
  float twist = 0;
  int row = 0;
};

// The places of a hand of `count` cards whose cards are `cardWidth` wide (before the two-line
// scale) in a container `containerWidth` wide; the rows lie `rowGap` apart, the upper one at
// half the gap above the container's middle.
std::vector<CardPlace> TwoLinePlaces(int count, float cardWidth, float containerWidth,
                                     float rowGap);

}  // namespace table
