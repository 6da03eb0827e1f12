#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "table/dealer.h"

namespace table {
namespace {

int Count(const std::vector<std::string>& hand, auto pred) {
  return static_cast<int>(std::count_if(hand.begin(), hand.end(), pred));
}

TEST(Deal, EveryDealUsesAllCardsOnce) {
  plat::Random rng(11);
  Dealer dealer;
  for (int deal = 0; deal < 30; ++deal) {
    dealer.DealCards(rng);
    std::set<std::string> all;
    for (const auto& h : dealer.hands) {
      EXPECT_EQ(h.size(), 13u);
      all.insert(h.begin(), h.end());
    }
    EXPECT_EQ(all.size(), 52u);
    EXPECT_TRUE(dealer.deck.empty());
  }
}

TEST(Deal, SeatACyclesTwoDifferentPresetsThenAPlainDeal) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    plat::Random rng(seed);
    Dealer dealer;
    dealer.DealCards(rng);
    int first = dealer.chosenPick;
    dealer.DealCards(rng);
    int second = dealer.chosenPick;
    dealer.DealCards(rng);
    EXPECT_GE(first, 1);
    EXPECT_LE(first, 4);
    EXPECT_GE(second, 1);
    EXPECT_LE(second, 4);
    EXPECT_NE(first, second);
    EXPECT_EQ(dealer.chosenPick, 5);
    EXPECT_TRUE(dealer.pickList.empty());
    dealer.DealCards(rng);
    EXPECT_GE(dealer.chosenPick, 1);
    EXPECT_LE(dealer.chosenPick, 4) << "the fourth deal starts a new cycle";
  }
}

TEST(Deal, PresetsGuaranteeTheirShapes) {
  auto spades = [](const std::string& c) { return c[0] == 'S'; };
  auto sideAce = [](const std::string& c) { return c[0] != 'S' && c.substr(1) == "13"; };
  auto sideFace = [](const std::string& c) {
    return c[0] != 'S' && (c.substr(1) == "10" || c.substr(1) == "11" || c.substr(1) == "12");
  };
  int seen[6] = {};
  plat::Random rng(5);
  Dealer dealer;
  for (int deal = 0; deal < 300; ++deal) {
    dealer.DealCards(rng);
    const auto& a = dealer.hands[0];
    seen[dealer.chosenPick] += 1;
    switch (dealer.chosenPick) {
      case 1:
        EXPECT_GE(Count(a, spades), 5);
        EXPECT_GE(Count(a, sideAce), 1);
        EXPECT_GE(Count(a, sideFace), 2);
        break;
      case 2:
        EXPECT_GE(Count(a, sideAce), 2);
        EXPECT_GE(Count(a, sideFace), 3);
        break;
      case 3:
      case 4:
        EXPECT_GE(Count(a, spades), 1);
        EXPECT_GE(Count(a, sideAce), 1);
        EXPECT_GE(Count(a, sideFace), 1);
        break;
    }
  }
  for (int p = 1; p <= 5; ++p) EXPECT_GT(seen[p], 0) << "preset " << p;
}

TEST(Deal, BotsTakeTheShuffledRestInOrder) {
  // Replaying the shuffle and seat A's picks from the same seed gives the bots' hands: B the
  // first 13 codes left, C the next, D the last.
  plat::Random rng(21), replay(21);
  Dealer dealer, mirror;
  dealer.DealCards(rng);
  mirror.deck = GenerateDeck();
  Shuffle(mirror.deck, replay);
  mirror.DealPlayerCards(replay);
  ASSERT_EQ(mirror.deck.size(), 39u);
  for (int seat = 1; seat < 4; ++seat)
    EXPECT_EQ(dealer.hands[seat], std::vector<std::string>(mirror.deck.begin() + (seat - 1) * 13,
                                                           mirror.deck.begin() + seat * 13));
}

TEST(Deal, TheDeckIsGeneratedSuitBySuit) {
  auto deck = GenerateDeck();
  ASSERT_EQ(deck.size(), 52u);
  EXPECT_EQ(deck[0], "C01");
  EXPECT_EQ(deck[12], "C13");
  EXPECT_EQ(deck[13], "D01");
  EXPECT_EQ(deck[51], "S13");
}

}  // namespace
}  // namespace table
