/*
 * Drives the achievement tiles of a complete table scene through its helper: statistics and the
 * stored badge list go in, the scene is loaded, the popup opened and the section shown. The tiles
 * then show as locked, ready to tap or unlocked. A tap on a ready tile stores its code at once and
 * plays the unlocking over the following frames. As the tiles are animated, the tests advance time
 * with Run before they look at anything that fades, fills or loops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "progress/goal_events.h"
#include "tests/progress/goals_table.h"

namespace goals_test {
namespace {

// Each code is a letter and one digit from 1 to 4; the tests rely on that when they take the
// number from the second character.
const char* const kCodes[] = {"B1", "B2", "B3", "B4", "G1", "G2", "G3", "G4",
                              "W1", "W2", "W3", "W4", "N1", "N2", "N3", "N4"};

// A table whose goals are drawn for the day, with lifetime statistics, showing achievements.
struct Achievements {
  GoalsTable t;
  explicit Achievements(int tricks, int goals, int wins, int nils,
                        const char* badgeList = nullptr) {
    // List and statistics are stored before Load, so the scene start finds them. A null list
    // leaves the key as it is, which differs from storing an empty one.
    if (badgeList) t.Prefs().SetBadgeList(badgeList);
    t.SetLifetime(tricks, goals, wins, nils);
    t.Load();
    t.Open();
    // After this call the bars have finished: the tests below tap ready tiles straight away.
    t.ShowAchievements();
  }
};

TEST(Badges, ANewInstallShowsEveryTileLocked) {
  Achievements a(0, 0, 0, 0);
  auto& t = a.t;
  EXPECT_FALSE(t.Badges().CheckNewBadge());
  // An empty stored list is one empty piece, so size() is 1 although nothing is unlocked.
  EXPECT_EQ(t.Badges().badgeList, (std::vector<std::string>{""}));
  for (const char* code : kCodes) {
    SCOPED_TRACE(code);
    const auto& tile = t.Tile(code);
    // Turns the digit character into its number, so that "B4" asks for badge 4 of letter B.
    int threshold = progress::BadgeThreshold(code[0], code[1] - '0');
    EXPECT_EQ(tile.processTxt->Text(), "0/" + std::to_string(threshold));
    EXPECT_FLOAT_EQ(tile.filledBar->Fill(), 0.0f);
    EXPECT_TRUE(tile.lockIcon->ActiveSelf());
    EXPECT_FALSE(tile.badgeContainer->ActiveSelf());
    EXPECT_TRUE(tile.barCover->ActiveSelf());
    EXPECT_FALSE(tile.barTick->ActiveSelf());
    EXPECT_FALSE(tile.tapTo->ActiveSelf());
    EXPECT_FALSE(tile.tile->Interactable());
    // A press on a locked tile is refused, which the false result shows.
    EXPECT_FALSE(tile.tile->Click());
  }
  // Showing the tiles, and trying to press them, must not write anything to the list.
  EXPECT_EQ(t.Prefs().GetBadgeList(), "");
}

TEST(Badges, TheTopTrickBadgeWaitsForItsLastTrick) {
  {
    // One trick short: the bar is almost full, but the tile must not be tappable. The same number
    // is past the thresholds 50, 250 and 750, so the lower three tiles are ready.
    Achievements a(1499, 0, 0, 0);
    const auto& b4 = a.t.Tile("B4");
    EXPECT_EQ(b4.processTxt->Text(), "1499/1500");
    EXPECT_NEAR(b4.filledBar->Fill(), 1499.0f / 1500.0f, 1e-6);
    EXPECT_FALSE(b4.tile->Interactable());
    EXPECT_FALSE(b4.tapTo->ActiveSelf());
    // The three lower ones are ready.
    for (const char* code : {"B1", "B2", "B3"})
      EXPECT_TRUE(a.t.Tile(code).tile->Interactable()) << code;
  }
  {
    Achievements a(1500, 0, 0, 0);
    const auto& b4 = a.t.Tile("B4");
    EXPECT_EQ(b4.processTxt->Text(), "1500/1500");
    EXPECT_FLOAT_EQ(b4.filledBar->Fill(), 1.0f);
    EXPECT_TRUE(b4.tile->Interactable());
    EXPECT_TRUE(b4.tapTo->ActiveSelf());
    EXPECT_FLOAT_EQ(b4.lockIcon->Find("Icon")->ImageColor().a, 1.0f);
  }
}

TEST(Badges, AReadyTileBecomesTappableWhenItsBarHasFilled) {
  // Uses the table directly because the Achievements helper has already waited for the bars, and
  // this test looks at the moment before.
  GoalsTable t;
  t.SetLifetime(0, 0, 10, 0);
  t.Load();
  t.Open();
  ASSERT_TRUE(t.view.achievementButton->Click());
  // After 0.2 seconds the bar is still filling and the tile refuses taps, although its 10 wins are
  // enough. After 0.5 seconds in all it accepts them.
  t.Run(0.2);
  EXPECT_FALSE(t.Tile("W1").tile->Interactable());
  t.Run(0.3);
  EXPECT_TRUE(t.Tile("W1").tile->Interactable());
  EXPECT_TRUE(t.Badges().CheckNewBadge());
}

TEST(Badges, TappingAReadyTileUnlocksAndStoresIt) {
  Achievements a(0, 0, 10, 0);
  auto& t = a.t;
  std::vector<std::string> unlocked;
  int sounds = 0;
  progress::GoalObservers(t.engine).onBadge = [&](const std::string& code) {
    unlocked.push_back(code);
  };
  t.Badges().rewardSound = [&] { ++sounds; };
  const auto& w1 = t.Tile("W1");
  // No time passes between the two clicks, so the tile must stop accepting taps within the first
  // one. Otherwise a quick second tap could store the code twice.
  ASSERT_TRUE(w1.tile->Click());
  EXPECT_FALSE(w1.tile->Click());  // one unlock per tap
  // Already stored before any of the animation has run, so closing the scene midway does not lose
  // the badge. The leading comma comes from the empty first piece.
  EXPECT_EQ(t.Prefs().GetBadgeList(), ",W1");
  EXPECT_FALSE(t.Badges().CheckNewBadge());
  // The unlocking goes in stages: first the sound plays and the lock, cover and text go, then the
  // badge and the tick appear. The two waits of 0.3 seconds look at each stage in turn.
  t.Run(0.3);
  EXPECT_EQ(sounds, 1);
  EXPECT_FALSE(w1.lockIcon->ActiveSelf());
  EXPECT_FALSE(w1.barCover->ActiveSelf());
  EXPECT_EQ(w1.processTxt->Text(), "");
  t.Run(0.3);
  EXPECT_TRUE(w1.badgeContainer->ActiveSelf());
  EXPECT_TRUE(w1.barTick->ActiveSelf());
  EXPECT_FLOAT_EQ(w1.barTick->LocalScale().x, 1.0f);
  EXPECT_TRUE(w1.highlight->ActiveSelf());
  EXPECT_FALSE(w1.tapTo->ActiveSelf());
  EXPECT_EQ(unlocked, (std::vector<std::string>{"W1"}));
  // A second ready badge keeps the marker's answer true until it too is tapped.
  t.SetLifetime(0, 0, 25, 0);
  // 25 wins reach W2 while W1 is already in the list, so there is something to unlock again.
  EXPECT_TRUE(t.Badges().CheckNewBadge());
}

TEST(Badges, ReopeningShowsTheUnlockedTiles) {
  GoalsTable t;
  // The list is not in tile order; each code is matched to its tile wherever it stands.
  t.Prefs().SetBadgeList(",W1,B1");
  t.SetLifetime(60, 0, 12, 0);
  t.Load();
  t.Open();
  t.ShowAchievements();
  for (const char* code : {"W1", "B1"}) {
    SCOPED_TRACE(code);
    const auto& tile = t.Tile(code);
    EXPECT_EQ(tile.tile->Sprite(), "Images/Goals/DarkGold");
    EXPECT_TRUE(tile.badgeContainer->ActiveSelf());
    EXPECT_FALSE(tile.lockIcon->ActiveSelf());
    EXPECT_TRUE(tile.barTick->ActiveSelf());
    EXPECT_FALSE(tile.barCover->ActiveSelf());
    // Sprung in, and breathing between 1 and 1.05.
    EXPECT_GE(tile.badgeIcon->LocalScale().x, 1.0f);
    // The margin above 1.05 allows for float rounding at the top of the swing.
    EXPECT_LE(tile.badgeIcon->LocalScale().x, 1.0501f);
    // Exactly one sequence moves the icon; a second would fight over its scale.
    EXPECT_EQ(t.engine.Sequences().CountOwnedBy(tile.badgeIcon), 1);
    EXPECT_FALSE(tile.tile->Interactable());
  }
  // Progress counts from zero and not from the previous badge: 12 wins show as 12/25 although W1
  // took 10.
  EXPECT_EQ(t.Tile("W2").processTxt->Text(), "12/25");
  EXPECT_NE(t.Tile("W2").tile->Sprite(), "Images/Goals/DarkGold");
  EXPECT_EQ(t.Badges().chosenSection.size(), 2u);
}

TEST(Badges, StoredCodesOfNoTileStayAndDoNothing) {
  Achievements a(0, 0, 10, 0, "X9,,W7,W1");
  auto& t = a.t;
  // Of the four stored pieces only W1 has a tile, so one tile is chosen; "X9", the empty piece and
  // "W7" are passed over.
  EXPECT_EQ(t.Badges().chosenSection.size(), 1u);
  EXPECT_EQ(t.Tile("W1").tile->Sprite(), "Images/Goals/DarkGold");
  EXPECT_FALSE(t.Badges().CheckNewBadge());
  t.SetLifetime(50, 0, 10, 0);
  ASSERT_TRUE(t.Badges().CheckNewBadge());
  // Lets the tiles take up the changed statistics without reopening the popup; B1 has become ready
  // at 50 tricks.
  t.Badges().SetBadgesUp();
  t.Run(0.5);
  ASSERT_TRUE(t.Tile("B1").tile->Click());
  // The new code is appended and the pieces without a tile are written back untouched.
  EXPECT_EQ(t.Prefs().GetBadgeList(), "X9,,W7,W1,B1");
}

TEST(Badges, LoopsRunWhileShownAndEndWhenHidden) {
  Achievements a(0, 0, 10, 0);
  auto& t = a.t;
  const auto& w1 = t.Tile("W1");
  // The ready tile breathes, glows and pulses its hint.
  auto& seq = t.engine.Sequences();
  // Loops are counted by the element that owns them, so each of the three is checked separately
  // for duplicates and leftovers.
  EXPECT_EQ(seq.CountOwnedBy(w1.highlight), 1);
  EXPECT_EQ(seq.CountOwnedBy(w1.tapTo), 1);
  EXPECT_EQ(seq.CountOwnedBy(w1.lockIcon->Find("Icon")), 1);
  // Both start at the far end of the range, so the first sample replaces them and the loop
  // measures the real swing.
  float low = 1, high = 0;
  for (int i = 0; i < 120; ++i) {
    t.Run(plat::Engine::kFrameTime);
    float alpha = w1.highlight->ImageColor().a;
    low = std::min(low, alpha);
    high = std::max(high, alpha);
  }
  EXPECT_NEAR(low, 0.4f, 0.05f);
  EXPECT_NEAR(high, 0.8f, 0.05f);
  // Showing the section again does not start a second loop.
  t.Badges().SetBadgesUp();
  t.Run(0.5);
  EXPECT_EQ(seq.CountOwnedBy(w1.highlight), 1);
  // Once the popup is closed the loops end at their next round and leave no tween behind.
  t.Close();
  // Loops are not cut off when the popup closes, so the wait has to be long enough for the current
  // round to end.
  t.Run(2.5);
  EXPECT_EQ(seq.CountOwnedBy(w1.highlight), 0);
  EXPECT_EQ(seq.CountOwnedBy(w1.tapTo), 0);
  EXPECT_EQ(seq.CountOwnedBy(w1.lockIcon->Find("Icon")), 0);
  // Catches a tween left behind on any element, not just the three looked at above.
  EXPECT_EQ(t.engine.Tweens().ActiveCount(), 0);
}

}  // namespace
}  // namespace goals_test
