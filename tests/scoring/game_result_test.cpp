/*
 * Checks the rules that decide when a game is over and what the player is then shown. Two tables
 * of totals run through the team and solo deciders, and plain tests cover the mercy check, the
 * choice between the two deciders, trophies, the review prompt, headers, adverts and round score
 * texts. The rows hold the game end as text, so the model's text conversions are exercised along
 * with the rules. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <string>

#include "scoring/scoring_rules.h"

namespace {

using scoring::EndReason;
using scoring::GameDecision;

// One row of the team table. The rule settings are plain ints because the stored value itself
// matters: a mercyRule of 2 does not turn the rule on, and a chosenScore of 5 counts as the short
// game.
struct TeamEndCase {
  const char* name;
  int teamA;
  int teamB;
  int chosenScore;
  int mercyRule;
  // Empty text means the game goes on; the NotReached and Tied rows both use it, so the reason
  // field is what tells them apart.
  const char* gameEnd;
  EndReason reason;

  // GoogleTest finds this friend through the argument type and prints the row's name in a failure
  // instead of the struct's raw bytes.
  friend void PrintTo(const TeamEndCase& c, std::ostream* os) { *os << c.name; }
};

class TeamGameEnd : public testing::TestWithParam<TeamEndCase> {};

TEST_P(TeamGameEnd, Decides) {
  const TeamEndCase& c = GetParam();
  GameDecision d = scoring::CalculateGameStateTeam(c.teamA, c.teamB, c.chosenScore, c.mercyRule);
  EXPECT_EQ(model::TextOf(d.gameEnd), c.gameEnd);
  EXPECT_EQ(d.reason, c.reason);
  // A team decision names no solo winner, even when it ends the game, so -1 has to hold for the
  // won and lost rows too.
  EXPECT_EQ(d.soloWinner, -1);
}

// Reaching the end score is enough: 250 wins the short game and 500 the long one, while 249 and
// 499 go on. If both teams are past it the higher total decides, so 270 against 300 is a loss, and
// level totals play on. Mercy ends a game at -200 or below, again in favour of the higher total:
// -210 against -250 is a win. When both rules apply, as with 260 against -210, the reason reported
// is the end score.
INSTANTIATE_TEST_SUITE_P(
    Cases, TeamGameEnd,
    testing::Values(
        TeamEndCase{"ReachedAndLeads", 250, 180, 0, 1, "win", EndReason::EndScore},
        TeamEndCase{"OneShortOfTheEnd", 249, 180, 0, 1, "", EndReason::NotReached},
        TeamEndCase{"BothReachedAndLevel", 260, 260, 0, 1, "", EndReason::Tied},
        TeamEndCase{"LevelAtTheEndExactly", 250, 250, 0, 0, "", EndReason::Tied},
        TeamEndCase{"TeamBReaches", 240, 250, 0, 1, "lose", EndReason::EndScore},
        TeamEndCase{"BothReachedTeamBAhead", 270, 300, 0, 1, "lose", EndReason::EndScore},
        TeamEndCase{"LongGameNeedsFiveHundred", 499, 300, 1, 1, "", EndReason::NotReached},
        TeamEndCase{"LongGameReached", 500, 300, 1, 1, "win", EndReason::EndScore},
        TeamEndCase{"MercyTeamADown", -210, 120, 0, 1, "lose", EndReason::Mercy},
        TeamEndCase{"MercyOffGoesOn", -210, 120, 0, 0, "", EndReason::NotReached},
        TeamEndCase{"MercyTeamBAtTheLimit", -150, -200, 0, 1, "win", EndReason::Mercy},
        TeamEndCase{"MercyOneAboveTheLimit", -150, -199, 0, 1, "", EndReason::NotReached},
        TeamEndCase{"MercyBothDownTeamALeads", -210, -250, 0, 1, "win", EndReason::Mercy},
        TeamEndCase{"MercyBothDownLevel", -220, -220, 0, 1, "", EndReason::Tied},
        TeamEndCase{"MercyOnlyWhenStoredOne", -300, 0, 0, 2, "", EndReason::NotReached},
        TeamEndCase{"EndScoreWithMercyToo", 260, -210, 0, 1, "win", EndReason::EndScore},
        TeamEndCase{"DamagedLengthIsShort", 250, 0, 5, 1, "win", EndReason::EndScore}),
    [](const testing::TestParamInfo<TeamEndCase>& info) { return std::string(info.param.name); });

// Either team's total can trigger the rule and the limit itself counts: -200 holds and -199 does
// not. With the rule off, even -500 on both sides changes nothing.
TEST(MercyRule, HoldsOnlyWithTheRuleOnAndATotalAtMinusTwoHundred) {
  EXPECT_TRUE(scoring::CheckMercyRuleTeam(-200, 50, 1));
  EXPECT_TRUE(scoring::CheckMercyRuleTeam(50, -201, 1));
  EXPECT_FALSE(scoring::CheckMercyRuleTeam(-199, -199, 1));
  EXPECT_FALSE(scoring::CheckMercyRuleTeam(-500, -500, 0));
}

struct SoloEndCase {
  const char* name;
  // Totals in seat order; soloWinner is an index into this array.
  std::array<int, 4> totals;
  int chosenScore;
  const char* gameEnd;
  EndReason reason;
  int soloWinner;

  friend void PrintTo(const SoloEndCase& c, std::ostream* os) { *os << c.name; }
};

class SoloGameEnd : public testing::TestWithParam<SoloEndCase> {};

TEST_P(SoloGameEnd, Decides) {
  const SoloEndCase& c = GetParam();
  GameDecision d = scoring::CalculateGameStateSolo(c.totals, c.chosenScore);
  // Compares the whole decision at once, so a wrong reason or winner fails along with a wrong game
  // end. The extra parentheses stop the macro from splitting the braced value at its commas.
  EXPECT_EQ(d, (GameDecision{model::GameEndFromText(c.gameEnd), c.reason, c.soloWinner}));
}

// Solo play needs a total above the end score, unlike team play, where reaching it is enough: 120
// goes on and 121 ends the short game, and the long game needs 241. Seat 0 leading alone gives
// "win" and another seat leading alone gives "lose". A tie matters only at the top: 130 and 130
// play on, but 150 wins over two seats on 121.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoloGameEnd,
    testing::Values(
        SoloEndCase{"EqualToTheEndGoesOn", {120, 90, 60, 30}, 0, "", EndReason::NotReached, -1},
        SoloEndCase{"AboveTheEndWins", {121, 90, 60, 30}, 0, "win", EndReason::EndScore, 0},
        SoloEndCase{"SharedLeadGoesOn", {130, 130, 50, 20}, 0, "", EndReason::Tied, -1},
        SoloEndCase{"BotLeadsAlone", {100, 90, 125, 30}, 0, "lose", EndReason::EndScore, 2},
        SoloEndCase{"LastSeatLeads", {100, 90, 110, 135}, 0, "lose", EndReason::EndScore, 3},
        SoloEndCase{"SharedBelowTheLeaderDoesNotMatter",
                    {150, 121, 121, 0},
                    0,
                    "win",
                    EndReason::EndScore,
                    0},
        SoloEndCase{
            "LongGameNeedsAboveTwoForty", {240, 10, 10, 10}, 1, "", EndReason::NotReached, -1},
        SoloEndCase{"LongGameAbove", {241, 250, 10, 10}, 1, "lose", EndReason::EndScore, 1},
        SoloEndCase{"NoMercyInSolo", {-400, 0, 0, 0}, 0, "", EndReason::NotReached, -1}),
    [](const testing::TestParamInfo<SoloEndCase>& info) { return std::string(info.param.name); });

TEST(GameState, DispatchesByGameMode) {
  // One state carries totals that end the game in both modes with opposite results, so the answer
  // shows which decider was called.
  scoring::ScoreState s;
  s.teamScore[0] = 250;
  s.playerScore[1] = 130;
  EXPECT_EQ(scoring::CalculateGameState(s, model::GameMode::Team, 0, 1).gameEnd,
            model::GameEnd::Win);
  // A mode text that is not recognised is played as a team game, so it gives the same win as the
  // line above.
  EXPECT_EQ(scoring::CalculateGameState(s, model::GameModeFromText("anything"), 0, 1).gameEnd,
            model::GameEnd::Win);
  // Seat 1 has 130, above the short solo limit of 120. It is not seat 0, so the game end is a loss
  // although a winner is named.
  GameDecision solo = scoring::CalculateGameState(s, model::GameMode::Solo, 0, 1);
  EXPECT_EQ(solo.gameEnd, model::GameEnd::Lose);
  EXPECT_EQ(solo.soloWinner, 1);
}

// The trophy goes by rank and not by sign: -5 is the best of four negative totals and still earns
// it. A shared lead, four zeros included, gives none.
TEST(Trophies, ShowForTheSoleLeaderOnly) {
  EXPECT_EQ(scoring::TeamTrophy(172, 40), "A");
  EXPECT_EQ(scoring::TeamTrophy(-10, 0), "B");
  EXPECT_EQ(scoring::TeamTrophy(60, 60), "");
  EXPECT_EQ(scoring::SoloTrophy({130, 130, 50, 20}), std::nullopt);
  EXPECT_EQ(scoring::SoloTrophy({10, 30, 50, 20}), 2);
  EXPECT_EQ(scoring::SoloTrophy({0, 0, 0, 0}), std::nullopt);
  EXPECT_EQ(scoring::SoloTrophy({-5, -9, -7, -6}), 0);
}

struct ReviewCase {
  int bid;
  int tricks;
  bool nilHeld;
  const char* gameEnd;
  bool due;

  friend void PrintTo(const ReviewCase& c, std::ostream* os) {
    *os << "bid " << c.bid << " took " << c.tricks << (c.nilHeld ? "" : " nil failed")
        << " gameEnd \"" << c.gameEnd << "\"";
  }
};

class ReviewPrompt : public testing::TestWithParam<ReviewCase> {};

// The margin needed shrinks as the bid grows. Bids of 5 and 7 are due with two tricks over, and
// one over is too few for 5 and for 8. Bids of 9 and 12 are due with one over, while an exact 10
// is not. A failed nil or a finished game rules the prompt out even with two to spare.
TEST_P(ReviewPrompt, NeedsTricksToSpare) {
  const ReviewCase& c = GetParam();
  EXPECT_EQ(scoring::ReviewPromptDue(c.bid, c.tricks, c.nilHeld, model::GameEndFromText(c.gameEnd)),
            c.due);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReviewPrompt,
    testing::Values(ReviewCase{5, 7, true, "", true}, ReviewCase{5, 6, true, "", false},
                    ReviewCase{7, 9, true, "", true}, ReviewCase{8, 9, true, "", false},
                    ReviewCase{9, 10, true, "", true}, ReviewCase{10, 10, true, "", false},
                    ReviewCase{12, 13, true, "", true}, ReviewCase{5, 7, false, "", false},
                    ReviewCase{5, 7, true, "win", false}, ReviewCase{5, 7, true, "lose", false}),
    [](const testing::TestParamInfo<ReviewCase>& info) {
      const ReviewCase& c = info.param;
      // Bid 5 with 7 tricks appears four times, and GoogleTest needs unique names made of letters,
      // digits and underscores. The suffixes separate those rows, giving for example
      // Bid5Took7NilFailed and Bid5Took7Gamewin.
      return "Bid" + std::to_string(c.bid) + "Took" + std::to_string(c.tricks) +
             (c.nilHeld ? "" : "NilFailed") + (*c.gameEnd ? std::string("Game") + c.gameEnd : "");
    });

// The number is the round just played. It shows only while the game goes on, so the 4 passed with
// a win or a loss leaves no trace in the text.
TEST(Header, FollowsTheGameState) {
  EXPECT_EQ(scoring::SetHeaderText(model::GameEnd::Win, 4),
            (scoring::HeaderText{"Images/PopupStable/WonBg", "You Won!", "New Game"}));
  EXPECT_EQ(scoring::SetHeaderText(model::GameEnd::Lose, 4),
            (scoring::HeaderText{"Images/PopupStable/LostBg", "You Lost :(", "New Game"}));
  EXPECT_EQ(scoring::SetHeaderText(model::GameEnd::None, 3),
            (scoring::HeaderText{"Images/PopupStable/GeneralPopup", "3. Round End", "Next Round"}));
}

TEST(Adverts, NeverInTheFirstGame) {
  EXPECT_FALSE(scoring::AdDueAtRoundEnd(0));
  EXPECT_FALSE(scoring::AdDueAtRoundEnd(1));
  EXPECT_TRUE(scoring::AdDueAtRoundEnd(2));
}

// Sign and tone split at different points: zero takes a plus sign but already has the light red
// tone of a loss.
TEST(RoundScoreText, SignAndTone) {
  EXPECT_EQ(scoring::RoundScoreText(72), "+72");
  EXPECT_EQ(scoring::RoundScoreText(0), "+0");
  EXPECT_EQ(scoring::RoundScoreText(-70), "-70");
  EXPECT_EQ(scoring::RoundScoreTone(72), scoring::ScoreTone::Green);
  EXPECT_EQ(scoring::RoundScoreTone(0), scoring::ScoreTone::LightRed);
  EXPECT_EQ(scoring::RoundScoreTone(-40), scoring::ScoreTone::LightRed);
  EXPECT_EQ(scoring::ToneColor(scoring::ScoreTone::Green), plat::Color::Rgb255(44, 255, 104));
  EXPECT_EQ(scoring::ToneColor(scoring::ScoreTone::LightRed), plat::Color::Rgb255(255, 84, 91));
}

}  // namespace
