/*
 * Checks how a bot values its hand and turns that value into a bid, and which bids a player may
 * make. Hands are written as card codes and turned into cards; the raw value is tested by itself
 * first, then the full estimate with its seat and random draws. The table tests script the draws,
 * so each branch can be reached on purpose and the rule that decided the bid is compared as well
 * as the bid. Two further tests use a seeded generator to check the share of nil bids and the
 * range of bids over many deals.
 */
#include "bidding/bid_estimate.h"

#include <gtest/gtest.h>

#include "model/card.h"
#include "tests/bots/draws.h"

namespace {

using bidding::BidEstimateInput;
using bidding::BidRule;
using bots_test::Draw;
using model::ParseCards;

// The cards of a hand written as codes separated by spaces.
std::vector<model::Card> Hand(const char* codes) {
  return model::CardsOfCodes(ParseCards(codes));
}

// Pairs a hand with its value before any seat or draw changes it. The value may be negative, which
// the estimate treats as a weak hand.
struct RawCase {
  const char* hand;
  int raw;
};

// The expected values fit one sum: count the spades and the side kings and aces, then take off 2,
// or 1 with four or more spades. Rank 12 is the king and 13 the ace. Four spades with six side
// kings and aces give 4 + 6 - 1 = 9, and an empty hand gives -2.
TEST(CalculationOfBotDeck, CountsSpadesAndSideKingsAndAces) {
  const RawCase cases[] = {
      {"C01 C02 C03 C04 C05 D01 D02 D03 D04 H01 H02 H03 H04", -2},  // Nothing counts.
      {"S01 S02 S03 C04 C05 D01 D02 D03 D04 H01 H02 H03 H04", 1},   // Three spades.
      {"S01 S02 S03 S04 C05 D01 D02 D03 D04 H01 H02 H03 H04", 3},   // Four spades: less 1 only.
      {"C12 D13 C03 C04 C05 D01 D02 D03 D04 H01 H02 H03 H04", 0},   // Side king and ace.
      {"C11 D11 H11 H10 C05 D01 D02 D03 D04 H01 H02 H03 H04", -2},  // Jacks and tens do not.
      {"S12 S13 C03 C04 C05 D01 D02 D03 D04 H01 H02 H03 H04", 0},   // High spades count once.
      {"S01 S02 S03 H12 D13 C12 C01 D01 D02 D03 H02 H03 H04", 4},
      {"S01 S02 S03 S04 H12 H13 D12 D13 C12 C13 C01 D01 H02", 9},
      {"S01 S02 S03 S04 S05 S06 S07 S08 S09 S10 S11 S12 S13", 12},
      {"", -2},
  };
  for (const RawCase& c : cases) {
    EXPECT_EQ(bidding::CalculationOfBotDeck(Hand(c.hand)), c.raw) << c.hand;
  }
}

// One row of the estimate table. The first two numbers of a draw are the range asked for, with the
// upper end left out, and the last two bound where it lands. The rule is stated too because
// different branches can give the same bid.
struct BidCase {
  const char* name = "";
  int seat = 0;
  const char* hand = "";
  std::vector<Draw> draws = {};  // The draws the estimate must make, and where they land.
  int bid = 0;
  BidRule rule = BidRule::RawValue;
};

// Has no spade and no side king or ace, so its raw value is -2 and its bid is left to a draw.
constexpr const char* kWeak = "C01 C02 C03 C04 C05 D01 D02 D03 D04 H01 H02 H03 H04";
// Four spades count 4 - 1 = 3, and the king and ace of hearts make 5, the lowest value in these
// rows that is reduced.
constexpr const char* kRawFive = "S01 S02 S03 S04 H12 H13 C05 D01 D02 D03 H02 H03 H04";
// Raw value 13 - 1 = 12, the strongest case, used to show the highest bids after each kind of
// reduction.
constexpr const char* kAllSpades = "S01 S02 S03 S04 S05 S06 S07 S08 S09 S10 S11 S12 S13";

// For a raw value of 0 or less, the king or ace of spades or a side ace bids 1 without a draw.
// Otherwise a draw from 0 to 99 decides: up to 54 is nil, from 55 it is 1. Values 1, 3 and 4 are
// bid as they are. From 5 on, seats 1 and 3 take off 1, while seats 0 and 2 take off a drawn 1 or
// 2. A seat outside 0 to 3 bids 1 whatever the hand.
TEST(BiddingPredictionAlgorithm, EveryBranchWithItsDraws) {
  const BidCase cases[] = {
      {.name = "weak hand, draw 0 bids nil",
       .seat = 1,
       .hand = kWeak,
       .draws = {{0, 100, 0, 0}},
       .bid = 0,
       .rule = BidRule::DrawnNil},
      {.name = "weak hand, draw 54 bids nil",
       .seat = 3,
       .hand = kWeak,
       .draws = {{0, 100, 54, 54}},
       .bid = 0,
       .rule = BidRule::DrawnNil},
      {.name = "weak hand, draw 55 bids one",
       .seat = 2,
       .hand = kWeak,
       .draws = {{0, 100, 55, 55}},
       .bid = 1,
       .rule = BidRule::DrawnOne},
      {.name = "weak hand, draw 99 bids one",
       .seat = 0,
       .hand = kWeak,
       .draws = {{0, 100, 99, 99}},
       .bid = 1,
       .rule = BidRule::DrawnOne},
      {.name = "raw 0 with the ace of spades",
       .seat = 1,
       .hand = "S13 S02 C03 C04 C05 D01 D02 D03 D04 H01 H02 H03 H04",
       .draws = {},
       .bid = 1,
       .rule = BidRule::HighCardBidsOne},
      {.name = "raw 0 with a side ace",
       .seat = 2,
       .hand = "H13 C12 C03 C04 C05 D01 D02 D03 D04 H01 H02 H03 H05",
       .draws = {},
       .bid = 1,
       .rule = BidRule::HighCardBidsOne},
      {.name = "raw -1 with the king of spades",
       .seat = 3,
       .hand = "S12 C01 C03 C04 C05 D01 D02 D03 D04 H01 H02 H03 H05",
       .draws = {},
       .bid = 1,
       .rule = BidRule::HighCardBidsOne},
      {.name = "raw -1 with a side king only may go nil",
       .seat = 1,
       .hand = "H12 C01 C03 C04 C05 D01 D02 D03 D04 H01 H02 H03 H05",
       .draws = {{0, 100, 0, 54}},
       .bid = 0,
       .rule = BidRule::DrawnNil},
      {.name = "three spades bid 1",
       .seat = 1,
       .hand = "S01 S02 S03 C04 C05 D01 D02 D03 D04 H01 H02 H03 H04",
       .draws = {},
       .bid = 1,
       .rule = BidRule::RawValue},
      {.name = "four spades bid 3",
       .seat = 2,
       .hand = "S01 S02 S03 S04 C05 D01 D02 D03 D04 H01 H02 H03 H05",
       .draws = {},
       .bid = 3,
       .rule = BidRule::RawValue},
      {.name = "raw 4 at seat A",
       .seat = 0,
       .hand = "S01 S02 S03 H12 D13 C12 C01 D01 D02 D03 H02 H03 H04",
       .draws = {},
       .bid = 4,
       .rule = BidRule::RawValue},
      {.name = "raw 5 at seat B",
       .seat = 1,
       .hand = kRawFive,
       .draws = {},
       .bid = 4,
       .rule = BidRule::ReducedByOne},
      {.name = "raw 5 at seat D",
       .seat = 3,
       .hand = kRawFive,
       .draws = {},
       .bid = 4,
       .rule = BidRule::ReducedByOne},
      {.name = "raw 5 at seat C, drawn 1",
       .seat = 2,
       .hand = kRawFive,
       .draws = {{1, 3, 1, 1}},
       .bid = 4,
       .rule = BidRule::ReducedByDraw},
      {.name = "raw 5 at seat C, drawn 2",
       .seat = 2,
       .hand = kRawFive,
       .draws = {{1, 3, 2, 2}},
       .bid = 3,
       .rule = BidRule::ReducedByDraw},
      {.name = "raw 5 hint for seat A, drawn 2",
       .seat = 0,
       .hand = kRawFive,
       .draws = {{1, 3, 2, 2}},
       .bid = 3,
       .rule = BidRule::ReducedByDraw},
      {.name = "thirteen spades at seat B",
       .seat = 1,
       .hand = kAllSpades,
       .draws = {},
       .bid = 11,
       .rule = BidRule::ReducedByOne},
      {.name = "thirteen spades at seat C, drawn 2",
       .seat = 2,
       .hand = kAllSpades,
       .draws = {{1, 3, 2, 2}},
       .bid = 10,
       .rule = BidRule::ReducedByDraw},
      {.name = "not a seat",
       .seat = 4,
       .hand = kWeak,
       .draws = {},
       .bid = 1,
       .rule = BidRule::SeatOutOfRange},
      {.name = "negative seat",
       .seat = -1,
       .hand = kAllSpades,
       .draws = {},
       .bid = 1,
       .rule = BidRule::SeatOutOfRange},
  };
  for (const BidCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Runs each row with its draws at the low and the high end of their landing range. A row with
    // the range 0 to 54 must therefore give the same bid at both limits.
    for (bots_test::DrawEnd end : bots_test::kBothEnds) {
      SCOPED_TRACE(bots_test::ToString(end));
      plat::ScriptedRandom random = bots_test::Scripted(c.draws, end);
      bidding::BidEstimate estimate =
          bidding::EstimateBid(BidEstimateInput{Hand(c.hand), c.seat}, random);
      EXPECT_EQ(estimate.bid, c.bid) << model::HandToString(ParseCards(c.hand));
      EXPECT_EQ(estimate.rule, c.rule);
      // Ties the row to the draws it lists. Rows with an empty list stand for branches that hand
      // and seat decide alone, so a needless draw there matters as well.
      EXPECT_TRUE(random.Finished()) << random.Fault();
    }
  }
}

TEST(BiddingPredictionAlgorithm, WeakHandGoesNilAboutFiftyFivePercent) {
  int nils = 0;
  const int rounds = 4000;
  // Each round has its own fixed seed, so the count is the same on every run.
  for (int seed = 1; seed <= rounds; ++seed) {
    plat::Random random(static_cast<std::uint64_t>(seed));
    int bid = bidding::BiddingPredictionAlgorithm(BidEstimateInput{Hand(kWeak), 1}, random);
    ASSERT_TRUE(bid == 0 || bid == 1);
    nils += bid == 0;
  }
  // With 4000 rounds the share has a standard deviation of about 0.008, so 0.03 leaves nearly four
  // of them on each side while still noticing a changed threshold.
  EXPECT_NEAR(static_cast<double>(nils) / rounds, 0.55, 0.03);
}

TEST(BiddingPredictionAlgorithm, StaysWithinNilToEleven) {
  // Random hands over many seeds: the estimate is never negative nor above 11.
  std::vector<std::string> deck;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank)
      deck.push_back(
          model::CodeOf({static_cast<model::Suit>(suit), static_cast<model::Rank>(rank)}));
  }
  // One generator with a fixed seed serves both the shuffles and the estimates, so a failing hand
  // comes up again on the next run.
  plat::Random random(7);
  for (int round = 0; round < 2000; ++round) {
    // Swaps a random card among the first n into place n - 1, then shrinks n, so every card can
    // end up anywhere. It needs Range to leave out its upper end: with n = 52 the index must stop
    // at 51. The deck is not put back in order between rounds.
    for (int n = 52; n > 1; --n)
      std::swap(deck[random.Range(0, n)], deck[n - 1]);
    for (int seat = 0; seat < 4; ++seat) {
      // Seats take neighbouring runs of 13 cards, seat 2 those from 26 to 38, so the four hands
      // share no card.
      std::vector<std::string> hand(deck.begin() + seat * 13, deck.begin() + seat * 13 + 13);
      bidding::BidEstimate e =
          bidding::EstimateBid(BidEstimateInput{model::CardsOfCodes(hand), seat}, random);
      ASSERT_GE(e.bid, 0) << model::HandToString(hand);
      ASSERT_LE(e.bid, 11) << model::HandToString(hand);
      // Nil may only come from a hand whose raw value is 0 or less; a stronger hand that is
      // reduced must still bid something.
      if (e.bid == 0) {
        ASSERT_LE(e.rawValue, 0) << model::HandToString(hand);
      }
    }
  }
}

TEST(IsPlayerBidAllowed, CapsTheTeamAtThirteenOncePartnerHasBid) {
  for (int bid = 0; bid <= 13; ++bid) {
    // The team may reach 13 together, so a partner bid of 5 leaves 0 to 8. A partner bid of 0
    // leaves every bid open, and a solo game ignores the third argument.
    EXPECT_EQ(bidding::IsPlayerBidAllowed(bid, model::GameMode::Team, 5), bid <= 8) << bid;
    EXPECT_TRUE(bidding::IsPlayerBidAllowed(bid, model::GameMode::Team, 0)) << bid;
    EXPECT_TRUE(bidding::IsPlayerBidAllowed(bid, model::GameMode::Solo, 11)) << bid;
  }
  // No hand can take more than 13 tricks, so 14 is refused even where no team limit applies.
  EXPECT_FALSE(bidding::IsPlayerBidAllowed(14, model::GameMode::Solo, 0));
}

}  // namespace
