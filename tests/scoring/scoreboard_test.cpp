#include <gtest/gtest.h>

#include "scoring/scoring_rules.h"

namespace {

using scoring::ScoreState;

// Plays tricks for team A one at a time as the scoreboard counts them.
void TeamATakes(ScoreState& s, int seat, int count) {
  for (int i = 0; i < count; ++i) {
    ++s.playerPoint[seat];
    ++s.teamPoint[0];
  }
}

TEST(Scoreboard, TeamBidGrowsWithEachPartnersBid) {
  ScoreState s;
  s.playerBid[0] = 4;
  s.teamBid[0] = scoring::TeamBidFromSeats(s, "A");
  EXPECT_EQ(scoring::PointText(s.teamPoint[0], s.teamBid[0]), "0/4");
  s.playerBid[2] = 3;
  s.teamBid[0] = scoring::TeamBidFromSeats(s, "A");
  EXPECT_EQ(scoring::PointText(s.teamPoint[0], s.teamBid[0]), "0/7");
  s.playerBid[1] = 2;
  EXPECT_EQ(scoring::TeamBidFromSeats(s, "B"), 2);
  EXPECT_EQ(scoring::TeamBidFromSeats(s, "?"), 2);
}

TEST(Scoreboard, PreviewAppearsAtTheBidAndAddsAPointPerOvertrick) {
  ScoreState s;
  s.teamScore[0] = 30;
  s.playerBid[0] = 4;
  s.playerBid[2] = 3;
  s.teamBid[0] = 7;
  TeamATakes(s, 0, 6);
  EXPECT_EQ(scoring::TeamPreview(s, "A", 0), 30);
  EXPECT_FALSE(scoring::BidJustMade(s, "A"));
  TeamATakes(s, 2, 1);
  EXPECT_EQ(scoring::TeamPreview(s, "A", 0), 30 + 70);
  EXPECT_TRUE(scoring::BidJustMade(s, "A"));
  TeamATakes(s, 2, 1);
  EXPECT_EQ(scoring::TeamPreview(s, "A", 0), 30 + 71);
  EXPECT_FALSE(scoring::BidJustMade(s, "A"));
}

TEST(Scoreboard, TeamBelowItsBidShowsTheRealTotal) {
  ScoreState s;
  s.teamScore[1] = -20;
  s.playerBid[1] = 5;
  s.playerBid[3] = 1;
  s.teamBid[1] = 6;
  s.playerPoint[1] = 4;
  s.teamPoint[1] = 4;
  EXPECT_EQ(scoring::TeamPreview(s, "B", 0), -20);
}

TEST(Scoreboard, MadeBidWithFailedNilGetsNoReaction) {
  ScoreState s;
  s.playerBid[2] = 3;
  s.teamBid[0] = 3;
  TeamATakes(s, 0, 1);  // seat A's nil fails
  TeamATakes(s, 2, 2);
  EXPECT_FALSE(scoring::BidJustMade(s, "A"));
  EXPECT_EQ(scoring::TeamPreview(s, "A", 0), 30 - 50);
}

TEST(Scoreboard, SoloPreviewFollowsTheSeatsOwnBid) {
  ScoreState s;
  s.playerScore[1] = 40;
  s.playerBid[1] = 3;
  s.playerPoint[1] = 2;
  EXPECT_EQ(scoring::SoloPreview(s, 1, 0), 40);
  s.playerPoint[1] = 4;
  EXPECT_EQ(scoring::SoloPreview(s, 1, 0), 40 + 31);
  // A nil bidder always shows its preview; after a trick it reads tricks less the nil value.
  s.playerScore[3] = 10;
  EXPECT_EQ(scoring::SoloPreview(s, 3, 0), 10 + 50);
  s.playerPoint[3] = 1;
  EXPECT_EQ(scoring::SoloPreview(s, 3, 1), 10 + 1 - 100);
}

TEST(Scoreboard, FailedNilDropsTheTotalByTheNilPointsBeforeTheTrick) {
  ScoreState s;
  s.teamScore[0] = 120;
  s.playerBid[0] = 4;
  s.teamBid[0] = 4;
  // Seat C bid nil and is about to take its first trick; it still counts as held.
  EXPECT_EQ(scoring::FailedNilTotal(s, "A", 0), 120 - 50);
  EXPECT_EQ(scoring::FailedNilTotal(s, "A", 1), 120 - 100);
  // With both partners on nil, the points before the first failure are both nils.
  s.playerBid[0] = 0;
  s.teamBid[0] = 0;
  EXPECT_EQ(scoring::FailedNilTotal(s, "A", 0), 120 - 100);
  // When the partner has already failed, the second failure subtracts nothing more.
  s.playerPoint[0] = 1;
  EXPECT_EQ(scoring::FailedNilTotal(s, "A", 0), 120);
}

TEST(Scoreboard, NegativeTotalsAreLightRedAndZeroIsWhite) {
  EXPECT_EQ(scoring::TotalTone(-1), scoring::ScoreTone::LightRed);
  EXPECT_EQ(scoring::TotalTone(0), scoring::ScoreTone::White);
  EXPECT_EQ(scoring::TotalTone(250), scoring::ScoreTone::White);
}

TEST(Seats, LettersAndTeams) {
  EXPECT_EQ(scoring::SeatOfLetter("C"), 2);
  EXPECT_EQ(scoring::SeatOfLetter("c"), std::nullopt);
  EXPECT_EQ(scoring::TeamOfSeat(0), "A");
  EXPECT_EQ(scoring::TeamOfSeat(2), "A");
  EXPECT_EQ(scoring::TeamOfSeat(1), "B");
  EXPECT_EQ(scoring::TeamOfSeat(3), "B");
}

}  // namespace
