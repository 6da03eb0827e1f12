/*
 * Runs the statistics, the popups, the victory effects and the scoreboard on a headless results
 * scene and reads back what they show and store. A test usually writes preferences or scores,
 * triggers one operation and then advances the engine, because texts, scales and buttons reach
 * their final state over time. Managers load stored values with the scene, so tests that write
 * such preferences reload it before opening a popup. Several expectations sample an animation
 * partway, which makes the amounts passed to Advance part of the test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "presentation/new_game_popup.h"
#include "scenes/results_scene.h"
#include "tests/scoring/results_table.h"

namespace results_test {
namespace {

namespace n = scenes::results_names;

// Every event operation changes its counters and the store together.
TEST(Statistics, EveryEventIsStoredAtOnce) {
  ResultsTable t;
  auto& m = t.StatsManager();
  auto p = t.Prefs();
  m.WinCalculation();
  m.WinStreakCalculation();
  m.WinRoundCalculation();
  // The argument is a number of tricks and not one event, so 4 is added to the daily count and to
  // the lifetime count alike.
  m.DailyBidWinCalculation(4);
  m.NilCalculation();
  // Only a positive round score is added. Of 72, -40 and 0 the first alone counts, and the stored
  // total stays at 72.
  m.TotalScoreCalculation(72);
  m.TotalScoreCalculation(-40);
  m.TotalScoreCalculation(0);
  m.BidCountCalculation();
  m.GoalCalculation();
  m.StarCalculation();
  m.DailyCompleteCalculation();
  m.GameCountCalculation();
  EXPECT_EQ(p.GetWinCount(), 1);
  EXPECT_EQ(p.GetDailyWin(), 1);
  EXPECT_EQ(p.GetWinStreakCount(), 1);
  EXPECT_EQ(p.GetWinRoundCount(), 1);
  EXPECT_EQ(p.GetDailyBidWin(), 4);
  EXPECT_EQ(p.GetBidWinCount(), 4);
  EXPECT_EQ(p.GetNilCount(), 1);
  EXPECT_EQ(p.GetDailyNil(), 1);
  EXPECT_EQ(p.GetScore(), 72);
  EXPECT_EQ(p.GetBidCount(), 1);
  EXPECT_EQ(p.GetGoalCount(), 1);
  EXPECT_EQ(p.GetStarCount(), 1);
  EXPECT_EQ(p.GetDailyComplete(), 1);
  EXPECT_EQ(p.GetGameCount(), 1);
  // A fresh load reads the same values back.
  t.Stats() = {};
  // The counters in memory were wiped just above, so the values checked next can come only from
  // the store.
  m.SetAllStats();
  EXPECT_EQ(t.Stats().totalScore, 72);
  EXPECT_EQ(t.Stats().bidWinCount, 4);
  EXPECT_EQ(t.Stats().gameCount, 1);
}

TEST(Statistics, AnAbandonedGameEndsTheStreakAndCountsAsALoss) {
  ResultsTable t;
  t.Prefs().SetWinStreakCount(4);
  t.Prefs().SetLastGame("started");
  // Brings the preferences written above into the counters before the check works on them.
  t.StatsManager().SetAllStats();
  // A last game still marked "started" was never finished. The check ends the streak of 4, records
  // an "L" and marks the game now beginning as "started".
  t.StatsManager().WinStreakCheck();
  EXPECT_EQ(t.Prefs().GetWinStreakCount(), 0);
  EXPECT_EQ(t.Prefs().GetLastMatches(), "L");
  EXPECT_EQ(t.Prefs().GetLastGame(), "started");
  // A finished previous game changes nothing but the state.
  t.Prefs().SetLastGame("finished");
  t.StatsManager().WinStreakCheck();
  EXPECT_EQ(t.Prefs().GetLastMatches(), "L");
  EXPECT_EQ(t.Prefs().GetLastGame(), "started");
}

TEST(Statistics, TheLastMatchesKeepTheFiveMostRecentInOrderOfPlay) {
  ResultsTable t;
  for (const char* r : {"W", "L", "W", "W", "L"})
    t.StatsManager().AddLastMatch(r);
  EXPECT_EQ(t.Prefs().GetLastMatches(), "W,L,W,W,L");
  // With five results already held, the sixth pushes out the oldest, the "W" at the front.
  t.StatsManager().AddLastMatch("W");
  EXPECT_EQ(t.Prefs().GetLastMatches(), "L,W,W,L,W");
  // The record survives a reload of the scene.
  t.engine.LoadScene("Game");
  // The manager is asked for again after the reload, and its list has been split back out of the
  // comma separated text.
  EXPECT_EQ(t.StatsManager().lastMatches, (std::vector<std::string>{"L", "W", "W", "L", "W"}));
}

TEST(StatisticsPopup, ANewInstallShowsZerosAndEmptySlots) {
  ResultsTable t;
  t.StatsManager().StatisticToggle();
  auto& m = t.StatsManager();
  // The content starts out of view below the popup and comes into view as it opens.
  t.engine.Frame();
  EXPECT_LT(m.midContent->LocalPosition().y, -500.0f);
  t.engine.Advance(2.0);
  EXPECT_FLOAT_EQ(m.midContent->LocalPosition().y, 0.0f);
  // No games have been played, so the rate must come out as zero and not as the result of dividing
  // by zero.
  EXPECT_EQ(m.winRateTxt->Text(), "%0");
  EXPECT_EQ(m.bidRateTxt->Text(), "%0");
  EXPECT_EQ(m.scoreResult->Text(), "0");
  EXPECT_EQ(m.gamePlayed->Text(), "0");
  EXPECT_EQ(m.currentLevelTxt->Text(), "0");
  EXPECT_EQ(m.nextLevelTxt->Text(), "1");
  EXPECT_EQ(m.lastMatchesArray[0]->Sprite(), "Images/StatisticPopup/MatchEmpty");
  EXPECT_FLOAT_EQ(m.statsPopup->LocalScale().x, 1.5f);
  // The 7 is the avatar that the test table writes to the preferences after loading its scene.
  EXPECT_EQ(m.playerAvatar->Sprite(), "Images/Avatars/7");
}

TEST(StatisticsPopup, RatesCountUpExactlyAndResultsFillTheSlots) {
  // Rates are cut down to whole percents and not rounded: 2 of 3 shows %66 and 1 of 3 shows %33.
  // The first row also has no bids at all, which must show %0.
  struct Case {
    int wins, games, bidsMade, bids;
    const char *winText, *bidText;
  } cases[] = {
      {7, 10, 0, 0, "%70", "%0"}, {53, 100, 1, 3, "%53", "%33"}, {2, 3, 2, 3, "%66", "%66"}};
  for (const Case& c : cases) {
    ResultsTable t;
    auto p = t.Prefs();
    p.SetWinCount(c.wins), p.SetGameCount(c.games);
    p.SetWinRoundCount(c.bidsMade), p.SetBidCount(c.bids);
    p.SetLastMatches("W,L");
    t.engine.LoadScene("Game");
    // Taken after the reload, so that the reference belongs to the scene now running.
    auto& m = t.StatsManager();
    m.StatisticToggle();
    t.engine.Frame();
    // After a single frame the count is still at its start, which is %1 for a rate above zero; a
    // rate of zero has nothing to count.
    EXPECT_EQ(m.winRateTxt->Text(), c.wins > 0 ? "%1" : "%0") << "the count starts from %1";
    t.engine.Advance(1.5);
    EXPECT_EQ(m.winRateTxt->Text(), c.winText);
    EXPECT_EQ(m.bidRateTxt->Text(), c.bidText);
    // The tolerance is just over one percent, which leaves room for a fill that stops at the whole
    // percent: 0.66 against 0.6667.
    EXPECT_NEAR(m.winRate->Fill(), c.wins / float(c.games), 0.011f);
    EXPECT_EQ(m.lastMatchesArray[0]->Sprite(), "Images/StatisticPopup/MatchWin");
    EXPECT_EQ(m.lastMatchesArray[1]->Sprite(), "Images/StatisticPopup/MatchLose");
    EXPECT_FLOAT_EQ(m.lastMatchesArray[4]->LocalScale().x, 1.0f);
    // The close button toggles it shut.
    ASSERT_TRUE(t.Find(n::kStatsClose)->Click());
    t.engine.Advance(0.5);
    EXPECT_FALSE(m.statsPopup->ActiveSelf());
  }
}

TEST(StatisticsPopup, TheLevelRisesSilentlyOnlyPastTheNextThreshold) {
  // A level is passed only when the total goes beyond its threshold: 100 stays at level 0 and 101
  // reaches level 1 with 1 point of the next 150. The steps add up, so level 1 ends at 100 + 150 =
  // 250, and a total of 260 shows level 2 with 10 of 200.
  struct Case {
    int level, total, shownLevel;
    const char* progress;
  } cases[] = {{0, 100, 0, "100/100"}, {0, 101, 1, "1/150"}, {1, 260, 2, "10/200"}};
  for (const Case& c : cases) {
    ResultsTable t;
    t.Prefs().SetPreviousLevel(c.level);
    t.Prefs().SetScore(c.total);
    t.engine.LoadScene("Game");
    t.StatsManager().StatisticToggle();
    t.engine.Advance(2.0);
    EXPECT_EQ(t.StatsManager().currentResult->Text(), c.progress);
    // Opening the popup also stores the new level, so the rise is not counted again next time.
    EXPECT_EQ(t.Prefs().GetPreviousLevel(), c.shownLevel);
    EXPECT_EQ(t.StatsManager().currentLevelTxt->Text(), std::to_string(c.shownLevel));
    EXPECT_FALSE(t.Level().levelPopup->ActiveSelf()) << "no level-up popup here";
  }
}

TEST(LevelUpPopup, OpensWithItsLevelRevealsItsPiecesAndClosesFromItsButton) {
  ResultsTable t;
  auto& level = t.Level();
  level.StartSequence(level.LevelUpToggle(3));
  t.engine.Advance(0.3);
  EXPECT_EQ(level.levelTxt->Text(), "3");
  EXPECT_EQ(level.levelSubTxt->Text(), "3");
  // The button stays locked while the pieces are still being revealed and opens up once they are
  // in place.
  EXPECT_FALSE(level.closeButton->Interactable());
  t.engine.Advance(2.0);
  EXPECT_TRUE(level.closeButton->Interactable());
  EXPECT_FLOAT_EQ(level.levelCrown->LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(level.levelPopup->LocalScale().x, 1.5f);
  const auto& played = t.engine.Sound().Played();
  // Guards the next check, which steps back two entries from the end of the list. A shorter list
  // has to stop the test here.
  ASSERT_GE(played.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(played.end() - 2, played.end()),
            (std::vector<std::string>{"applause", "winGame"}));
  ASSERT_TRUE(t.Find(n::kLevelClose)->Click());
  t.engine.Advance(0.5);
  EXPECT_FALSE(level.levelPopup->ActiveSelf());
  EXPECT_FALSE(level.levelBlack->ActiveSelf());
  // A second level-up does not start a second burst rotation.
  level.StartSequence(level.LevelUpToggle(4));
  t.engine.Advance(2.0);
  // Kill returns how many tweens it ended. One means that the second opening kept the rotation
  // already running; another one on top would have made it two.
  EXPECT_EQ(t.engine.Tweens().Kill(level.levelBurst), 1);
}

TEST(Victory, BurstsStartOncePerSceneAndTheOrnamentsSettle) {
  ResultsTable t;
  auto& fx = t.Effects();
  for (int game = 0; game < 2; ++game) {
    // The win of the first pass has to be cleared, as both games are played in the same scene.
    model::Progress(t.engine).gameEnd = model::GameEnd::None;
    t.Scores().teamScore[0] = 240;
    t.Scores().teamScore[1] = 0;
    // Team A bids 2 and takes 2, which adds 20 to its 240 and takes it past 250, so each pass ends
    // in a win.
    t.SetRound({1, 1, 1, 1}, {1, 1, 1, 1});
    // Started by hand and not through EndRound, which would advance 2.0 in one go and miss the
    // moments at which the fireworks are counted.
    t.End().StartSequence(t.End().DeckEndPopup());
    t.engine.Advance(0.4 + 0.3);
    // The bursts are staggered: one is alive at 0.7, three at 1.2, and by 2.2 they have all gone.
    EXPECT_EQ(fx.Fireworks().size(), 1u);
    t.engine.Advance(0.5);
    EXPECT_EQ(fx.Fireworks().size(), 3u);
    t.engine.Advance(1.0);
    EXPECT_TRUE(fx.Fireworks().empty());
    EXPECT_FLOAT_EQ(fx.goldSpades->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(fx.oliveCrown->LocalScale().x, 1.0f);
    t.End().StartSequence(t.End().DeckEndPopup());
    t.engine.Advance(1.0);
  }
  EXPECT_TRUE(fx.BurstStarted());
  float before = fx.burstA->LocalRotation();
  t.engine.Advance(1.0);
  // The burst turns 20 degrees per unit of time. A rotation started again by the second victory
  // would show up here as a different speed.
  EXPECT_NEAR(fx.burstA->LocalRotation() - before, 20.0f, 1.5f);
  // Once the rest has settled, the endless rotations alone leave nothing to wake for: the
  // headless runner jumps over their frames.
  EXPECT_TRUE(std::isinf(t.engine.NextWake()));
  // One tween per burst after two victories proves that the endless rotations did not pile up.
  EXPECT_EQ(t.engine.Tweens().Kill(fx.burstA), 1);
  EXPECT_EQ(t.engine.Tweens().Kill(fx.burstB), 1);
}

TEST(Scoreboard, BidsTricksTickAndPreviews) {
  ResultsTable t;
  auto& b = t.Board();
  t.Scores().teamScore[0] = 100;
  t.Scores().teamScore[1] = -20;
  b.NewGameScoreboard();
  // Team B stands at -20 and is drawn in light red, while team A's 100 stays white.
  EXPECT_EQ(b.teamBScoreTxt->TextColor(), plat::Color::Rgb255(255, 84, 91));
  EXPECT_EQ(b.teamAScoreTxt->TextColor(), plat::kWhite);
  t.Scores().playerBid[0] = 4;
  b.ImplementBidding(0);
  EXPECT_EQ(b.teamAPointTxt->Text(), "0/4");
  t.Scores().playerBid[2] = 3;
  b.ImplementBidding(2);
  EXPECT_EQ(b.teamAPointTxt->Text(), "0/7");
  t.Scores().playerBid[1] = 5;
  b.ImplementBidding(1);
  for (int trick = 0; trick < 6; ++trick) {
    // Only the seat's own count is raised here. The team count that later reads 7/7 is kept by
    // IncreaseTeamScore, which has to be called once per trick.
    t.Scores().playerPoint[0] += 1;
    b.IncreaseTeamScore(0);
  }
  // Six tricks on a bid of 7 leave the tick hidden and the total at 100, as a preview starts only
  // once the bid is made.
  EXPECT_FALSE(b.teamATick->ActiveSelf());
  EXPECT_EQ(b.teamAScoreTxt->Text(), "100");
  t.Scores().playerPoint[2] += 1;
  b.IncreaseTeamScore(2);
  t.engine.Advance(1.0);
  EXPECT_EQ(b.teamAPointTxt->Text(), "7/7");
  EXPECT_EQ(b.teamAPointTxt->TextColor(), plat::Color::Rgb255(44, 255, 104));
  EXPECT_TRUE(b.teamATick->ActiveSelf());
  EXPECT_FLOAT_EQ(b.teamATick->LocalScale().x, 0.8f);
  // The seventh trick makes the bid and the preview jumps to 100 + 70; the next one adds a single
  // point for the overtrick.
  EXPECT_EQ(b.teamAScoreTxt->Text(), "170");
  t.Scores().playerPoint[0] += 1;
  b.IncreaseTeamScore(0);
  EXPECT_EQ(b.teamAScoreTxt->Text(), "171");
  // Team B below its bid: only the point text moves.
  t.Scores().playerPoint[1] += 1;
  b.IncreaseTeamScore(1);
  EXPECT_EQ(b.teamBPointTxt->Text(), "1/5");
  EXPECT_EQ(b.teamBScoreTxt->Text(), "-20");
  // A failed nil shows the total less the nil points.
  b.TeamScoreForNil("B", 50);
  EXPECT_EQ(b.teamBScoreTxt->Text(), "-70");
}

TEST(Scoreboard, SoloPreviewsAndTheSeatBoxes) {
  ResultsTable t;
  // Set before NewGameScoreboard, which picks the team board or the four seat boxes by the mode.
  t.Settings().gameMode = model::GameMode::Solo;
  auto& b = t.Board();
  t.Scores().playerScore[1] = 40;
  b.NewGameScoreboard();
  EXPECT_FALSE(b.scoreboardContainer->ActiveSelf());
  EXPECT_TRUE(b.playerContainer[1]->ActiveSelf());
  EXPECT_EQ(b.playerTxt[1]->Text(), "40");
  t.Scores().playerBid[1] = 3;
  t.Scores().playerPoint[1] = 2;
  b.IncreaseSoloScore(1);
  EXPECT_EQ(b.playerTxt[1]->Text(), "40");
  t.Scores().playerPoint[1] = 5;
  // Seat 1 now has 5 tricks on a bid of 3, so the preview is 40 + 30 + 2 = 72. With 2 tricks it
  // still showed the real total of 40.
  b.IncreaseSoloScore(1);
  EXPECT_EQ(b.playerTxt[1]->Text(), "72");
  t.engine.Advance(1.0);
  EXPECT_FLOAT_EQ(b.playerContainer[3]->LocalScale().x, 1.0f);
}

TEST(Scoreboard, OnlyScreensTallerThanSevenTenthsAreRescaled) {
  for (plat::Vec2 screen : {plat::Vec2{1024, 768}, plat::Vec2{1920, 1080}}) {
    ResultsTable t(screen);
    auto& b = t.Board();
    b.NewGameScoreboard();
    t.engine.Advance(0.1);
    // 768 / 1024 is 0.75 and counts as tall, while 1080 / 1920 is about 0.56 and does not.
    bool tall = screen.y / screen.x > 0.7f;
    EXPECT_FLOAT_EQ(b.scoreboardContainer->LocalScale().x, tall ? 0.8f : 1.0f);
    if (tall) {
      b.ScaleItemToScreen();
      EXPECT_FLOAT_EQ(b.statsButton->LocalScale().x, 0.7f);
      // The button stays beside the scoreboard, clear of it.
      plat::Element* board = b.scoreboardContainer;
      // LossyScale includes the scale of the parents, so the edges are compared as they appear on
      // screen after the rescale.
      float boardRight = board->Position().x + board->Size().x * board->LossyScale().x / 2;
      float buttonLeft =
          b.statsButton->Position().x - b.statsButton->Size().x * b.statsButton->LossyScale().x / 2;
      EXPECT_GT(buttonLeft, boardRight);
    }
  }
}

TEST(Scoreboard, AScreenOfExactlySevenTenthsIsNotRescaled) {
  // The canvas is 1080 high, so its width is the pixel width scaled; the shape is judged on the
  // screen's whole pixels. Above: one pixel taller than seven tenths.
  struct Case {
    int width, height;
    bool rescaled;
  } cases[] = {{1100, 770, false}, {1200, 840, false}, {1000, 700, false},
               {1100, 771, true},  {1024, 768, true},  {1920, 1080, false}};
  for (Case c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    // Follows the canvas rule: 1100 by 770 gives a width of about 1542.86. Dividing 1080 by that
    // can land on either side of 0.7 in float, which is why the whole pixel size is passed as
    // well.
    const float canvasWidth = c.width / (c.height / 1080.0f);
    ResultsTable t(plat::Vec2{canvasWidth, 1080}, plat::PixelSize{c.width, c.height});
    t.Board().NewGameScoreboard();
    t.engine.Advance(0.1);
    EXPECT_FLOAT_EQ(t.Board().scoreboardContainer->LocalScale().x, c.rescaled ? 0.8f : 1.0f);
  }
}

TEST(NewGamePopup, TitleWarningAndCloseButton) {
  ResultsTable t;
  auto& general = scenes_test::SceneManager<presentation::GeneralGameSettings>(t.engine);
  t.Prefs().SetGameType("team");
  // The last game is not marked as started, so the popup opens with its close button and without
  // the warning.
  presentation::NewGamePopupToggle(general);
  t.engine.Advance(1.2);
  EXPECT_EQ(general.gameTypeTitle->Text(), "Partner Game - 250");
  EXPECT_TRUE(general.newCloseButton->ActiveSelf());
  EXPECT_FALSE(general.warningSection->ActiveSelf());
  EXPECT_FLOAT_EQ(general.newGameIcon->LocalScale().x, 1.0f);
  ASSERT_TRUE(t.Find(n::kNewCloseButton)->Click());
  t.engine.Advance(0.5);
  EXPECT_FALSE(general.newGamePopup->ActiveSelf());

  t.Prefs().SetGameType("solo");
  // A game in progress turns the popup round: the warning appears and the close button goes away.
  t.Prefs().SetLastGame("started");
  // Selects the long game, whose solo end score of 240 appears in the title.
  t.Settings().chosenScore = 1;
  general.StartSequence(general.NewGamePopupToggleIE(1));
  t.engine.Advance(0.7);
  EXPECT_EQ(general.gameTypeTitle->Text(), "Solo Game - 240");
  EXPECT_TRUE(general.warningSection->ActiveSelf());
  EXPECT_FALSE(general.newCloseButton->ActiveSelf());
}

}  // namespace
}  // namespace results_test
