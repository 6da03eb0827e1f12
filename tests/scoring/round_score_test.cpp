/*
 * Checks how a round's bids and tricks become points, from single nils and game lengths up to the
 * totals carried between rounds. TeamRound builds the score state for the team cases, and two
 * tables hold worked examples for a team and for a lone seat. The remaining tests split a score
 * into its parts, try letters and seats that do not exist, and check what survives clearing. A bid
 * is worth ten points a trick, won or lost, overtricks add one each when it is made, and nils are
 * added on top.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <string>

#include "scoring/scoring_rules.h"

namespace {

using scoring::ScoreState;

// A round of a team game from the four bids and trick counts (seat order A, B, C, D), with the
// team bids set as the bidding sequence sets them.
ScoreState TeamRound(std::array<int, 4> bids, std::array<int, 4> tricks) {
  ScoreState s;
  for (int seat = 0; seat < 4; ++seat) {
    s.playerBid[seat] = bids[seat];
    s.playerPoint[seat] = tricks[seat];
  }
  // Must come after the seats are filled, because the team bid is derived from the seat bids in
  // the state.
  s.teamBid[0] = scoring::TeamBidFromSeats(s, "A");
  s.teamBid[1] = scoring::TeamBidFromSeats(s, "B");
  // Partners sit opposite each other: seats 0 and 2 are team A, seats 1 and 3 team B.
  s.teamPoint[0] = tricks[0] + tricks[2];
  s.teamPoint[1] = tricks[1] + tricks[3];
  return s;
}

struct TeamCase {
  const char* name;
  std::array<int, 4> bids;
  std::array<int, 4> tricks;
  int chosenScore;
  // Expected round score with the bid, overtrick and nil parts already added together.
  int teamA;

  friend void PrintTo(const TeamCase& c, std::ostream* os) { *os << c.name; }
};

class TeamScoreTable : public testing::TestWithParam<TeamCase> {};

// BidSevenTakeNine gives 70 + 2 = 72, and one trick short gives -70. A failed nil bidder's tricks
// still count for the partner: with a bid of 4 and 2 + 3 tricks the score is 40 + 1 - 50 = -9. If
// both bid nil and one takes a trick, the nils cancel and the trick remains as one overtrick, so
// the score is 1.
TEST_P(TeamScoreTable, ScoresTeamA) {
  const TeamCase& c = GetParam();
  ScoreState s = TeamRound(c.bids, c.tricks);
  EXPECT_EQ(scoring::CalculateTeamScore(s, "A", c.chosenScore), c.teamA);
}

// Team B's seats hold 4 and 0 tricks throughout, so only team A's seats decide these scores.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, TeamScoreTable,
    testing::Values(TeamCase{"BidSevenTakeNine", {4, 2, 3, 2}, {5, 4, 4, 0}, 0, 72},
                    TeamCase{"BidSevenTakeSix", {4, 2, 3, 2}, {3, 4, 3, 3}, 0, -70},
                    TeamCase{"NilHeldPartnerOver", {0, 2, 4, 2}, {0, 4, 5, 4}, 0, 91},
                    TeamCase{"NilFailedTricksCountForPartner", {0, 2, 4, 2}, {2, 4, 3, 4}, 0, -9},
                    TeamCase{"DoubleNilHeld", {0, 5, 0, 5}, {0, 6, 0, 7}, 0, 100},
                    TeamCase{"DoubleNilOneFails", {0, 5, 0, 5}, {1, 6, 0, 6}, 0, 1},
                    TeamCase{"DoubleNilHeldLongGame", {0, 5, 0, 5}, {0, 6, 0, 7}, 1, 200},
                    TeamCase{"ExactBid", {3, 3, 2, 3}, {3, 4, 2, 4}, 0, 50},
                    TeamCase{"ExactBidWithNil", {0, 3, 5, 3}, {0, 4, 5, 4}, 0, 100},
                    TeamCase{"OvertricksNeverCost", {1, 5, 0, 5}, {13, 0, 0, 0}, 1, 12 + 10 + 100},
                    TeamCase{"FailedNilAndFailedBid", {0, 2, 6, 2}, {1, 4, 4, 4}, 0, -110},
                    TeamCase{"LongGameFailedNil", {0, 2, 4, 2}, {2, 4, 3, 4}, 1, -59}),
    [](const testing::TestParamInfo<TeamCase>& info) { return std::string(info.param.name); });

TEST(TeamScore, OneBidThirteenTricksScoresTwentyTwoBeforeItsNilPart) {
  // A team bid of 1 needs a nil partner; seat C holds its nil, so the nil part comes on top.
  ScoreState s = TeamRound({1, 4, 0, 4}, {13, 0, 0, 0});
  scoring::RoundScore r = scoring::ExplainTeamScore(s, "A", 0);
  EXPECT_TRUE(r.made);
  // The bid brings 10 and the twelve tricks above it 12.
  EXPECT_EQ(r.bidPoints + r.overtricks, 22);
  EXPECT_EQ(r.total, 22 + 50);
  // Team B bid 8 and took nothing: the failed bid costs 80 and there are no overtricks to add.
  EXPECT_EQ(scoring::CalculateTeamScore(s, "B", 0), -80);
}

TEST(TeamScore, TeamBReadsOnlySeatsBAndDAndAnyOtherLetterIsTeamB) {
  ScoreState s = TeamRound({4, 3, 3, 0}, {9, 2, 0, 2});
  // Team B: bid 3, tricks 4, seat D's nil failed.
  int expected = 1 + 30 - 50;
  EXPECT_EQ(scoring::CalculateTeamScore(s, "B", 0), expected);
  EXPECT_EQ(scoring::CalculateTeamScore(s, "x", 0), expected);
  EXPECT_EQ(scoring::CalculateTeamScore(s, "", 0), expected);
  // The letter is matched by case as well, so a lower case "a" also falls through to team B.
  EXPECT_EQ(scoring::CalculateTeamScore(s, "a", 0), expected);
  // Changing team A's seats leaves team B alone.
  s.playerPoint[0] = 0;
  s.playerBid[2] = 0;
  EXPECT_EQ(scoring::CalculateTeamScore(s, "B", 0), expected);
}

TEST(TeamScore, ExplainsItsParts) {
  ScoreState s = TeamRound({0, 2, 4, 2}, {2, 4, 3, 4});
  scoring::RoundScore r = scoring::ExplainTeamScore(s, "A", 0);
  // The parts in order are bid 4, tricks 5, made, 40 for the bid, 1 overtrick, -50 for the failed
  // nil, and the total of -9.
  EXPECT_EQ(r, (scoring::RoundScore{4, 5, true, 40, 1, -50, -9}));
  s = TeamRound({4, 2, 3, 2}, {3, 4, 3, 3});
  r = scoring::ExplainTeamScore(s, "A", 0);
  // A missed bid costs its full value however close it was: 6 tricks on a bid of 7 still lose 70,
  // with no overtricks and no nil part.
  EXPECT_EQ(r, (scoring::RoundScore{7, 6, false, -70, 0, 0, -70}));
}

struct SoloCase {
  int seat;
  int bid;
  int tricks;
  int chosenScore;
  int score;

  friend void PrintTo(const SoloCase& c, std::ostream* os) {
    *os << "seat " << c.seat << " bid " << c.bid << " took " << c.tricks << " length "
        << c.chosenScore;
  }
};

class SoloScoreTable : public testing::TestWithParam<SoloCase> {};

TEST_P(SoloScoreTable, ScoresTheSeatAlone) {
  const SoloCase& c = GetParam();
  ScoreState s;
  // Every other seat bids 2 and takes 3, so a rule that reads the wrong seat shows.
  for (int seat = 0; seat < 4; ++seat) {
    s.playerBid[seat] = seat == c.seat ? c.bid : 2;
    s.playerPoint[seat] = seat == c.seat ? c.tricks : 3;
  }
  EXPECT_EQ(scoring::CalculateSoloScore(s, c.seat, c.chosenScore), c.score);
}

// A made bid of 3 with 5 tricks gives 30 + 2 = 32. A nil bidder who takes tricks loses the nil
// value but keeps a point per trick, so 2 tricks give -50 + 2 = -48 in the short game and -100 + 2
// = -98 in the long one.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, SoloScoreTable,
                         testing::Values(SoloCase{1, 3, 3, 0, 30}, SoloCase{1, 3, 5, 0, 32},
                                         SoloCase{1, 3, 2, 0, -30}, SoloCase{3, 0, 0, 0, 50},
                                         SoloCase{3, 0, 0, 1, 100}, SoloCase{3, 0, 2, 0, -48},
                                         SoloCase{3, 0, 2, 1, -98}, SoloCase{0, 13, 13, 0, 130},
                                         SoloCase{2, 1, 13, 0, 22}),
                         [](const testing::TestParamInfo<SoloCase>& info) {
                           const SoloCase& c = info.param;
                           // The length belongs in the name because seat 3 has the same bid and
                           // tricks in both game lengths, and the names have to be unique.
                           return "Seat" + std::to_string(c.seat) + "Bid" + std::to_string(c.bid) +
                                  "Took" + std::to_string(c.tricks) + "Length" +
                                  std::to_string(c.chosenScore);
                         });

TEST(SoloScore, SeatOutsideTheTableScoresNothing) {
  ScoreState s = TeamRound({0, 0, 0, 0}, {0, 0, 0, 0});
  EXPECT_EQ(scoring::CalculateSoloScore(s, -1, 0), 0);
  EXPECT_EQ(scoring::CalculateSoloScore(s, 4, 0), 0);
  // A real seat in the same state scores 50 for its held nil, so the zeros above come from the
  // seat number and not from an empty round.
  EXPECT_EQ(scoring::CalculateSoloScore(s, 0, 0), 50);
}

TEST(NilPart, TeamSumsBothPartnersAndSoloTakesSeatLetters) {
  ScoreState s = TeamRound({0, 0, 0, 3}, {0, 1, 0, 5});
  // Both partners held their nil, so the part is 50 + 50. For team B only the failed nil of seat 1
  // counts, since seat 3 bid 3.
  EXPECT_EQ(scoring::NilPointCalculation(s, "A", 0), 100);
  EXPECT_EQ(scoring::NilPointCalculation(s, "B", 0), -50);
  EXPECT_EQ(scoring::NilPointCalculation(s, "A", 1), 200);
  EXPECT_EQ(scoring::NilPointCalculationSolo(s, "A", 0), 50);
  EXPECT_EQ(scoring::NilPointCalculationSolo(s, "B", 1), -100);
  // Zero has two causes here: seat D did not bid nil, while "E" and "0" are not seat letters at
  // all.
  EXPECT_EQ(scoring::NilPointCalculationSolo(s, "D", 0), 0);
  EXPECT_EQ(scoring::NilPointCalculationSolo(s, "E", 0), 0);
  EXPECT_EQ(scoring::NilPointCalculationSolo(s, "0", 0), 0);
}

TEST(NilState, FailsOnlyForANilBidderWithATrick) {
  ScoreState s = TeamRound({0, 3, 0, 2}, {1, 0, 0, 4});
  EXPECT_TRUE(scoring::CheckPlayerNilState(s, 0));
  EXPECT_FALSE(scoring::CheckPlayerNilState(s, 1));  // bid 3, no trick: not a nil
  EXPECT_FALSE(scoring::CheckPlayerNilState(s, 2));
  EXPECT_FALSE(scoring::CheckPlayerNilState(s, 3));
  EXPECT_FALSE(scoring::CheckPlayerNilState(s, 7));
  // The team check has the opposite sense to the seat check: true means no partner has failed a
  // nil. Team A fails through seat 0; team B passes although neither of its seats bid nil.
  EXPECT_FALSE(scoring::NilCheckTeam(s, "A"));
  EXPECT_TRUE(scoring::NilCheckTeam(s, "B"));
}

// The stored length is compared with 1 alone, so values such as 2, 7 or -1 fall back to the short
// game instead of being rejected.
TEST(GameLength, AnyValueButOneIsTheShortGame) {
  EXPECT_EQ(model::NilValue(0), 50);
  EXPECT_EQ(model::NilValue(1), 100);
  EXPECT_EQ(model::NilValue(2), 50);
  EXPECT_EQ(model::NilValue(-1), 50);
  EXPECT_EQ(model::EndScoreTeam(1), 500);
  EXPECT_EQ(model::EndScoreTeam(7), 250);
  EXPECT_EQ(model::EndScoreSolo(1), 240);
  EXPECT_EQ(model::EndScoreSolo(0), 120);
}

TEST(Clearing, RoundClearKeepsTeamBidsAndTotalsGameClearResetsTotals) {
  ScoreState s = TeamRound({4, 3, 3, 2}, {5, 3, 4, 1});
  s.teamScore[0] = 120;
  s.teamScore[1] = -30;
  s.playerScore[1] = 44;
  scoring::ClearRoundScores(s);
  // Starts from a fresh state and restores only what should survive, so the comparison also proves
  // that seat bids, seat tricks and team tricks went back to zero.
  ScoreState expected;
  expected.teamBid[0] = 7;
  expected.teamBid[1] = 5;
  expected.teamScore[0] = 120;
  expected.teamScore[1] = -30;
  expected.playerScore[1] = 44;
  EXPECT_EQ(s, expected);
  // Every seat now reads as an unfailed nil until bids are declared.
  EXPECT_EQ(scoring::NilPointCalculation(s, "A", 0), 100);
  // Clears the totals but leaves the team bids of 7 and 5 in place; neither clear removes them.
  scoring::ClearGameScores(s);
  expected = {};
  expected.teamBid[0] = 7;
  expected.teamBid[1] = 5;
  EXPECT_EQ(s, expected);
}

TEST(Totals, TeamRoundAddsBothTeamsAndSoloRoundAddsFourSeats) {
  ScoreState s = TeamRound({4, 2, 3, 2}, {5, 4, 4, 0});
  s.teamScore[0] = 100;
  s.teamScore[1] = 10;
  // Adds to what is there: team A goes from 100 to 172, and team B, with a bid of 4 made exactly,
  // from 10 to 50. The seat totals stay untouched.
  scoring::AddRoundToTotals(s, model::GameMode::Team, 0);
  EXPECT_EQ(s.teamScore[0], 172);
  EXPECT_EQ(s.teamScore[1], 10 + 40);
  EXPECT_EQ(s.playerScore[0], 0);

  // The round is still in the state after the first call, so the same bids and tricks can be
  // scored again by seat. Seat 0 bid 4 and took 5 for 41, and seat 3 bid 2 and took none for -20.
  scoring::AddRoundToTotals(s, model::GameMode::Solo, 0);
  EXPECT_EQ(s.playerScore[0], 41);
  EXPECT_EQ(s.playerScore[1], 22);
  EXPECT_EQ(s.playerScore[2], 31);
  EXPECT_EQ(s.playerScore[3], -20);
  EXPECT_EQ(s.teamScore[0], 172);
}

}  // namespace
