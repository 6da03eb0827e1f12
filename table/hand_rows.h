#pragma once

#include <vector>

#include "platform/element.h"
#include "platform/tween.h"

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

// The gap between the two rows for cards of a height (before the two-line scale): the lower row
// leaves the upper row's top corners, with their rank and suit, in view.
float TwoLineRowGap(float cardHeight);

// Moves seat A's cards to their two-line places in their container over `seconds` (at once when
// 0), turned and scaled for two lines. The hand's order is its drawing order, so each card of
// the lower row lies over the upper one.
void MoveToTwoLines(plat::TweenManager& tweens, plat::Element* container,
                    const std::vector<plat::Element*>& hand, float seconds);

}  // namespace table
