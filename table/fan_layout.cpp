/*
 * Computes the spacing, tilt and lift of a hand of cards from its size alone or with the given
 * widths, keeping no state; FanHeights builds on the result of FanTwists.
 */
#include "table/fan_layout.h"

#include <cmath>

namespace table {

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
  // For 13 cards the spread is 20, so twists start at -10 and grow by 20 / 12.1, about 1.65. The
  // added 0.1 keeps the divisor above zero for one card.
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
  // Each card missing from seat A's 13 lowers the bases by 2.5: with 10 left, the outermost base
  // is 80 - 7.5 = 72.5.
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
