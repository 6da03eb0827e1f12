/*
 * Lays out seat A's hand as two fanned rows and puts the card elements there. MoveToTwoLines
 * measures the first card, has TwoLinePlaces compute one place per card in hand order, and applies
 * the places by index. Sizes are passed in unscaled, since the two-line scale is applied inside
 * the calculations.
 */
#include "table/hand_rows.h"

#include <algorithm>

#include "table/fan_layout.h"

namespace table {

std::vector<CardPlace> TwoLinePlaces(int count, float cardWidth, float containerWidth,
                                     float rowGap) {
  std::vector<CardPlace> places;
  if (count <= 0) return places;
  places.reserve(static_cast<std::size_t>(count));
  float width = cardWidth * kTwoLineCardScale;
  // Thirteen cards split into 7 and 6. Five give 5 and 0: the empty row is skipped and the other
  // keeps its upper position.
  int rows[2] = {std::min(count, kFirstRowCards), std::max(0, count - kFirstRowCards)};
  for (int row = 0; row < 2; ++row) {
    int n = rows[row];
    if (n == 0) continue;
    // A row of seven is fanned as seven cards are in one line: by the card width, not spread
    // over the whole container as a long line is.
    std::vector<float> gaps = FanGaps(n, PlayerGapStep(n, width, containerWidth));
    std::vector<float> twists = FanTwists(n);
    std::vector<float> heights = FanHeights(twists, n);
    float base = row == 0 ? rowGap * 0.5f : -rowGap * 0.5f;
    for (int i = 0; i < n; ++i)
      places.push_back({gaps[static_cast<std::size_t>(i)],
                        base - heights[static_cast<std::size_t>(i)] * 0.5f,
                        twists[static_cast<std::size_t>(i)], row});
  }
  return places;
}

float TwoLineRowGap(float cardHeight) {
  return cardHeight * kTwoLineCardScale * 0.42f;
}

void MoveToTwoLines(plat::TweenManager& tweens, plat::Element* container,
                    const std::vector<plat::Element*>& hand, float seconds) {
  if (!container || hand.empty()) return;
  plat::Vec2 card = hand.front()->Size();
  auto places = TwoLinePlaces(static_cast<int>(hand.size()), card.x, container->Size().x,
                              TwoLineRowGap(card.y));
  for (std::size_t i = 0; i < hand.size(); ++i) {
    plat::Element* e = hand[i];
    if (e->Parent() != container) e->SetParent(container, true);
    // Each card goes to the end in turn, so the siblings finish in hand order whatever order they
    // had before.
    e->SetAsLastSibling();
    e->SetLocalRotation(-places[i].twist);
    e->SetLocalScale(kTwoLineCardScale);
    plat::Vec2 to{places[i].x, places[i].y};
    if (seconds <= 0)
      e->SetLocalPosition(to);
    else
      tweens.MoveLocal(e, to, seconds);
  }
}

}  // namespace table
