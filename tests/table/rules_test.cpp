#include "table/rules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace table {
namespace {

TEST(TurnOrder, FollowsThePathAndTreatsUnknownPathsAsAnticlockwise) {
  struct Case {
    const char* path;
    int seat;
    int next;
  } cases[] = {{"clock", 0, 3},     {"clock", 3, 2},     {"clock", 2, 1},     {"clock", 1, 0},
               {"anticlock", 0, 1}, {"anticlock", 1, 2}, {"anticlock", 3, 0}, {"sideways", 3, 0},
               {"sideways", 1, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(NextSeat(c.seat, c.path), c.next) << c.path << " after seat " << c.seat;
}

TEST(TurnOrder, PartnersSitTwoTurnsApart) {
  for (const char* path : {"clock", "anticlock"})
    for (int seat = 0; seat < 4; ++seat)
      EXPECT_EQ(NextSeat(NextSeat(seat, path), path), (seat + 2) % 4) << path;
}

TEST(FollowRules, PlayableSuitsByHandAndTrick) {
  struct Case {
    const char* name;
    std::vector<std::string> hand;
    int playCount;
    char led;
    bool broken;
    const char* suits;
  } cases[] = {
      {"lead unbroken with hearts and spades", {"H04", "S09", "S13"}, 0, '\0', false, "HDC"},
      {"lead unbroken with spades only", {"S02", "S09"}, 0, '\0', false, "HDCS"},
      {"lead once spades are broken", {"H04", "S09"}, 0, '\0', true, "HDCS"},
      {"follow without the led suit", {"D04", "S09"}, 1, 'H', false, "HDCS"},
      {"follow with the led suit", {"H04", "S09"}, 2, 'H', false, "H"},
      {"follow spades holding spades", {"H04", "S09"}, 3, 'S', false, "S"},
      {"follow spades without spades", {"H04", "C09"}, 1, 'S', true, "HDCS"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PlayableSuits(c.hand, c.playCount, c.led, c.broken), c.suits) << c.name;
}

// Plays cards into a trick and returns it, seats counted 0, 1, 2, 3 from the leader.
TrickState Play(std::initializer_list<const char*> cards) {
  TrickState trick;
  int seat = 0;
  for (const char* c : cards) PlayIntoTrick(trick, seat++, c);
  return trick;
}

TEST(TrickRules, TheWinningCardIsRecordedCardByCard) {
  struct Case {
    std::initializer_list<const char*> cards;
    int highest;
    int winner;
  } cases[] = {
      {{"H05", "S02", "S01"}, 2, 1},           // the first trump leads, a lower trump does not
      {{"H04", "S01", "H12"}, 1, 1},           // the led suit cannot beat a trump
      {{"D03", "D11", "S01", "D13"}, 1, 2},    // a two of spades beats the ace of the led suit
      {{"H09", "C13", "D13", "H02"}, 9, 0},    // discards of other suits never win
      {{"S05", "S12", "H13", "S03"}, 12, 1},   // a spade lead is won by the highest spade
      {{"C02", "C07", "C05", "C13"}, 13, 3},   // the highest of the led suit
      {{"H02", "S03", "S09", "S04"}, 9, 2},    // a higher trump over a trump
  };
  for (const auto& c : cases) {
    TrickState t = Play(c.cards);
    EXPECT_EQ(t.highest, c.highest);
    EXPECT_EQ(t.highestPlayer, c.winner);
  }
}

TEST(TrickRules, ShadingFollowsTheLead) {
  // Whether each new card would stand in full colour (take the lead) when it is played.
  TrickState trick = Play({"H05"});
  EXPECT_TRUE(TakesLead(trick, "S02"));
  PlayIntoTrick(trick, 1, "S02");
  EXPECT_FALSE(TakesLead(trick, "S01"));
  EXPECT_FALSE(TakesLead(trick, "H13")) << "the led suit is shaded once trumped";
  EXPECT_TRUE(TakesLead(trick, "S03"));
  EXPECT_FALSE(TakesLead(trick, "D13")) << "a discard is always shaded";
}

TEST(TrickRules, WinnerOfAWholeTrickAlongBothPaths) {
  // Led by seat B: clockwise the cards come from B, A, D, C; anticlockwise from B, C, D, A.
  std::array<std::string, 4> cards{"H09", "H13", "S02", "H10"};
  EXPECT_EQ(TrickWinner(1, cards, "clock"), 3);
  EXPECT_EQ(TrickWinner(1, cards, "anticlock"), 3);
  std::array<std::string, 4> noTrump{"H09", "H13", "D02", "H10"};
  EXPECT_EQ(TrickWinner(1, noTrump, "clock"), 0);
  EXPECT_EQ(TrickWinner(1, noTrump, "anticlock"), 2);
}

TEST(CardCodes, RanksAndCodes) {
  EXPECT_EQ(RankOf("S07"), 7);
  EXPECT_EQ(RankOf("H13"), 13);
  EXPECT_EQ(MakeCode('S', 7), "S07");
  EXPECT_EQ(MakeCode('D', 12), "D12");
}

TEST(FanArithmetic, SpacingSwitchesAtEightCards) {
  EXPECT_FLOAT_EQ(PlayerGapStep(7, 160, 1000), 100);
  EXPECT_FLOAT_EQ(PlayerGapStep(8, 160, 1000), 100);  // 1000 / (8 + 2)
  EXPECT_FLOAT_EQ(PlayerGapStep(13, 160, 1500), 100);
  EXPECT_FLOAT_EQ(BotGapStep(11, 140), 40);
  EXPECT_FLOAT_EQ(BotGapStep(10, 141), 47);
  EXPECT_FLOAT_EQ(BotGapStep(7, 141), 47);
  EXPECT_FLOAT_EQ(BotGapStep(6, 140), 70);
}

TEST(FanArithmetic, GapsAreCentred) {
  auto gaps = FanGaps(3, 50);
  ASSERT_EQ(gaps.size(), 3u);
  EXPECT_FLOAT_EQ(gaps[0], -50);
  EXPECT_FLOAT_EQ(gaps[1], 0);
  EXPECT_FLOAT_EQ(gaps[2], 50);
  EXPECT_FLOAT_EQ(FanGaps(1, 50)[0], 0);
}

TEST(FanArithmetic, ThirteenCardsTwistFromMinusTenToAboutNinePointEight) {
  auto t = FanTwists(13);
  ASSERT_EQ(t.size(), 13u);
  EXPECT_FLOAT_EQ(t.front(), -10);
  EXPECT_NEAR(t.back(), 9.83f, 0.01f);
  EXPECT_FLOAT_EQ(FanTwists(1)[0], 0);
}

TEST(FanArithmetic, HeightsOfTheOuterCardsAndOfASingleCard) {
  auto t = FanTwists(13);
  auto h = FanHeights(t, 13);
  EXPECT_FLOAT_EQ(h[0], 3 * 0.318f * 10 + 80);
  EXPECT_FLOAT_EQ(h[1], 4 * 0.318f * std::fabs(t[1]) + 50);
  EXPECT_FLOAT_EQ(h[6], 9 * 0.318f * std::fabs(t[6]) + 0);
  EXPECT_FLOAT_EQ(h[12], 15 * 0.318f * std::fabs(t[12]) + 80);
  // One card left in seat A's hand: no twist and the end height less twelve missing cards.
  EXPECT_FLOAT_EQ(FanHeights(FanTwists(1), 1)[0], 50);
}

}  // namespace
}  // namespace table
