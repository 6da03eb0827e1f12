#pragma once

#include <vector>

namespace table {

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
