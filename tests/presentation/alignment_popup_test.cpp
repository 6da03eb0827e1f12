/*
 * Walks through the popup shown on the very first start of the table scene. Its first page stores
 * the card order and brings in the second, whose buttons store the card style, close the popup and
 * let the first game begin. The tests click or tap those buttons, step time past the animations,
 * and check the stored preferences, the game count and one seat's hand to see whether a deal took
 * place.
 */
#include <gtest/gtest.h>

#include "model/game_settings.h"
#include "model/player_prefs.h"
#include "platform/engine.h"
#include "presentation/general_game_settings.h"
#include "scenes/game_scene.h"
#include "table/deck_manager.h"
#include "tests/scenes/test_table.h"

namespace {

// The table scene on its very first start: no game has ever been started.
class HandLayoutFirstStart : public ::testing::Test {
 protected:
  std::size_t CardsOfSeatA() { return table::Hands(engine).cards[0].size(); }
  // Returned by value, yet a value set through one result is read back through the next, so it
  // works as a handle to shared storage.
  PlayerPrefs Prefs() { return t.Prefs(); }

  // Declared first because the two members below are initialized from it.
  scenes_test::TestTable t{{.seed = 3}};
  plat::Engine& engine = t.engine;
  presentation::GeneralGameSettings* settings =
      engine.CurrentScene()->FindManager<presentation::GeneralGameSettings>();
};

TEST_F(HandLayoutFirstStart, ThePopupOpensInsteadOfTheDeal) {
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(settings->alignmentPopup, nullptr);
  engine.Advance(0.3);
  EXPECT_TRUE(settings->alignmentPopup->ActiveSelf());
  EXPECT_TRUE(settings->alignmentBlack->ActiveSelf());
  engine.Advance(0.7);
  EXPECT_FLOAT_EQ(settings->alignmentPopup->LocalScale().x, 1.5f);
  // Long enough for a deal to show if one had been started behind the popup.
  engine.Advance(5);
  EXPECT_EQ(CardsOfSeatA(), 0u);
  EXPECT_EQ(Prefs().GetGameCount(), 0);
}

TEST_F(HandLayoutFirstStart, TheCardStyleButtonsWaitForThePageToComeIn) {
  engine.Advance(0.5);
  EXPECT_FALSE(settings->alignmentOne->Interactable());
  EXPECT_FALSE(settings->alignmentTwo->Interactable());
  // At 0.9 s the page has come in; at 0.5 s it had not.
  engine.Advance(0.4);
  EXPECT_TRUE(settings->alignmentOne->Interactable());
  EXPECT_TRUE(settings->alignmentTwo->Interactable());
}

TEST_F(HandLayoutFirstStart, TheCardOrderIsStoredAndTheSecondPageShown) {
  struct Case {
    bool high;
    int stored;
  };
  for (Case c : {Case{true, 1}, Case{false, 0}}) {
    SCOPED_TRACE(c.stored);
    // Stores the opposite value first, so a click that stored nothing would fail.
    Prefs().SetCardOrder(1 - c.stored);
    // Puts the first page back by hand, because a card order click hides it and locks both of its
    // buttons.
    settings->lineContent->SetActive(true);
    settings->sortingContent->SetActive(false);
    settings->sortingHigh->SetInteractable(true);
    settings->sortingLow->SetInteractable(true);
    engine.Advance(1);
    ASSERT_TRUE((c.high ? settings->sortingHigh : settings->sortingLow)->Click());
    EXPECT_EQ(Prefs().GetCardOrder(), c.stored);
    EXPECT_FALSE(settings->lineContent->ActiveSelf());
    EXPECT_TRUE(settings->sortingContent->ActiveSelf());
    EXPECT_FALSE(settings->circleA->ActiveSelf());
    EXPECT_TRUE(settings->circleB->ActiveSelf());
    EXPECT_FALSE(settings->sortingHigh->Interactable());
    EXPECT_FALSE(settings->sortingLow->Interactable());
  }
}

TEST_F(HandLayoutFirstStart, ADoubleTapOnACardOrderPicksNoCardStyle) {
  // This is also the style alignmentTwo stores, so picking that one would not show in the
  // preference. The open popup and the game count catch it.
  Prefs().SetCardStyle("New");
  engine.Advance(1);
  // Both taps land where the first page's button is; the second page's buttons lie under them.
  for (plat::Element* order : {settings->sortingHigh, settings->sortingLow}) {
    SCOPED_TRACE(order->Name());
    const plat::Vec2 at = order->Position();
    settings->lineContent->SetActive(true);
    settings->sortingContent->SetActive(false);
    order->SetInteractable(true);
    ASSERT_EQ(engine.Tap(at), order);
    // Short enough that the second page is still coming in when the next tap lands.
    engine.Advance(0.15);
    engine.Tap(at);
    for (plat::Element* style : {settings->alignmentOne, settings->alignmentTwo}) {
      engine.Tap(style->Position());
      // Clicked directly as well as tapped, so the lock must hold even when the button's position
      // is not what stops the tap.
      style->Click();
    }
    EXPECT_EQ(Prefs().GetCardStyle(), "New");
    EXPECT_TRUE(settings->alignmentPopup->ActiveSelf());
    engine.Advance(3);
    EXPECT_EQ(Prefs().GetGameCount(), 0);
    EXPECT_EQ(CardsOfSeatA(), 0u);
    // Once the page has settled its buttons take input.
    EXPECT_TRUE(settings->alignmentOne->Interactable());
    EXPECT_TRUE(settings->alignmentTwo->Interactable());
  }
}

TEST_F(HandLayoutFirstStart, ACardStyleStoresItClosesThePopupAndStartsTheFirstGame) {
  engine.Advance(1);
  ASSERT_TRUE(settings->sortingHigh->Click());
  // By now the second page takes input, unlike after the 0.15 s of the double tap test.
  engine.Advance(0.35);
  ASSERT_TRUE(settings->alignmentOne->Click());
  // A second tap of the same or the other style, as in a double tap, starts nothing more.
  EXPECT_FALSE(settings->alignmentOne->Click());
  EXPECT_FALSE(settings->alignmentTwo->Click());
  EXPECT_EQ(Prefs().GetCardStyle(), "Classic");
  EXPECT_EQ(Prefs().GetCardOrder(), 1);
  EXPECT_FALSE(settings->alignmentTwo->Interactable());
  EXPECT_EQ(model::Settings(engine).gameDiff, model::Difficulty::Relax);
  // Gives the popup time to close; the cards are checked only after a further 2 s, once the deal
  // is done.
  engine.Advance(0.45);
  EXPECT_FALSE(settings->alignmentPopup->ActiveSelf());
  EXPECT_FALSE(settings->alignmentBlack->ActiveSelf());
  engine.Advance(2);
  EXPECT_EQ(Prefs().GetGameCount(), 1);
  EXPECT_EQ(CardsOfSeatA(), 13u);
}

TEST_F(HandLayoutFirstStart, AModernChoiceKeepsACompetitiveDifficulty) {
  // Set before the choice, so a style click that reset it to Relax would show.
  model::Settings(engine).gameDiff = model::Difficulty::Competative;
  engine.Advance(1);
  settings->sortingLow->Click();
  engine.Advance(0.35);
  ASSERT_TRUE(settings->alignmentTwo->Click());
  EXPECT_EQ(Prefs().GetCardStyle(), "New");
  EXPECT_EQ(Prefs().GetCardOrder(), 0);
  EXPECT_EQ(model::Settings(engine).gameDiff, model::Difficulty::Competative);
}

}  // namespace
