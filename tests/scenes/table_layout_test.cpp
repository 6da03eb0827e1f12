/*
 * Loads the game scene on canvases of several shapes and checks where its pieces stand: the side
 * and turn order of the seats, what lies under what, and whether popups, buttons and plates fit
 * their screen. LayoutTable supplies the loaded scene and a lookup by name. Tests that need a hand
 * fill the card list, generate the cards and advance the engine before they measure. Positions
 * count from the canvas centre with y up, so a side edge lies at half the width.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bidding/bidding_manager.h"
#include "model/player_prefs.h"
#include "model/seat.h"
#include "platform/engine.h"
#include "scenes/bidding_scene.h"
#include "scenes/game_scene.h"
#include "scenes/results_scene.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "tests/scenes/test_table.h"

namespace {

// The table scene on a canvas of the given width (1080 high), before any game is dealt.
struct LayoutTable {
  plat::Engine engine;
  explicit LayoutTable(float width)
      : engine(plat::EngineConfig{.seed = 5, .screenSize = {width, 1080}}) {
    engine.Log().SetSink({});
    engine.RegisterScene("Game", scenes::BuildGameScene);
    engine.LoadScene("Game");
  }
  // Reports a missing name but still returns the null pointer, since a fatal gtest assertion
  // cannot be used in a function that returns a value.
  plat::Element* Find(const std::string& name) const {
    plat::Element* e = engine.CurrentScene()->Root()->Find(name);
    EXPECT_NE(e, nullptr) << name;
    return e;
  }
};

// The canvas widths of a 4:3, a 16:9 and a 21:9 screen.
constexpr float kWidths[] = {1440, 1920, 2520};

// The angle of a point about the centre of the table, in degrees counter-clockwise from the right.
float AngleOf(plat::Vec2 p) {
  // The centre is taken at y = 40, not 0: a point at (0, 140) gives 90 degrees and one at (-100,
  // 40) gives 180.
  return std::atan2(p.y - 40, p.x) * 180.0f / 3.14159265f;
}

TEST(TableLayout, TheTurnPathTravelsTheWayItsNameSays) {
  // Seen on screen, clockwise from the bottom is left, top, right: the angle falls by a quarter
  // turn at each step; anticlockwise it rises.
  const char* kParts[] = {"", "Location"};
  for (float width : kWidths) {
    LayoutTable t(width);
    for (model::TurnPath path : {model::TurnPath::Clock, model::TurnPath::Anticlock}) {
      const float step = path == model::TurnPath::Clock ? -90.0f : 90.0f;
      for (const char* part : kParts) {
        SCOPED_TRACE(std::to_string(width) + " wide, " + std::string(model::TextOf(path)) +
                     ", Player?" + part);
        model::Seat seat = model::Seat::A;
        for (int i = 0; i < 4; ++i) {
          model::Seat next = model::NextSeat(seat, path);
          const std::string from = std::string("Player") + "ABCD"[model::Index(seat)] + part;
          const std::string to = std::string("Player") + "ABCD"[model::Index(next)] + part;
          // The remainder folds the difference into -180 to 180, so a step across the left side
          // keeps its direction: from -90 at the bottom to 180 on the left is 270, which becomes
          // -90, a clockwise quarter turn.
          const float turned = std::remainder(
              AngleOf(t.Find(to)->Position()) - AngleOf(t.Find(from)->Position()), 360.0f);
          // The seats need not stand at exact quarter turns on a wide canvas. Half a quarter of
          // leeway allows for that and still tells a step from its reverse or from a jump across
          // the table.
          EXPECT_NEAR(turned, step, 45.0f) << from << " to " << to;
          seat = next;
        }
      }
    }
  }
}

TEST(TableLayout, EverythingOfSeatBIsOnTheRightAndOfSeatDOnTheLeft) {
  const std::string kParts[] = {"Player?",
                                "Player?Location",
                                "Player?Indicator",
                                "Player?Box",
                                std::string(scenes::bidding_names::kBidIndicatorPrefix) + "?",
                                std::string(scenes::bidding_names::kBidBubblePrefix) + "?",
                                std::string(scenes::bidding_names::kNilMarkPrefix) + "?",
                                "SmileBubble?"};
  for (float width : kWidths) {
    LayoutTable t(width);
    for (std::string name : kParts) {
      // The question mark holds the place of the seat letter: "Player?Box" becomes "PlayerBBox"
      // and "PlayerDBox".
      const auto at = name.find('?');
      std::string b = name, d = name;
      b[at] = 'B';
      d[at] = 'D';
      EXPECT_GT(t.Find(b)->Position().x, 0) << b << ", " << width << " wide";
      EXPECT_LT(t.Find(d)->Position().x, 0) << d << ", " << width << " wide";
    }
  }
}

TEST(TableLayout, TheTurnIndicatorsLieUnderTheHandsAndTheTrick) {
  LayoutTable t(1920);
  const int trick = t.Find("MidCardLocation")->SiblingIndex();
  for (const char* seat : {"A", "B", "C", "D"}) {
    // A lower sibling index lies further down, so the indicator must come before both the trick's
    // place and the four hands.
    const int indicator = t.Find(std::string("Player") + seat + "Indicator")->SiblingIndex();
    EXPECT_LT(indicator, trick) << seat;
    for (const char* hand : {"PlayerA", "PlayerB", "PlayerC", "PlayerD"})
      EXPECT_LT(indicator, t.Find(hand)->SiblingIndex()) << seat << " under " << hand;
  }
}

// The corners of the rank-and-suit index in a card's upper left corner, in the card's own units
// (its centre at 0, y up), for a card 150 x 210.
constexpr plat::Vec2 kIndexCorners[] = {{-69, 96}, {-29, 96}, {-69, 30}, {-29, 30}};

TEST(TableLayout, TheBiddingPopupLeavesEveryCornerIndexOfTheHandInSight) {
  const std::vector<std::string> hand = {"S13", "S02", "H13", "H07", "H05", "H02", "C12",
                                         "C09", "C04", "D13", "D11", "D06", "D03"};
  for (float width : kWidths) {
    SCOPED_TRACE(std::to_string(width) + " wide");
    LayoutTable t(width);
    auto& deck = scenes_test::SceneManager<table::DeckManager>(t.engine);
    deck.GeneralClearList();
    // The names must be in the list before GenerateCards turns them into card elements. The two
    // seconds after it let the cards reach their places before their corners are measured.
    table::Hands(t.engine).cardList[0] = hand;
    deck.GenerateCards();
    t.engine.Advance(2.0);
    ASSERT_EQ(table::Hands(t.engine).cards[0].size(), 13u);

    // The popup at its rest scale.
    plat::Element* popup = t.Find(scenes::bidding_names::kBiddingPopup);
    const plat::Vec2 at = popup->Position();
    const plat::Vec2 half = popup->Size() * 0.5f;
    for (plat::Element* card : table::Hands(t.engine).cards[0]) {
      for (plat::Vec2 corner : kIndexCorners) {
        // The card's matrix carries the corner through the card's turn, scale and position to the
        // canvas, so a tilted card in the fan is tested where its index really appears.
        const plat::Vec2 p = card->WorldMatrix().Apply(corner);
        const bool covered = std::abs(p.x - at.x) < half.x && std::abs(p.y - at.y) < half.y;
        EXPECT_FALSE(covered) << card->Name() << "'s index at (" << p.x << ", " << p.y << ")";
      }
    }
  }
}

// The rectangle an element covers on the canvas, at its current scale.
struct Box {
  plat::Vec2 centre, half;
  // Two boxes that merely touch do not overlap: with half widths of 50 and 30 and centres 80
  // apart, 80 < 80 is false. Both axes must overlap at once.
  bool Overlaps(const Box& o) const {
    return std::abs(centre.x - o.centre.x) < half.x + o.half.x &&
           std::abs(centre.y - o.centre.y) < half.y + o.half.y;
  }
};
Box BoxOf(const plat::Element* e) {
  // The lossy scale includes the scales of the parents, so the box is as large as the element
  // appears: 100 wide at 0.7 gives a half width of 35.
  const plat::Vec2 scale = e->LossyScale();
  return {e->Position(), {e->Size().x * scale.x / 2, e->Size().y * scale.y / 2}};
}

TEST(TableLayout, ThePlayButtonOpensTheNewGamePopupWithItsCloseButton) {
  plat::Engine engine(plat::EngineConfig{.seed = 5});
  engine.Log().SetSink({});
  PlayerPrefs(engine.Store()).SetGameCount(2);
  engine.RegisterScene("Game", scenes::BuildGameScene);
  engine.LoadScene("Game");
  engine.Advance(3);
  // The warning checked further down depends on a game being under way, so that is settled before
  // the button is pressed.
  ASSERT_EQ(PlayerPrefs(engine.Store()).GetLastGame(), "started");
  plat::Element* root = engine.CurrentScene()->Root();
  plat::Element* play = root->Find(scenes::results_names::kPlayButton);
  ASSERT_NE(play, nullptr);
  ASSERT_TRUE(play->Click());
  engine.Advance(1.0);
  plat::Element* popup = root->Find(scenes::results_names::kNewGamePopup);
  EXPECT_TRUE(popup->ActiveInHierarchy());
  EXPECT_TRUE(root->Find(scenes::results_names::kNewCloseButton)->ActiveInHierarchy());
  // The game under way would be counted as a loss: the popup says so.
  EXPECT_TRUE(popup->Find("WarningSection")->ActiveInHierarchy());
  ASSERT_TRUE(root->Find(scenes::results_names::kNewCloseButton)->Click());
  engine.Advance(0.5);
  // ActiveSelf asks about the popup's own switch, so a hidden parent could not make this pass.
  EXPECT_FALSE(popup->ActiveSelf());
  // Pressed again, it opens the popup again.
  ASSERT_TRUE(play->Click());
  engine.Advance(1.0);
  EXPECT_TRUE(popup->ActiveInHierarchy());
}

TEST(TableLayout, OnATallScreenEveryTopButtonShrinksAndKeepsClearOfTheOthers) {
  for (float width : kWidths) {
    SCOPED_TRACE(std::to_string(width) + " wide");
    LayoutTable t(width);
    // The limit is about 1.429. A canvas 1440 wide has a ratio of 1.333 and counts as tall; 1920
    // gives 1.778 and 2520 gives 2.333, so those keep full-size buttons.
    const bool tall = width / 1080 < 1 / 0.7f;
    std::vector<plat::Element*> buttons;
    for (const char* name :
         {scenes::results_names::kPlayButton, scenes::results_names::kStatsButton, "GoalsButton",
          "SettingsButton"}) {
      plat::Element* button = t.Find(name);
      ASSERT_NE(button, nullptr);
      EXPECT_FLOAT_EQ(button->LocalScale().x, tall ? 0.7f : 1.0f) << name;
      const Box box = BoxOf(button);
      EXPECT_LE(box.centre.x + box.half.x, width / 2) << name << " stays on the screen";
      EXPECT_GE(box.centre.x - box.half.x, -width / 2) << name << " stays on the screen";
      buttons.push_back(button);
    }
    // The scoreboard joins after the loop: it takes part in the overlap check, but the button
    // scale does not apply to it.
    buttons.push_back(t.Find(scenes::bidding_names::kScoreboard));
    for (std::size_t i = 0; i < buttons.size(); ++i)
      for (std::size_t j = i + 1; j < buttons.size(); ++j)
        EXPECT_FALSE(BoxOf(buttons[i]).Overlaps(BoxOf(buttons[j])))
            << buttons[i]->Name() << " and " << buttons[j]->Name();
  }
}

}  // namespace

namespace {

TEST(TableLayout, OnATallScreenTheBotsPlatesGrowAndTakeTheirSizeBackOnAWideOne) {
  // Seat A's plate keeps its size: the corner right of its fan has no room for a larger one.
  constexpr float kTall[] = {1, 1.25f, 1.2f, 1.25f};
  LayoutTable t(1440);
  t.engine.Advance(1);
  for (int seat = 0; seat < 4; ++seat) {
    plat::Element* plate = t.Find(std::string("Player") + "ABCD"[seat] + "Team");
    ASSERT_NE(plate, nullptr);
    EXPECT_FLOAT_EQ(plate->LocalScale().x, kTall[seat]) << seat;
    EXPECT_FLOAT_EQ(plate->LocalScale().y, kTall[seat]) << seat;
  }
  // No time passes between the resize and the check, so the plates must take their size back
  // within the call itself.
  t.engine.SetScreenSize({1920, 1080});
  for (int seat = 0; seat < 4; ++seat)
    EXPECT_FLOAT_EQ(t.Find(std::string("Player") + "ABCD"[seat] + "Team")->LocalScale().x, 1)
        << seat;
  // A table that starts wide is checked as well, since the one above had its plates enlarged
  // first.
  LayoutTable wide(1920);
  wide.engine.Advance(1);
  for (int seat = 0; seat < 4; ++seat)
    EXPECT_FLOAT_EQ(wide.Find(std::string("Player") + "ABCD"[seat] + "Team")->LocalScale().x, 1)
        << seat;
}

}  // namespace
