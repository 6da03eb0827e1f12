/*
 * Drives the end-of-round popup with chosen bids, tricks and earlier totals, then checks what it
 * shows, stores and reports. A typical test sets totals or preferences first, calls SetRound, and
 * lets EndRound run the popup for two seconds. Tests about timing start the sequence themselves
 * and advance the clock in steps. Where only the outcome of the game matters, every seat bids and
 * takes one, so the totals before the round decide it. Each case builds a fresh table, so stored
 * counts start clean.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "presentation/in_game_player_info.h"
#include "scenes/results_scene.h"
#include "scoring/result_events.h"
#include "scoring/scoring_rules.h"
#include "tests/scoring/results_table.h"

namespace results_test {
namespace {

namespace n = scenes::results_names;
// Spelled out as values, so a change to the popup's colours shows up as a failing test.
const plat::Color kGreen = plat::Color::Rgb255(44, 255, 104);
const plat::Color kLightRed = plat::Color::Rgb255(255, 84, 91);

// A made bid is worth ten per trick bid plus one per extra trick: 7 bid and 9 taken give 70 + 2. A
// missed bid costs ten per trick bid, however close it came: 6 bid and 4 taken give -60.
TEST(EndOfRound, TeamRoundIsAddedToTheTotalsAndShownWithSignAndColour) {
  ResultsTable t;
  t.Scores().teamScore[0] = 100;
  t.Scores().teamScore[1] = 30;
  // Team A bid 4 + 3 and took 9: 72. Team B bid 5 + 1 and took 4: -60.
  t.SetRound({4, 5, 3, 1}, {5, 2, 4, 2});
  t.EndRound();
  EXPECT_EQ(t.Scores().teamScore[0], 172);
  EXPECT_EQ(t.Scores().teamScore[1], -30);
  EXPECT_EQ(t.Find("EndTurnPopup/TeamContainer/TeamA/TurnScore")->Text(), "+72");
  EXPECT_EQ(t.Find("EndTurnPopup/TeamContainer/TeamA/TurnScore")->TextColor(), kGreen);
  EXPECT_EQ(t.Find("EndTurnPopup/TeamContainer/TeamB/TurnScore")->Text(), "-60");
  EXPECT_EQ(t.Find("EndTurnPopup/TeamContainer/TeamB/TurnScore")->TextColor(), kLightRed);
  EXPECT_EQ(t.Find("EndTurnPopup/TeamContainer/TeamA/TotalScore")->Text(), "172");
  // The trophy marks the leader on totals, 172 against -30, although the game is not over.
  EXPECT_TRUE(t.End().trophyA->ActiveSelf());
  EXPECT_FALSE(t.End().trophyB->ActiveSelf());
  EXPECT_FALSE(t.End().soloContainer->ActiveSelf());
  EXPECT_EQ(t.End().teamAvatar[0]->Sprite(), "Images/Avatars/7");
  EXPECT_FLOAT_EQ(t.End().endTurnPopup->LocalScale().x, 1.4f);
  EXPECT_EQ(model::Progress(t.engine).endRoundCount, 1);
}

// The failed nil's tricks still count for the partner. Seat A's 2 and seat C's 3 make 5 against a
// bid of 4, which gives 40 + 1 before the 50 is taken off. With seat C's 3 tricks alone the bid of
// 4 would have been missed.
TEST(EndOfRound, NilMarksAndSoloRoundScores) {
  ResultsTable t;
  // Seat A's nil failed with 2 tricks, seat C bid 4 and took 3: 1 + 40 - 50 = -9 for team A.
  t.SetRound({0, 5, 4, 5}, {2, 4, 3, 4});
  t.EndRound();
  EXPECT_EQ(t.Find("EndTurnPopup/TeamContainer/TeamA/TurnScore")->Text(), "-9");
  EXPECT_TRUE(t.End().teamNil[0]->ActiveSelf());
  EXPECT_TRUE(t.End().teamNilFail[0]->ActiveSelf());
  EXPECT_FALSE(t.End().teamNil[2]->ActiveSelf());

  ResultsTable z;
  z.Settings().gameMode = model::GameMode::Solo;
  // Seat B bids 5 and takes 0: -50; seat C bids nil, takes 0: +50; seat D bids 2 takes 2: 20.
  z.SetRound({1, 5, 0, 2}, {1, 0, 0, 2});
  z.EndRound();
  EXPECT_EQ(z.End().soloTurnScore[1]->Text(), "-50");
  EXPECT_EQ(z.End().soloTurnScore[2]->Text(), "+50");
  EXPECT_TRUE(z.End().soloNil[2]->ActiveSelf());
  EXPECT_FALSE(z.End().soloNilFail[2]->ActiveSelf());
  EXPECT_FALSE(z.End().teamContainer->ActiveSelf());
  // Seat A bid 1 and took 1, so its total goes from 0 to 10.
  EXPECT_EQ(z.Scores().playerScore[0], 10);
}

TEST(EndOfRound, TheScoreboardShowsTheTotalsThePopupAdds) {
  ResultsTable t;
  t.Scores().teamScore[0] = 100;
  t.Scores().teamScore[1] = 30;
  // Puts the starting totals on the board, so the texts checked after the round must come from a
  // later update.
  t.Board().NewGameScoreboard();
  // Team A makes 4 + 3 with 9 tricks (+72); team B stays below its 6 (-60).
  t.SetRound({4, 5, 3, 1}, {5, 2, 4, 2});
  t.EndRound();
  EXPECT_EQ(t.Board().teamAScoreTxt->Text(), "172");
  EXPECT_EQ(t.Board().teamBScoreTxt->Text(), "-30");
  EXPECT_EQ(t.Board().teamBScoreTxt->TextColor(), kLightRed);

  ResultsTable z;
  z.Settings().gameMode = model::GameMode::Solo;
  z.Scores().playerScore[1] = 40;
  z.Board().NewGameScoreboard();
  // Seat B bids 5 and takes 0: -50, below its bid, so no preview showed it during the round.
  z.SetRound({1, 5, 0, 2}, {1, 0, 0, 2});
  z.EndRound();
  // Totals before plus round: 0 + 10, 40 - 50, 0 + 50 and 0 + 20. Only seat B started above zero.
  const std::array<const char*, 4> totals = {"10", "-10", "50", "20"};
  for (int seat = 0; seat < 4; ++seat)
    EXPECT_EQ(z.Board().playerTxt[seat]->Text(), totals[seat]) << seat;
}

// Zero takes the plus sign of a gain but the colour of a loss, so sign and colour switch at
// different points.
TEST(EndOfRound, RoundScoreTextOfZero) {
  EXPECT_EQ(scoring::RoundScoreText(0), "+0");
  EXPECT_EQ(scoring::RoundScoreTone(0), scoring::ScoreTone::LightRed);
}

// Every round below scores +20 for each team (bids 1 and 1, tricks 1 and 1 on both sides), or
// +10 for each seat in a solo game, so the totals before the round decide the game.
struct TeamCase {
  const char* what;
  int teamABefore, teamBBefore, mercy;
  // Empty when the game goes on, otherwise "win" or "lose" as seen by team A.
  const char* gameEnd;
  const char* header;
  const char* button;
};

TEST(EndOfRound, TeamGameEndDecisionsThroughThePopup) {
  // Add 20 to each total to follow a case. 230 becomes 250 and wins, so the limit itself is
  // enough. 240 each becomes 260 each, and a tie plays on even past the limit. -220 becomes -200
  // and ends the game, so the mercy limit is inclusive too, while -210 with mercy off changes
  // nothing.
  const TeamCase cases[] = {
      {"250 to 180 wins", 230, 160, 1, "win", "You Won!", "New Game"},
      {"260 to 260 goes on", 240, 240, 1, "", "1. Round End", "Next Round"},
      {"B reaches 250 against 240", 220, 230, 1, "lose", "You Lost :(", "New Game"},
      {"mercy on, A at -210", -230, 100, 1, "lose", "You Lost :(", "New Game"},
      {"mercy off, A at -210", -230, 100, 0, "", "1. Round End", "Next Round"},
      {"mercy on, B at -200", -170, -220, 1, "win", "You Won!", "New Game"},
  };
  for (const TeamCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResultsTable t;
    t.Prefs().SetMercyRule(c.mercy);
    t.Scores().teamScore[0] = c.teamABefore;
    t.Scores().teamScore[1] = c.teamBBefore;
    t.SetRound({1, 1, 1, 1}, {1, 1, 1, 1});
    t.EndRound();
    EXPECT_EQ(model::TextOf(model::Progress(t.engine).gameEnd), c.gameEnd);
    EXPECT_EQ(t.End().headerTxt->Text(), c.header);
    EXPECT_EQ(t.End().finalButtonTxt->Text(), c.button);
    EXPECT_EQ(t.End().materialsWon->ActiveSelf(), std::string(c.gameEnd) == "win");
    // A finished game adds one letter to the stored matches, and an undecided round leaves them
    // empty.
    const std::string lastMatch = c.gameEnd == std::string("win")    ? "W"
                                  : c.gameEnd == std::string("lose") ? "L"
                                                                     : "";
    EXPECT_EQ(t.Prefs().GetLastMatches(), lastMatch);
    const std::string bg = c.gameEnd == std::string("win")    ? "Images/PopupStable/WonBg"
                           : c.gameEnd == std::string("lose") ? "Images/PopupStable/LostBg"
                                                              : "Images/PopupStable/GeneralPopup";
    EXPECT_EQ(t.End().endTurnBg->Sprite(), bg);
  }
}

struct SoloCase {
  const char* what;
  std::array<int, 4> before;
  const char* gameEnd;
  int winner;
  // Separate from the winner, because the round's leader gets a trophy even while the game goes
  // on.
  int trophy;  // -1: none shown
};

TEST(EndOfRound, SoloGameEndDecisionsThroughThePopup) {
  // Each seat gains 10. Unlike the team limit, this one must be passed: 110 becomes 120 and plays
  // on, 111 becomes 121 and wins. Seat 2 ends on 150, which is a loss for the player in seat A.
  // Two seats on 130 share the lead, so there is no winner and no trophy.
  const SoloCase cases[] = {
      {"120 is not above 120", {110, 80, 50, 20}, "", -1, 0},
      {"121 wins for seat A", {111, 80, 50, 20}, "win", 0, 0},
      {"a bot above the end wins", {20, 80, 140, 20}, "lose", 2, 2},
      {"a shared lead goes on", {120, 120, 40, 10}, "", -1, -1},
  };
  for (const SoloCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResultsTable t;
    t.Settings().gameMode = model::GameMode::Solo;
    auto& s = t.Scores();
    s.playerScore = c.before;
    t.SetRound({1, 1, 1, 1}, {1, 1, 1, 1});
    t.EndRound();
    EXPECT_EQ(model::TextOf(model::Progress(t.engine).gameEnd), c.gameEnd);
    // With no winner expected the field is not checked, since only a decided game gives it a
    // meaning here.
    if (c.winner >= 0) {
      EXPECT_EQ(t.End().soloWinner, c.winner);
    }
    for (int seat = 0; seat < 4; ++seat)
      EXPECT_EQ(t.End().soloTrophy[seat]->ActiveSelf(), seat == c.trophy) << seat;
  }
}

// 230 + 20 reaches exactly 250, so this one round both ends the game and feeds every counter.
TEST(EndOfRound, AWonGameRecordsEveryStatisticOnce) {
  ResultsTable t;
  t.Prefs().SetLastGame("started");
  t.Scores().teamScore[0] = 230;
  t.SetRound({1, 1, 1, 1}, {1, 1, 1, 1});
  t.EndRound();
  EXPECT_EQ(t.Prefs().GetWinCount(), 1);
  EXPECT_EQ(t.Prefs().GetDailyWin(), 1);
  EXPECT_EQ(t.Prefs().GetWinStreakCount(), 1);
  EXPECT_EQ(t.Prefs().GetDailyComplete(), 1);
  // The player's lifetime score grows by the round's 20, not by the game total of 250.
  EXPECT_EQ(t.Prefs().GetScore(), 20);
  EXPECT_EQ(t.Prefs().GetLastGame(), "finished");
  EXPECT_EQ(t.Prefs().GetWinRoundCount(), 1);
  // Counts the tricks seat A took, here one, and not the bids it made.
  EXPECT_EQ(t.Prefs().GetBidWinCount(), 1);
  EXPECT_EQ(t.Stats().winGeneral, 1);
  // Applause and the fanfare, together.
  const auto& played = t.engine.Sound().Played();
  // Must stop the test when it fails, because end() - 2 below needs at least two entries.
  ASSERT_GE(played.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(played.end() - 2, played.end()),
            (std::vector<std::string>{"applause", "winGame"}));
}

TEST(EndOfRound, ALostGameEndsTheStreakAndAddsOnlyAPositiveScore) {
  ResultsTable t;
  t.Prefs().SetWinStreakCount(3);
  t.StatsManager().SetAllStats();
  // Team B needs 10 more, and its made bid of 2 is worth at least 20.
  t.Scores().teamScore[1] = 240;
  // Team A bids 4 and takes 0: -40, which is not added to the player's total.
  t.SetRound({2, 1, 2, 1}, {0, 6, 0, 7});
  t.EndRound();
  EXPECT_EQ(model::Progress(t.engine).gameEnd, model::GameEnd::Lose);
  EXPECT_EQ(t.Prefs().GetScore(), 0);
  // A lost game ends the win streak, as an abandoned one does.
  EXPECT_EQ(t.Prefs().GetWinStreakCount(), 0);
  // The streak is checked in the stored preferences and in the live statistics, which must agree.
  EXPECT_EQ(t.Stats().winStreak, 0);
  EXPECT_EQ(t.Prefs().GetWinCount(), 0);
  // The daily count covers completed games, so a loss raises it as well.
  EXPECT_EQ(t.Prefs().GetDailyComplete(), 1);
  EXPECT_EQ(t.Prefs().GetLastMatches(), "L");
  // Applause alone: no clip of its own, and no fanfare.
  const auto& played = t.engine.Sound().Played();
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.back(), "applause");
  EXPECT_EQ(std::count(played.begin(), played.end(), "winGame"), 0);
}

// Seat A is judged on its own bid, not its team's. In the first case the team bids 3 and takes 5,
// yet the round is not counted as won because seat A's nil failed. Extra tricks do no harm: 2 bid
// and 5 taken still counts.
TEST(EndOfRound, AFailedNilIsNotAMadeBidAndAHeldNilCountsOnce) {
  struct Case {
    int bid, tricks, winRound, nilCount;
  } cases[] = {{0, 2, 0, 0}, {0, 0, 1, 1}, {3, 3, 1, 0}, {3, 2, 0, 0}, {2, 5, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bid) + " bid, " + std::to_string(c.tricks) + " taken");
    ResultsTable t;
    t.SetRound({c.bid, 3, 3, 3}, {c.tricks, 3, 3, 3});
    t.EndRound();
    EXPECT_EQ(t.Prefs().GetWinRoundCount(), c.winRound);
    EXPECT_EQ(t.Prefs().GetNilCount(), c.nilCount);
    EXPECT_EQ(t.Prefs().GetDailyNil(), c.nilCount);
    EXPECT_EQ(t.Prefs().GetBidWinCount(), c.tricks);
  }
}

// The request is counted after the button press, with a new table for each game count, so the
// second pass can't inherit a request from the first.
TEST(EndOfRound, TheFirstGameNeverRequestsAnAdvertAndLaterGamesDo) {
  for (int gameCount : {1, 2}) {
    ResultsTable t;
    int requests = 0;
    scoring::Results(t.engine).onAdRequest = [&] { ++requests; };
    t.Prefs().SetGameCount(gameCount);
    t.SetRound({1, 1, 1, 1}, {1, 1, 1, 1});
    t.EndRound();
    ASSERT_TRUE(t.PressFinal());
    EXPECT_EQ(requests, gameCount > 1 ? 1 : 0) << gameCount;
  }
}

TEST(EndOfRound, TheButtonWaitsForTheLevelBarAndClosesThePopup) {
  ResultsTable t;
  t.SetRound({1, 1, 1, 1}, {1, 1, 1, 1});
  t.End().StartSequence(t.End().DeckEndPopup());
  // Early enough that the popup is open while the bar is still filling, so the button must still
  // be locked.
  t.engine.Advance(0.45);
  EXPECT_TRUE(t.End().endTurnPopup->ActiveSelf());
  EXPECT_FALSE(t.End().finalButton->Interactable());
  // The player starts at 0 and gains 20 of the 100 points needed for level 1, which is also why
  // the bar ends at 0.2.
  EXPECT_EQ(t.End().currentResult->Text(), "20/100");
  EXPECT_EQ(t.End().nextLevel->Text(), "1");
  // Now 1.45 s after the start, just past the 1.4 s at which the first bar is full.
  t.engine.Advance(1.0);
  EXPECT_TRUE(t.End().finalButton->Interactable());
  EXPECT_FLOAT_EQ(t.End().levelBar->Fill(), 0.2f);
  ASSERT_TRUE(t.PressFinal());
  // The first press uses up the button at once, before the popup has finished closing.
  EXPECT_FALSE(t.PressFinal());
  t.engine.Advance(0.5);
  EXPECT_FALSE(t.End().endTurnPopup->ActiveSelf());
  EXPECT_FALSE(t.End().endTurnBlack->ActiveSelf());
}

// 240 + 20 passes the limit. With the close button hidden, the popup can't be dismissed that way
// once the game is over.
TEST(EndOfRound, AFinishedGameOpensTheNewGamePopupWithoutItsCloseButton) {
  ResultsTable t;
  t.Scores().teamScore[0] = 240;
  t.SetRound({1, 1, 1, 1}, {1, 1, 1, 1});
  t.EndRound();
  ASSERT_TRUE(t.PressFinal());
  t.engine.Advance(1.0);
  EXPECT_TRUE(t.Find(n::kNewGamePopup)->ActiveSelf());
  EXPECT_FALSE(t.Find(n::kNewCloseButton)->ActiveSelf());
}

TEST(EndOfRound, ReachingTheNextThresholdRaisesTheLevelWithItsPopup) {
  ResultsTable t;
  t.Prefs().SetScore(80);
  t.StatsManager().SetAllStats();
  t.SetRound({1, 1, 1, 1}, {1, 1, 1, 1});
  t.EndRound();
  // 80 + 20 is exactly 100, the start of level 1: the inclusive check raises the level.
  EXPECT_EQ(t.Prefs().GetPreviousLevel(), 1);
  EXPECT_EQ(t.Stats().previousLevel, 1);
  EXPECT_TRUE(t.Level().levelPopup->ActiveSelf());
  EXPECT_EQ(t.Level().levelTxt->Text(), "1");
  // Progress is counted from the start of the current level. Level 1 runs from 100 to 250, so a
  // score of 100 is 0 of 150.
  EXPECT_EQ(t.End().currentResult->Text(), "0/150");
  EXPECT_TRUE(t.End().finalButton->Interactable());
}

// 240 + 20 = 260 passes both 100 and 250. The levels are raised one at a time, each with its own
// bar, so the checks below follow the order: first level at 1.4 s, second at 2.4 s, popup closed
// by 3.45 s.
TEST(EndOfRound, TwoThresholdsAtOnceRaiseTwoLevelsAndTheSecondClosesThePopup) {
  ResultsTable t;
  t.Prefs().SetScore(240);
  t.StatsManager().SetAllStats();
  t.SetRound({1, 1, 1, 1}, {1, 1, 1, 1});
  t.End().StartSequence(t.End().DeckEndPopup());
  t.engine.Advance(1.45);
  EXPECT_EQ(t.Stats().previousLevel, 1);
  EXPECT_TRUE(t.Level().levelPopup->ActiveSelf());
  // The button is free right after the second check has started, before its bar fills.
  EXPECT_TRUE(t.End().finalButton->Interactable());
  t.engine.Advance(1.0);
  EXPECT_EQ(t.Stats().previousLevel, 2);
  // 260 is 10 points past the start of level 2, and the next level is 200 points wide.
  EXPECT_EQ(t.End().currentResult->Text(), "10/200");
  t.engine.Advance(1.0);
  EXPECT_FALSE(t.Level().levelPopup->ActiveSelf());
  EXPECT_EQ(t.Prefs().GetPreviousLevel(), 2);
}

TEST(EndOfRound, TheFinalButtonActsOncePerOpening) {
  // Two levels at once: the second level bar frees the button again while the popup closes.
  ResultsTable t;
  int requests = 0;
  scoring::Results(t.engine).onAdRequest = [&] { ++requests; };
  t.Prefs().SetGameCount(2);
  t.Prefs().SetScore(240);
  t.StatsManager().SetAllStats();
  t.SetRound({1, 1, 1, 1}, {1, 1, 1, 1});
  t.End().StartSequence(t.End().DeckEndPopup());
  // The first bar fills 1.4 s after the start, the second 1 s later, while the popup closes.
  t.engine.Advance(2.1);
  ASSERT_TRUE(t.PressFinal());
  // Moves to 2.45 s, just after the second bar has filled at 2.4 s and before the popup, which
  // takes up to half a second to close, is gone.
  t.engine.Advance(0.35);
  // Guards the test itself: if the popup had already closed, the next press would prove nothing.
  ASSERT_TRUE(t.End().endTurnPopup->ActiveInHierarchy());
  // The result is ignored on purpose. What matters is that the press causes no second request,
  // whether or not the button accepts it.
  t.PressFinal();
  t.engine.Advance(2.0);
  EXPECT_EQ(requests, 1);
  EXPECT_FALSE(t.End().endTurnPopup->ActiveSelf());

  // The next opening takes one press again.
  t.SetRound({1, 1, 1, 1}, {1, 1, 1, 1});
  t.EndRound();
  // Adds a margin to the two seconds of EndRound, so the bar has filled and the button is free
  // again.
  t.engine.Advance(1.0);
  ASSERT_TRUE(t.PressFinal());
  EXPECT_EQ(requests, 2);
}

// Team A bids 6 and takes 7 for 61, team B bids 5 and takes 6 for 51. Added to 88 and 55 these
// give 149 and 106, both under the limit, so the reported game end is empty.
TEST(EndOfRound, TheRoundEventCarriesBidsTricksScoresAndTotals) {
  ResultsTable t;
  std::vector<scoring::RoundReport> reports;
  scoring::Results(t.engine).onRound = [&](const scoring::RoundReport& r) { reports.push_back(r); };
  t.Scores().teamScore[0] = 88;
  t.Scores().teamScore[1] = 55;
  t.SetRound({4, 3, 2, 2}, {5, 4, 2, 2});
  t.EndRound();
  // Proves that the event fires exactly once for a round, and stops the test before an empty list
  // is indexed.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].bids, (std::vector<int>{4, 3, 2, 2}));
  EXPECT_EQ(reports[0].tricks, (std::vector<int>{5, 4, 2, 2}));
  EXPECT_EQ(reports[0].roundScores, (std::vector<int>{61, 51}));
  EXPECT_EQ(reports[0].totals, (std::vector<int>{149, 106}));
  EXPECT_EQ(reports[0].round, 1);
  EXPECT_EQ(reports[0].gameEnd, "");
}

}  // namespace
}  // namespace results_test

namespace results_test {
namespace {

// Only the bots' avatars are set here; seat A's 7 comes from the player's own preferences. Each
// mode has its own set of images, both indexed by seat, so a mix-up between partner order and seat
// order would show.
TEST(EndOfRound, ShowsEverySeatsAvatarOfTheGameUnderWay) {
  for (auto mode : {model::GameMode::Team, model::GameMode::Solo}) {
    SCOPED_TRACE(model::TextOf(mode));
    ResultsTable t;
    t.Settings().gameMode = mode;
    auto& seats = presentation::InGamePlayerInfo::Fields(t.engine);
    seats.chosenAvatar[1] = "11";
    seats.chosenAvatar[2] = "22";
    seats.chosenAvatar[3] = "33";
    t.SetRound({4, 5, 3, 1}, {5, 2, 4, 2});
    t.EndRound();
    if (mode == model::GameMode::Team) {
      EXPECT_EQ(t.End().teamAvatar[0]->Sprite(), "Images/Avatars/7");
      EXPECT_EQ(t.End().teamAvatar[2]->Sprite(), "Images/Avatars/22");
      EXPECT_EQ(t.End().teamAvatar[1]->Sprite(), "Images/Avatars/11");
      EXPECT_EQ(t.End().teamAvatar[3]->Sprite(), "Images/Avatars/33");
    } else {
      const char* expected[] = {"7", "11", "22", "33"};
      for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(t.End().soloAvatar[seat]->Sprite(),
                  std::string("Images/Avatars/") + expected[seat]);
    }
  }
}

}  // namespace
}  // namespace results_test
