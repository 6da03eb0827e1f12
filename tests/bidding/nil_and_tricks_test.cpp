/*
 * Checks what taking tricks does to nil marks, trick indicators, success marks and the score
 * texts. Most tests declare four bids without running the bidding, hand tricks to seats, and
 * advance the clock to look at a pulse midway or at its end. A trick passes through the nil
 * manager before it is counted, and both work on the scores the table shares.
 */
#include <gtest/gtest.h>

#include "tests/bidding/bidding_table.h"

namespace bidding_test {
namespace {

// Green marks a nil that still stands and a bid that has been reached. The two reds differ
// slightly: kNilFailRed is for the text of a failed nil mark, kNilTakenRed for the trick indicator
// of a nil bidder who took a trick.
constexpr plat::Color kGreen = plat::Color::Rgb255(44, 255, 104);
constexpr plat::Color kNilFailRed = plat::Color::Rgb255(255, 84, 85);
constexpr plat::Color kNilTakenRed = plat::Color::Rgb255(255, 91, 91);

const char* const kSeats[] = {"A", "B", "C", "D"};

plat::Element* NilText(BiddingTable& t, int seat) {
  return t.Find(std::string("NilMark") + kSeats[seat] + "/Txt");
}
plat::Element* NilFail(BiddingTable& t, int seat) {
  return t.Find(std::string("NilMark") + kSeats[seat] + "/NilFail");
}

// Declares the four bids as the bidding would leave them, with the nil marks shown.
void Declare(BiddingTable& t, std::array<int, 4> bids) {
  auto& s = t.Scores();
  s.playerBid = bids;
  // Partners sit two seats apart, so bids {3, 4, 0, 2} give the teams 3 and 6.
  s.teamBid[0] = bids[0] + bids[2];
  s.teamBid[1] = bids[1] + bids[3];
  for (int seat = 0; seat < 4; ++seat)
    if (bids[seat] == 0) t.Nils().ActivatePlayerNil(seat);
  // This time passes before any trick, so the moments a test advances to afterwards count from the
  // trick itself.
  t.engine.Advance(0.5);
}

// A trick won by a seat, in the order the trick resolution calls the two managers.
void WinTrick(BiddingTable& t, int seat) {
  // The order shows in the score text: the nil's loss is written first, and counting the trick may
  // then replace it with a preview.
  t.Nils().SetPlayerNilState(seat);
  t.Bids().ScoreAdjustment(seat);
}

TEST(NilMarks, AFailedNilFailsOnceAndTurnsRedAtTheEndOfItsPulse) {
  BiddingTable t;
  Declare(t, {3, 4, 0, 2});
  const int seat = 2;
  WinTrick(t, 0);
  WinTrick(t, 1);
  EXPECT_FALSE(NilFail(t, seat)->ActiveSelf());

  WinTrick(t, seat);  // the third trick of the round
  ASSERT_TRUE(NilFail(t, seat)->ActiveSelf());
  EXPECT_FLOAT_EQ(NilFail(t, seat)->LocalScale().x, 4.0f);
  // At 0.45 s the pulse is still running and the text is unchanged; by 0.55 s the scale has fallen
  // from 4 to 1 and the text has flipped.
  t.engine.Advance(0.45);
  EXPECT_EQ(NilText(t, seat)->Text(), "+50");
  t.engine.Advance(0.1);
  EXPECT_EQ(NilText(t, seat)->Text(), "-50");
  EXPECT_EQ(NilText(t, seat)->TextColor(), kNilFailRed);
  EXPECT_FLOAT_EQ(NilFail(t, seat)->LocalScale().x, 1.0f);
  EXPECT_TRUE(t.Nils().CheckPlayerNilState(seat));

  // Later tricks change nothing on the mark.
  WinTrick(t, seat);
  // A second failure would put the mark back at scale 4, so a scale of 1 right after the trick
  // shows that the pulse did not restart.
  EXPECT_FLOAT_EQ(NilFail(t, seat)->LocalScale().x, 1.0f);
  t.engine.Advance(1);
  EXPECT_EQ(NilText(t, seat)->Text(), "-50");
}

TEST(NilMarks, TheLongGameShowsAHundred) {
  BiddingTable t;
  // With this setting a nil is worth 100 instead of 50, both when it is shown and when it fails.
  t.Settings().chosenScore = 1;
  Declare(t, {0, 4, 3, 2});
  EXPECT_EQ(NilText(t, 0)->Text(), "+100");
  WinTrick(t, 0);
  t.engine.Advance(0.55);
  EXPECT_EQ(NilText(t, 0)->Text(), "-100");
}

TEST(NilMarks, ATeamScoreDropsByTheNilValueAtTheFirstFailingTrick) {
  for (int seat = 0; seat < 4; ++seat) {
    SCOPED_TRACE(seat);
    BiddingTable t;
    t.Scores().teamScore[0] = 120;
    t.Scores().teamScore[1] = 80;
    std::array<int, 4> bids{3, 3, 3, 3};
    // The partner's 3 is then the whole team bid, which one trick does not reach. The text
    // therefore shows just the loss: 120 - 50 = 70 for team A, or 80 - 50 = 30 for team B.
    bids[seat] = 0;
    Declare(t, bids);
    const bool teamA = seat % 2 == 0;
    WinTrick(t, seat);
    EXPECT_EQ(t.Find(teamA ? "Scoreboard/TeamAScoreTxt" : "Scoreboard/TeamBScoreTxt")->Text(),
              teamA ? "70" : "30");
    // The other team's stored score is not zero, so a text still reading 0 shows that the trick
    // did not rewrite it.
    EXPECT_EQ(t.Find(teamA ? "Scoreboard/TeamBScoreTxt" : "Scoreboard/TeamAScoreTxt")->Text(), "0");
  }
}

TEST(NilMarks, BothPartnersNilKeepTheTeamCleanUntilOneTakesATrick) {
  BiddingTable t;
  t.Scores().teamScore[0] = 10;
  Declare(t, {0, 4, 0, 5});
  EXPECT_TRUE(t.Nils().NilCheckTeamA());
  WinTrick(t, 1);
  EXPECT_TRUE(t.Nils().NilCheckTeamA());
  WinTrick(t, 2);
  EXPECT_FALSE(t.Nils().NilCheckTeamA());
  // Neither seat 1 nor seat 3 bid nil, so the check also holds for a team without nils; it turns
  // false when a nil has failed.
  EXPECT_TRUE(t.Nils().NilCheckTeamB());
  // The failed nil first showed 10 - (50 + 50); the trick, counted right after, made the team's
  // bid of 0, so the preview now reads 10 + 1 overtrick + 50 - 50.
  EXPECT_EQ(t.Find("Scoreboard/TeamAScoreTxt")->Text(), "11");
  EXPECT_EQ(t.Find("Scoreboard/TeamAScoreTxt")->TextColor(), plat::kWhite);
}

TEST(NilMarks, ASoloGameChangesOnlyTheMarks) {
  BiddingTable t;
  t.Settings().gameMode = model::GameMode::Solo;
  t.Find("Scoreboard/TeamBScoreTxt")->SetText("untouched");
  Declare(t, {3, 0, 4, 2});
  // Called without ScoreAdjustment, so a change to the marker text could come only from the nil
  // manager.
  t.Nils().SetPlayerNilState(1);
  EXPECT_TRUE(NilFail(t, 1)->ActiveSelf());
  EXPECT_EQ(t.Find("Scoreboard/TeamBScoreTxt")->Text(), "untouched");
}

TEST(NilMarks, ASeatThatDidNotBidNilIsNeverFailed) {
  BiddingTable t;
  Declare(t, {3, 4, 2, 2});
  WinTrick(t, 0);
  EXPECT_FALSE(NilFail(t, 0)->ActiveSelf());
  EXPECT_FALSE(t.Nils().CheckPlayerNilState(0));
  EXPECT_FALSE(t.Nils().CheckPlayerNilState(1));
  // Seat numbers outside 0 to 3 answer false.
  EXPECT_FALSE(t.Nils().CheckPlayerNilState(4));
  EXPECT_FALSE(t.Nils().CheckPlayerNilState(-1));
}

TEST(NilMarks, ANewNilHidesTheFailedMarkOfAnEarlierRound) {
  BiddingTable t;
  Declare(t, {0, 4, 3, 2});
  WinTrick(t, 0);
  t.engine.Advance(1);
  t.Nils().RemoveAllNils();
  // Looks at the whole hierarchy, because hiding the parent mark is enough here. After the next
  // nil shows the parent again, the cross must be off by its own flag, which ActiveSelf checks
  // below.
  EXPECT_FALSE(NilFail(t, 0)->ActiveInHierarchy());

  // Seat 0 still has a counted trick from the failed nil, so the new round starts from cleared
  // scores.
  t.Scores() = {};
  Declare(t, {0, 4, 3, 2});
  EXPECT_TRUE(t.Find("NilMarkA")->ActiveSelf());
  EXPECT_FALSE(NilFail(t, 0)->ActiveSelf());
  EXPECT_EQ(NilText(t, 0)->Text(), "+50");
  EXPECT_EQ(NilText(t, 0)->TextColor(), kGreen);
}

struct TrickCase {
  int bid;
  int tricks;
  const char* text;
  plat::Color color;
  bool successShown;
};

TEST(TrickCount, IndicatorAndSuccessMarkFollowTheTricks) {
  // The text reads tricks over bid. Green and the success mark come once the tricks reach the bid
  // and stay for overtricks, as in 6/4. A nil is the exception: 1/0 also passes its bid, yet turns
  // red with no success mark.
  const TrickCase cases[] = {
      {4, 3, "3/4", plat::kWhite, false}, {4, 4, "4/4", kGreen, true},
      {4, 6, "6/4", kGreen, true},        {0, 1, "1/0", kNilTakenRed, false},
      {0, 2, "2/0", kNilTakenRed, false}, {1, 1, "1/1", kGreen, true},
  };
  for (const TrickCase& c : cases) {
    SCOPED_TRACE(c.text);
    BiddingTable t;
    Declare(t, {3, c.bid, 3, 3});
    // The nil manager is left out, so the red of a taken nil comes from counting alone.
    for (int i = 0; i < c.tricks; ++i)
      t.Bids().ScoreAdjustment(1);
    EXPECT_EQ(t.Scores().playerPoint[1], c.tricks);
    EXPECT_EQ(t.Bids().pointIndicatorList[1]->Text(), c.text);
    EXPECT_EQ(t.Bids().pointIndicatorList[1]->TextColor(), c.color);
    EXPECT_EQ(t.Bids().successIndicatorList[1]->ActiveSelf(), c.successShown);
  }
}

TEST(TrickCount, TheIndicatorPulsesAndTheTeamCountsTheTrick) {
  BiddingTable t;
  Declare(t, {3, 4, 3, 2});
  t.Bids().ScoreAdjustment(2);
  t.engine.Advance(0.15);
  EXPECT_GT(t.Bids().pointIndicatorList[2]->LocalScale().x, 1.1f);
  t.engine.Advance(0.2);
  EXPECT_FLOAT_EQ(t.Bids().pointIndicatorList[2]->LocalScale().x, 1.0f);
  EXPECT_EQ(t.Scores().teamPoint[0], 1);
  // Seat 2's trick counts for team A, whose bid is 3 + 3 = 6.
  EXPECT_EQ(t.Find("Scoreboard/TeamAPointTxt")->Text(), "1/6");
  EXPECT_EQ(t.Bids().CalculatePlayerPoint(7), 0);
  EXPECT_EQ(t.Bids().CalculatePlayerBid(-1), 0);
}

TEST(TrickCount, ClearingARoundResetsTheIndicators) {
  BiddingTable t;
  Declare(t, {3, 0, 3, 2});
  // A trick against a nil turns the indicator red, which gives the reset a colour to undo as well
  // as a text.
  t.Bids().ScoreAdjustment(1);
  plat::Element* indicator = t.Bids().pointIndicatorList[1];
  ASSERT_EQ(indicator->TextColor(), kNilTakenRed);
  scenes_test::SceneManager<scoring::ScoreManager>(t.engine).ClearRoundScores();
  for (plat::Element* e : t.Bids().pointIndicatorList) {
    EXPECT_EQ(e->Text(), "-");
    EXPECT_EQ(e->TextColor(), plat::kWhite);
  }
  EXPECT_EQ(t.Scores().playerPoint[1], 0);
  EXPECT_EQ(t.Scores().playerBid[0], 0);
  EXPECT_EQ(t.Scores().teamBid[0], 6);  // set afresh by the next round's declarations
}

}  // namespace
}  // namespace bidding_test
