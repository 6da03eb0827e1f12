#include "table/hand_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using table::CardPlace;
using table::TwoLinePlaces;

constexpr float kCard = 150, kWidth = 1100, kGap = 150;

TEST(TwoLineHand, SplitsTheSortedHandSevenAboveAndTheRestBelow) {
  struct Case {
    int count, upper, lower;
  };
  for (const Case& c : {Case{13, 7, 6}, Case{8, 7, 1}, Case{7, 7, 0}, Case{3, 3, 0}, Case{1, 1, 0},
                        Case{0, 0, 0}}) {
    SCOPED_TRACE(c.count);
    auto places = TwoLinePlaces(c.count, kCard, kWidth, kGap);
    ASSERT_EQ(static_cast<int>(places.size()), c.count);
    int upper = 0, lower = 0;
    for (int i = 0; i < c.count; ++i) {
      // Hand order is kept: the upper row holds the first cards.
      EXPECT_EQ(places[i].row, i < 7 ? 0 : 1) << i;
      (places[i].row == 0 ? upper : lower)++;
    }
    EXPECT_EQ(upper, c.upper);
    EXPECT_EQ(lower, c.lower);
  }
}

TEST(TwoLineHand, EachRowIsAFanOfItsOwnRunningLeftToRightAndCentred) {
  for (int count : {13, 11, 9}) {
    SCOPED_TRACE(count);
    auto places = TwoLinePlaces(count, kCard, kWidth, kGap);
    for (int row = 0; row < 2; ++row) {
      std::vector<CardPlace> r;
      for (const auto& p : places)
        if (p.row == row) r.push_back(p);
      ASSERT_FALSE(r.empty());
      for (std::size_t i = 1; i < r.size(); ++i) {
        EXPECT_GT(r[i].x, r[i - 1].x);
        EXPECT_GT(r[i].twist, r[i - 1].twist);
      }
      // Centred: the outer cards mirror each other's places and lean outwards.
      EXPECT_NEAR(r.front().x, -r.back().x, 1e-3);
      EXPECT_LT(r.front().twist, 0);
      EXPECT_GT(r.back().twist, 0);
      // Every card stays within the container.
      for (const auto& p : r)
        EXPECT_LE(std::fabs(p.x) + kCard * table::kTwoLineCardScale / 2, kWidth / 2 + 1);
    }
  }
}

TEST(TwoLineHand, TheUpperRowLiesAboveTheLowerByAboutTheGap) {
  auto places = TwoLinePlaces(13, kCard, kWidth, kGap);
  float upperMiddle = places[3].y, lowerMiddle = places[10].y;
  EXPECT_GT(upperMiddle - lowerMiddle, kGap * 0.8f);
  EXPECT_LT(upperMiddle - lowerMiddle, kGap * 1.2f);
}

}  // namespace
