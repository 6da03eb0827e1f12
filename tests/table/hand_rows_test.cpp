/*
 * Checks how a hand is laid out in two rows, first as bare numbers and then on live cards. The
 * first three tests call TwoLinePlaces alone and look at row, position and twist. The last two
 * build a small scene and let MoveToTwoLines move real elements, then tap them or compare their
 * positions with TwoLinePlaces. In both halves a card is known by its index in the hand.
 */
#include "table/hand_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace {

using table::CardPlace;
using table::TwoLinePlaces;

constexpr float kCard = 150, kWidth = 1100, kGap = 150;

TEST(TwoLineHand, SplitsTheSortedHandSevenAboveAndTheRestBelow) {
  struct Case {
    int count, upper, lower;
  };
  // Eight is the smallest count that opens the lower row; seven or fewer leave it empty, and an
  // empty hand gives no places.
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
  // Counts above eight give both rows at least two cards (9 splits into 7 and 2). A lone card
  // would be both front and back of its row and could not lean both ways.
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
  // With thirteen cards the upper row is 0 to 6, so 3 is its exact middle. The lower row is 7 to
  // 12 and has no middle card; 10 is just right of centre.
  float upperMiddle = places[3].y, lowerMiddle = places[10].y;
  // For a gap of 150 the difference must lie between 120 and 180, with y growing upwards.
  EXPECT_GT(upperMiddle - lowerMiddle, kGap * 0.8f);
  EXPECT_LT(upperMiddle - lowerMiddle, kGap * 1.2f);
}

}  // namespace

namespace {

// Seat A's container with thirteen cards that each count their touches.
struct TwoLineHand {
  // The scene callback fills container and hand through this, and the tests use both as soon as
  // the constructor returns.
  TwoLineHand() {
    engine.RegisterScene("T", [this](plat::Scene& scene) {
      container = scene.Root()->AddChild("PlayerA");
      container->SetLocalPosition({0, -305});
      container->SetSize({1100, 210});
      for (int i = 0; i < 13; ++i) {
        plat::Element* card = container->AddChild("C" + std::to_string(i));
        card->SetSize({150, 210});
        card->SetOnTouch([this, i] { touched.push_back(i); });
        hand.push_back(card);
      }
    });
    engine.LoadScene("T");
  }
  plat::Engine engine;
  plat::Element* container = nullptr;
  std::vector<plat::Element*> hand;
  std::vector<int> touched;
};

TEST(TwoLineHand, EveryCardOfBothRowsCanBeTouched) {
  TwoLineHand t;
  // With a duration of 0 the cards must be in place at once, as no frame is run before the taps.
  table::MoveToTwoLines(t.engine.Tweens(), t.container, t.hand, 0);
  for (int i = 0; i < 13; ++i) {
    SCOPED_TRACE(i);
    plat::Element* card = t.hand[i];
    EXPECT_FLOAT_EQ(card->LocalScale().x, table::kTwoLineCardScale);
    // A point inside the card near its top edge, on its middle line: what a finger touches of
    // an upper-row card that the lower row half covers.
    plat::Affine m = card->WorldMatrix();
    // For a card 210 high this is 84 above its centre, 21 short of the edge; the matrix adds scale
    // and twist.
    plat::Vec2 top = m.Apply({0, card->Size().y * 0.4f});
    // Cleared for each tap, so a size of 1 proves that one card alone took it.
    t.touched.clear();
    t.engine.Tap(top);
    ASSERT_EQ(t.touched.size(), 1u);
    EXPECT_EQ(t.touched[0], i);
  }
}

TEST(TwoLineHand, TheCardsGlideToTheirPlaces) {
  TwoLineHand t;
  table::MoveToTwoLines(t.engine.Tweens(), t.container, t.hand, 0.2f);
  auto places = table::TwoLinePlaces(13, 150, 1100, table::TwoLineRowGap(210));
  EXPECT_FLOAT_EQ(t.hand[12]->LocalPosition().x, 0);
  // Slightly longer than the 0.2 s glide, so every card has arrived.
  t.engine.Advance(0.25);
  for (int i = 0; i < 13; ++i) {
    EXPECT_FLOAT_EQ(t.hand[i]->LocalPosition().x, places[i].x) << i;
    EXPECT_FLOAT_EQ(t.hand[i]->LocalPosition().y, places[i].y) << i;
  }
}

}  // namespace
