/*
 * Drives the daily goal rows and the popup around them through button presses, a settable clock
 * and direct calls. A goal is a three-character code: the slot letter, a digit for its kind and a
 * final digit that turns from 0 to 1 when it is claimed. Kind and daily counter decide whether a
 * row is in progress or ready; a claim then changes score, goal count, stars and the stored list
 * together. Markers show where something waits. Rows and popup are animated, so most checks come
 * after Run has let time pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "progress/goal_events.h"
#include "tests/progress/goals_table.h"

namespace goals_test {
namespace {

// Which of a row's three state elements shows: 0 in progress, 1 ready, 2 claimed, -1 a mix.
int ShownState(const progress::GoalRowView& row) {
  bool a = row.goalStateA->ActiveSelf(), b = row.goalStateB->ActiveSelf(),
       c = row.goalStateC->ActiveSelf();
  if (a && !b && !c) return 0;
  if (!a && b && !c) return 1;
  if (!a && !b && c) return 2;
  // Covers no element shown as well as several, so a half-switched row does not pass for a valid
  // state.
  return -1;
}

// A table on a day whose goals are already drawn, with the given goals and counters.
struct Today {
  GoalsTable t;
  // The stored date equals the table's starting date, so Load keeps these goals and counters. They
  // have to be stored before it: with another date the load would draw goals and set the counters
  // to zero.
  Today(const std::string& goals, int bidWin, int nil, int win) {
    t.engine.Store().SetString("Goal Date", "2026-12-24");
    t.Prefs().SetGoalDay(24);
    t.StoreGoals(goals);
    t.SetDaily(bidWin, nil, win);
    t.Load();
  }
};

TEST(GoalRows, FillForEachClaimDigitAndCounter) {
  // One row for each state: A00 needs 10 bids and has 4, B10 needs 6 nils and has them, C21 needs
  // 5 games and is already claimed.
  Today d("A00,B10,C21", 4, 6, 0);
  auto& t = d.t;
  t.Open();
  const auto& a = t.view.goal[0];
  const auto& b = t.view.goal[1];
  const auto& c = t.view.goal[2];
  EXPECT_EQ(a.titleTxt->Text(), "Win 10 Bids,");
  EXPECT_EQ(a.titleSubTxt->Text(), "Complete a Game");
  EXPECT_EQ(a.barProcess->Text(), "4/10");
  // 4 of 10 gives 0.4.
  EXPECT_FLOAT_EQ(a.filledBar->Fill(), 0.4f);
  EXPECT_EQ(ShownState(a), 0);
  EXPECT_TRUE(a.skipButton->ActiveSelf());
  EXPECT_FALSE(a.claimButton->Interactable());

  EXPECT_EQ(b.titleTxt->Text(), "Win 6 Nils,");
  EXPECT_EQ(b.barProcess->Text(), "6/6");
  EXPECT_FLOAT_EQ(b.filledBar->Fill(), 1.0f);
  EXPECT_EQ(ShownState(b), 1);
  // A reached goal can no longer be skipped, only claimed.
  EXPECT_FALSE(b.skipButton->ActiveSelf());
  EXPECT_TRUE(b.claimButton->Interactable());

  EXPECT_EQ(c.titleTxt->Text(), "Win 5 Games,");
  // The win counter is 0, yet the row reads 5/5: a claimed goal shows as complete whatever the
  // counter says.
  EXPECT_EQ(c.barProcess->Text(), "5/5");
  EXPECT_FLOAT_EQ(c.filledBar->Fill(), 1.0f);
  EXPECT_EQ(ShownState(c), 2);
  EXPECT_FALSE(c.skipButton->ActiveSelf());
  EXPECT_EQ(c.rewardTxt->Text(), "+300");
}

TEST(GoalRows, AReachedRowTurnsReadyOnlyWhenItsBarHasFilled) {
  Today d("A00,B00,C00", 10, 0, 0);
  auto& t = d.t;
  ASSERT_TRUE(t.view.goalsButton->Click());
  // Just past the point where the rows are filled, so the bar has begun to move but is not half
  // full. The claim must be refused until it arrives, even though the 10 bids are there.
  t.Run(0.15 + 2 * plat::Engine::kFrameTime);  // the rows are filled
  const auto& a = t.view.goal[0];
  EXPECT_LT(a.filledBar->Fill(), 0.5f);
  EXPECT_NE(ShownState(a), 1);
  EXPECT_FALSE(a.claimButton->Interactable());
  t.Run(0.35);
  EXPECT_EQ(ShownState(a), 1);
  EXPECT_TRUE(a.claimButton->Interactable());
}

// A skip moves the middle digit on by one and from 2 back to 0, so A20 becomes A00. The other two
// slots stay as they are.
TEST(GoalRows, SkipMovesOnlyUnclaimedGoalsAndStoresTheList) {
  const struct {
    const char* stored;
    int slot;
    const char* after;
  } cases[] = {
      {"A00,B00,C00", 0, "A10,B00,C00"}, {"A10,B00,C00", 0, "A20,B00,C00"},
      {"A20,B00,C00", 0, "A00,B00,C00"}, {"A00,B20,C00", 1, "A00,B00,C00"},
      {"A00,B00,C11", 2, "A00,B00,C11"},  // claimed: stays
      {"A00,B00,C00", 2, "A00,B00,C10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Today d(c.stored, 0, 0, 0);
    d.t.Open();
    int score = d.t.Stats().totalScore;
    // A claimed row hides its skip button, so that case calls ChangeGoal directly and tests the
    // rule itself and not just the hidden button.
    if (d.t.view.goal[c.slot].skipButton->ActiveInHierarchy())
      EXPECT_TRUE(d.t.view.goal[c.slot].skipButton->Click());
    else
      d.t.Goals().ChangeGoal(c.slot);
    EXPECT_EQ(d.t.Prefs().GetGoalList(), c.after);
    // Skipping is free; the score must not move.
    EXPECT_EQ(d.t.Stats().totalScore, score);
  }
  // A skipped row is filled again for its new kind.
  Today d("A00,B00,C00", 0, 1, 0);
  d.t.Open();
  ASSERT_TRUE(d.t.view.goal[0].skipButton->Click());
  // The row is filled again over time. One nil was stored for the day, so the new kind A10, which
  // needs 2, starts at 1/2.
  d.t.Run(0.5);
  EXPECT_EQ(d.t.view.goal[0].titleTxt->Text(), "Win 2 Nils,");
  EXPECT_EQ(d.t.view.goal[0].barProcess->Text(), "1/2");
}

// One call of the claim observer: the slot letter, the points paid and whether the claim earned a
// star.
struct Claim {
  char slot;
  int reward;
  bool star;
  // Needed to compare whole lists of claims in one expectation.
  bool operator==(const Claim&) const = default;
};

TEST(GoalClaims, AClaimPaysOnceAndIsStored) {
  // Only A is reached, with 12 bids against 10. B10 wants 6 nils and C20 wants 5 games, and both
  // have none.
  Today d("A00,B10,C20", 12, 0, 0);
  auto& t = d.t;
  std::vector<Claim> claims;
  // The observer records each payment, so a double claim would show here even if the totals were
  // put right later.
  progress::GoalObservers(t.engine).onClaim = [&](char s, int r, bool star) {
    claims.push_back({s, r, star});
  };
  t.Open();
  ASSERT_TRUE(t.view.goal[0].claimButton->Click());
  // A second press in the same frame, and a press on a row that is not ready, find nothing.
  EXPECT_FALSE(t.view.goal[0].claimButton->Click());
  // Direct calls pass by the disabled buttons. Slot 0 is already claimed, slots 1 and 2 are not
  // reached, so ClaimGoal itself has to refuse all three.
  t.Goals().ClaimGoal(0);
  t.Goals().ClaimGoal(1);
  t.Goals().ClaimGoal(2);
  // The score in memory and the stored one must agree at once, with no frame in between.
  EXPECT_EQ(t.Stats().totalScore, 60);
  EXPECT_EQ(t.Prefs().GetScore(), 60);
  EXPECT_EQ(t.Stats().goalCount, 1);
  EXPECT_EQ(t.Prefs().GetGoalCount(), 1);
  EXPECT_EQ(t.Stats().starCount, 0);
  EXPECT_EQ(t.Prefs().GetGoalList(), "A01,B10,C20");
  EXPECT_EQ(claims, (std::vector<Claim>{{'A', 60, false}}));
  EXPECT_FALSE(t.view.goal[0].claimButton->Interactable());
  EXPECT_EQ(ShownState(t.view.goal[0]), 2);
}

TEST(GoalClaims, ClaimingAllThreeOfADayEarnsOneStar) {
  Today d("A00,B10,C20", 100, 0, 5);
  auto& t = d.t;
  // Replaces the counters given above before the popup opens, with 6 nils so that B10 is reached
  // too.
  t.SetDaily(100, 6, 5);
  std::vector<Claim> claims;
  progress::GoalObservers(t.engine).onClaim = [&](char s, int r, bool star) {
    claims.push_back({s, r, star});
  };
  t.Open();
  // Slots 0 and 1 first; the star may come only with the last open goal of the day.
  for (int slot = 0; slot < 2; ++slot)
    ASSERT_TRUE(t.view.goal[slot].claimButton->Click());
  EXPECT_EQ(t.Stats().starCount, 0);  // two claims earn none
  ASSERT_TRUE(t.view.goal[2].claimButton->Click());
  t.Run(0.5);
  // 60 + 150 + 300 = 510. The star itself adds no points.
  EXPECT_EQ(t.Stats().totalScore, 510);
  EXPECT_EQ(t.Stats().goalCount, 3);
  EXPECT_EQ(t.Stats().starCount, 1);
  EXPECT_EQ(t.Prefs().GetStarCount(), 1);
  EXPECT_EQ(t.view.starCountTxt->Text(), "1");
  // The star's animation must end at its normal size after half a second.
  EXPECT_FLOAT_EQ(t.view.starIcon->LocalScale().x, 1.0f);
  EXPECT_EQ(t.Prefs().GetGoalList(), "A01,B11,C21");
  // Only the claim that completes the day carries the star flag.
  EXPECT_EQ(claims, (std::vector<Claim>{{'A', 60, false}, {'B', 150, false}, {'C', 300, true}}));
  // Nothing more to claim, and no second star.
  for (int slot = 0; slot < 3; ++slot)
    t.Goals().ClaimGoal(slot);
  EXPECT_EQ(t.Stats().starCount, 1);
  EXPECT_EQ(t.Stats().totalScore, 510);
}

TEST(GoalClaims, TheClaimButtonWorksAgainForTheNextDaysGoal) {
  Today d("A00,B00,C00", 10, 0, 0);
  auto& t = d.t;
  t.Open();
  ASSERT_TRUE(t.view.goal[0].claimButton->Click());
  EXPECT_FALSE(t.view.goal[0].claimButton->Interactable());
  // Midnight passes with the popup open; the next day's goal in slot A is reached later on.
  t.SetNow(At(2026, 12, 25, 0, 10));
  // Draws new goals and sets the daily counters to zero. The next steps must come after it, or
  // they would be overwritten.
  t.Goals().CheckNewGoals();
  t.Goals().goalState[0] = "A00";
  // Stores the list with the goal that was put in by hand; the draw could have given slot A
  // another kind, with other numbers.
  t.Goals().AddGoalList();
  t.SetDaily(10, 0, 0);
  // Fills the row again from goal and counter, which also has to bring back the claim button that
  // was used up yesterday.
  t.Goals().GoalContent(0);
  t.Run(0.4);
  EXPECT_EQ(ShownState(t.view.goal[0]), 1);
  ASSERT_TRUE(t.view.goal[0].claimButton->Click());
  // 60 from each day. A button left disabled by the first claim would stop at 60.
  EXPECT_EQ(t.Stats().totalScore, 120);
  EXPECT_EQ(t.Stats().goalCount, 2);
}

TEST(GoalClaims, AClaimThatFillsTheLevelBarRaisesTheLevel) {
  Today d("A00,B00,C00", 10, 0, 0);
  auto& t = d.t;
  // Brings the score to 40 before opening, so that the 60 points of the claim fill the first bar
  // of 100 exactly.
  t.StatsManager().TotalScoreCalculation(40);
  t.Open();
  EXPECT_EQ(t.view.currentResult->Text(), "40/100");
  ASSERT_TRUE(t.view.goal[0].claimButton->Click());
  // Right after the claim the full bar is shown first. Only when it has run does the level rise
  // and the next bar of 150 start from 0.
  EXPECT_EQ(t.view.currentResult->Text(), "100/100");
  t.Run(1.1);
  EXPECT_EQ(t.Stats().previousLevel, 1);
  EXPECT_EQ(t.Prefs().GetPreviousLevel(), 1);
  EXPECT_EQ(t.view.currentResult->Text(), "0/150");
  EXPECT_EQ(t.view.nextLevel->Text(), "2");
}

TEST(GoalMarkers, TheTableMarkerShowsWhileSomethingWaits) {
  Today d("A00,B00,C00", 0, 0, 0);
  auto& t = d.t;
  EXPECT_FALSE(t.view.goalsCounter->ActiveSelf());
  t.SetDaily(10, 0, 0);
  // The counter was changed from outside, so the marker has to be worked out again.
  t.Goals().CheckGoalCounter();
  EXPECT_TRUE(t.view.goalsCounter->ActiveSelf());
  t.Open();
  ASSERT_TRUE(t.view.goal[0].claimButton->Click());
  // Closing works the marker out again; with the only ready goal claimed, it goes off.
  t.Close();
  EXPECT_FALSE(t.view.goalsCounter->ActiveSelf());
  // A badge waiting to be unlocked shows it too.
  t.SetLifetime(0, 0, 10, 0);
  // The 10 wins make W1 ready, and an unlockable badge is enough even when no goal waits.
  t.Goals().CheckGoalCounter();
  EXPECT_TRUE(t.view.goalsCounter->ActiveSelf());
}

TEST(GoalMarkers, ASectionMarkerShowsOnlyOnTheButtonOfTheOtherSection) {
  Today d("A00,B00,C00", 10, 0, 0);
  auto& t = d.t;
  // A goal and a badge both wait, so each marker is hidden or shown by the section rule alone.
  t.SetLifetime(0, 0, 10, 0);
  t.Open();
  // 'D' stands for the daily section and 'A' for the achievements, here and in the calls below.
  EXPECT_EQ(t.Goals().SectionShowing(), 'D');
  EXPECT_TRUE(t.view.achievementCounter->ActiveSelf());
  EXPECT_FALSE(t.view.dailyCounter->ActiveSelf());
  EXPECT_FLOAT_EQ(t.view.achievementCounter->LocalScale().x, 1.4f);
  t.ShowAchievements();
  EXPECT_TRUE(t.view.dailyCounter->ActiveSelf());
  EXPECT_FALSE(t.view.achievementCounter->ActiveSelf());
  // Once the goal is claimed and the badge unlocked, neither marker shows.
  ASSERT_TRUE(t.Tile("W1").tile->Click());
  // Lets the unlocking play out before the section is changed.
  t.Run(1.0);
  ASSERT_TRUE(t.view.dailyButton->Click());
  t.Run(0.5);
  ASSERT_TRUE(t.view.goal[0].claimButton->Click());
  // Asked for both sections in turn, so that each button's marker is worked out once with nothing
  // waiting.
  t.Goals().CheckButtonCounters("A");
  EXPECT_FALSE(t.view.dailyCounter->ActiveSelf());
  t.Goals().CheckButtonCounters("D");
  EXPECT_FALSE(t.view.achievementCounter->ActiveSelf());
}

TEST(GoalsPopup, OpensAndClosesWithItsSectionLook) {
  Today d("A00,B00,C00", 0, 0, 0);
  auto& t = d.t;
  ASSERT_TRUE(t.view.goalsButton->Click());
  EXPECT_TRUE(t.view.goalsPopup->ActiveSelf());
  EXPECT_TRUE(t.view.goalsBlack->ActiveSelf());
  t.Run(1.0);
  // The popup rests at a scale of 1.5, not 1.
  EXPECT_FLOAT_EQ(t.view.goalsPopup->LocalScale().x, 1.5f);
  EXPECT_EQ(t.view.popupTitle->Text(), "Daily Goals");
  EXPECT_TRUE(t.view.midContentA->ActiveSelf());
  EXPECT_FALSE(t.view.midContentB->ActiveSelf());
  // The button of the section on show is disabled, so a press cannot start a change to the same
  // section.
  EXPECT_FALSE(t.view.dailyButton->Interactable());
  EXPECT_TRUE(t.view.achievementButton->Interactable());
  EXPECT_FLOAT_EQ(t.view.dailyButtonCover->ImageColor().a, 1.0f);
  EXPECT_FLOAT_EQ(t.view.achievementButtonCover->ImageColor().a, 0.0f);
  // Text colours are compared with a small tolerance, since they are given in steps of 1/255 and
  // have been faded.
  EXPECT_NEAR(t.view.dailyButtonTxt->TextColor().g, 1.0f, 1e-3);
  EXPECT_NEAR(t.view.achievementButtonTxt->TextColor().r, 25 / 255.0f, 1e-3);
  t.ShowAchievements();
  EXPECT_EQ(t.view.popupTitle->Text(), "Achievements");
  EXPECT_FALSE(t.view.midContentA->ActiveSelf());
  EXPECT_TRUE(t.view.midContentB->ActiveSelf());
  EXPECT_FLOAT_EQ(t.view.achievementButtonCover->ImageColor().a, 1.0f);
  t.Close();
  EXPECT_FALSE(t.view.goalsPopup->ActiveSelf());
  EXPECT_FALSE(t.view.goalsBlack->ActiveSelf());
}

TEST(GoalsPopup, APressWhileItMovesReversesIt) {
  Today d("A00,B00,C00", 0, 0, 0);
  auto& t = d.t;
  ASSERT_TRUE(t.view.goalsButton->Click());
  // Short enough that the opening is still under way when the close button is pressed.
  t.Run(0.2);
  ASSERT_TRUE(t.view.closeButton->Click());  // closing while it opens
  t.Run(0.2);
  ASSERT_TRUE(t.view.goalsButton->Click());  // opening again while it shrinks
  // Longer than either movement, so a leftover step of the interrupted closing would have hidden
  // the popup by now.
  t.Run(1.5);
  EXPECT_TRUE(t.view.goalsPopup->ActiveSelf());
  EXPECT_FLOAT_EQ(t.view.goalsPopup->LocalScale().x, 1.5f);
  // The open state must agree with what is shown, or the next press would go the wrong way.
  EXPECT_TRUE(t.Goals().PopupOpen());
  t.Close();
  EXPECT_FALSE(t.view.goalsPopup->ActiveSelf());
}

}  // namespace
}  // namespace goals_test

namespace goals_test {
namespace {

TEST(GoalStore, SkipsAndClaimsReadBackOnTheNextSceneStartOfTheDay) {
  GoalsTable t;
  t.engine.Store().SetString("Goal Date", "2026-12-24");
  t.Prefs().SetGoalDay(24);
  t.StoreGoals("A00,B00,C20");
  t.SetDaily(10, 0, 0);
  t.Load();
  t.Open();
  // A claim in slot A and a skip in slot B both change the one stored list; neither may undo the
  // other.
  ASSERT_TRUE(t.view.goal[0].claimButton->Click());
  ASSERT_TRUE(t.view.goal[1].skipButton->Click());
  t.Close();
  // A second scene start on the same engine and date: goals, score and count now come from the
  // store.
  t.Load();
  EXPECT_EQ(t.Goals().goalState, (std::array<std::string, 3>{"A01", "B10", "C20"}));
  EXPECT_EQ(t.Goals().generalGoalList, (std::vector<std::string>{"A01", "B10", "C20"}));
  EXPECT_EQ(t.Stats().totalScore, 60);
  EXPECT_EQ(t.Stats().goalCount, 1);
  t.Open();
  EXPECT_EQ(t.view.goal[0].goalStateC->ActiveSelf(), true);
  EXPECT_EQ(t.view.goal[1].titleTxt->Text(), "Win 6 Nils,");
  // Slot C was not touched and its daily counter is still 0.
  EXPECT_EQ(t.view.goal[2].barProcess->Text(), "0/5");
}

TEST(GoalStore, AListWithAMissingSlotKeepsThatSlotsGoal) {
  GoalsTable t;
  t.engine.Store().SetString("Goal Date", "2026-12-24");
  // Slot B is missing and "C9x" is not a valid goal, so both keep the goal they had at the start,
  // B00 and C00; only A21 is taken over. No day number is stored here: the date is enough to keep
  // the list.
  t.StoreGoals("A21,C9x");
  t.Load();
  EXPECT_EQ(t.Goals().goalState, (std::array<std::string, 3>{"A21", "B00", "C00"}));
  t.Open();
  for (int slot = 0; slot < 3; ++slot)
    EXPECT_FALSE(t.view.goal[slot].titleTxt->Text().empty()) << slot;
  // The next store writes the list whole again.
  ASSERT_TRUE(t.view.goal[2].skipButton->Click());
  // The skip turns C00 into C10, and the stored list again has one entry for each slot.
  EXPECT_EQ(t.Prefs().GetGoalList(), "A21,B00,C10");
}

}  // namespace
}  // namespace goals_test

namespace goals_test {
namespace {

TEST(GoalsPopup, ASectionChosenWhileItOpensStays) {
  GoalsTable t;
  t.Load();
  ASSERT_TRUE(t.view.goalsButton->Click());
  // Pressed in the same frame as the opening, before any of its steps have run. The opening must
  // not switch back to the daily section when it gets there.
  ASSERT_TRUE(t.view.achievementButton->Click());
  t.Run(1.0);
  EXPECT_EQ(t.Goals().SectionShowing(), 'A');
  EXPECT_TRUE(t.view.midContentB->ActiveSelf());
  EXPECT_FALSE(t.view.midContentA->ActiveSelf());
  // The level bar belongs to the opening and must still be filled, whichever section was chosen.
  EXPECT_EQ(t.view.currentResult->Text(), "0/100");
}

}  // namespace
}  // namespace goals_test

namespace goals_test {
namespace {

TEST(GoalsPopup, ShowsItsFirstFrameOnTheFrameAfterThePress) {
  GoalsTable t;
  t.Load();
  ASSERT_TRUE(t.view.goalsButton->Click());
  // A single frame, no more: the popup must already have a size above 0, or the press would seem
  // to lag.
  t.engine.Frame();
  EXPECT_TRUE(t.view.goalsPopup->ActiveInHierarchy());
  EXPECT_TRUE(t.view.goalsBlack->ActiveInHierarchy());
  EXPECT_GT(t.view.goalsPopup->LocalScale().x, 0.0f);
}

}  // namespace
}  // namespace goals_test
