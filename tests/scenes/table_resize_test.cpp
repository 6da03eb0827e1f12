/*
 * Changes the screen size during play and checks that the game runs on unchanged while the table
 * is laid out for the new canvas. ResizedRound plays a whole round inside its constructor and
 * records it through the table's event callbacks, so its tests begin with the round over.
 * WideTable only loads the scene and leaves each test to advance to the moment of its resize.
 * Expected fan places come from the table's own arithmetic, those of seats and buttons from
 * offsets to edges at half the canvas width.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "scenes/game_scene.h"
#include "scenes/seat_a_player.h"
#include "table/alignment_manager.h"
#include "table/deck_manager.h"
#include "table/hand_rows.h"
#include "table/table_events.h"
#include "tests/scenes/test_table.h"

namespace {

// A round played by the program for seat A, recording every card played and every trick, with
// the screen changing size once after a given number of cards.
struct ResizedRound {
  // A count of -1 never equals the number of plays, which gives an undisturbed round to compare
  // with. The callbacks capture this object's address, so it must stay where it was built while
  // the engine can call them.
  explicit ResizedRound(int resizeAfterCards, plat::Vec2 to = {1440, 1080}) {
    engine.Log().SetSink({});
    PlayerPrefs(engine.Store()).SetGameCount(5);
    auto& ev = table::Events(engine);
    ev.onPlay = [this, resizeAfterCards, to](int seat, const std::string& card) {
      plays.push_back(std::to_string(seat) + card);
      if (static_cast<int>(plays.size()) == resizeAfterCards) {
        engine.SetScreenSize(to);
        resizedAt = engine.Now();
      }
    };
    ev.onTrick = [this](int leader, const std::vector<std::string>& cards, int winner) {
      // Writes a trick as leader, cards and winner, such as 2:H05H13H02H07>3, so that comparing
      // two rounds compares all three at once.
      std::string t = std::to_string(leader) + ":";
      for (const auto& c : cards)
        t += c;
      tricks.push_back(t + ">" + std::to_string(winner));
    };
    ev.onRoundEnd = [this] { over = true; };
    engine.RegisterScene("Game", scenes::BuildGameScene);
    engine.LoadScene("Game");
    // The limit of 400 seconds on the engine's clock ends the loop if the round never does; the
    // flag then stays false for the test to notice.
    while (!over && engine.Now() < 400) {
      engine.Frame();
      player.Act();
    }
  }
  plat::Element* Find(const char* name) { return engine.CurrentScene()->Root()->Find(name); }

  // Members are initialised in the order they are declared, so the engine has to stand before the
  // player that is built on it.
  plat::Engine engine{plat::EngineConfig{.seed = 5, .screenSize = {1920, 1080}}};
  scenes::SeatAPlayer player{engine};
  std::vector<std::string> plays;
  std::vector<std::string> tricks;
  double resizedAt = -1;
  bool over = false;
};

TEST(TableResize, AResizeInTheMiddleOfATrickKeepsTheGameAndLaysTheTableOutAgain) {
  ResizedRound plain(-1);
  ResizedRound resized(18);  // two cards into the fifth trick
  ASSERT_TRUE(plain.over);
  ASSERT_TRUE(resized.over);
  ASSERT_GT(resized.resizedAt, 0);
  EXPECT_EQ(resized.tricks.size(), 13u);
  // The same cards in the same order at the same moments: the resize touched nothing of the game.
  EXPECT_EQ(resized.plays, plain.plays);
  EXPECT_EQ(resized.tricks, plain.tricks);
  EXPECT_DOUBLE_EQ(resized.engine.Now(), plain.engine.Now());
  // The side seats stand at the new edges, and the felt covers the new canvas.
  EXPECT_FLOAT_EQ(resized.Find("PlayerB")->LocalPosition().x, 720 - 150);
  // Half of 1440 puts the left edge at -720, and seat D stands 150 inside it at -570, the mirror
  // image of seat B. The plain round below keeps the same 150 from its edge at -960.
  EXPECT_FLOAT_EQ(resized.Find("PlayerD")->LocalPosition().x, -720 + 150);
  EXPECT_FLOAT_EQ(resized.Find("PlayerDBox")->LocalPosition().x, -720 + 70);
  EXPECT_FLOAT_EQ(resized.Find("PlayerBIndicator")->LocalPosition().x, 720 - 330);
  EXPECT_FLOAT_EQ(resized.Find("PlayerA")->Size().x, 940);
  EXPECT_GE(resized.Find("Table")->Size().x, 1440);
  EXPECT_FLOAT_EQ(plain.Find("PlayerD")->LocalPosition().x, -960 + 150);
}

TEST(TableResize, EveryButtonStaysOnAScreenOfEveryShape) {
  for (plat::Vec2 to : {plat::Vec2{1440, 1080}, {2520, 1080}, {1440, 2560}}) {
    // The sum is enough to tell the shapes apart: 2520, 3600 and 4000.
    SCOPED_TRACE(to.x + to.y);
    ResizedRound r(6, to);
    plat::Element* root = r.engine.CurrentScene()->Root();
    root->ForEach([&](plat::Element& e) {
      // Buttons of closed popups are inactive and are left out.
      if (!e.HasButton() || !e.ActiveInHierarchy()) return;
      plat::Vec2 p = e.Position();
      plat::Vec2 half = e.Size() * 0.5f;
      // Half the scaled width is added to the distance from the centre, so the button's outer edge
      // is what must stay inside. One unit of leeway absorbs rounding.
      EXPECT_LE(std::abs(p.x) + half.x * std::abs(e.LossyScale().x), to.x / 2 + 1) << e.Name();
      EXPECT_LE(std::abs(p.y) + half.y * std::abs(e.LossyScale().y), to.y / 2 + 1) << e.Name();
    });
  }
}

}  // namespace

namespace {

TEST(TableResize, BackFrom4To3TheButtonsTakeTheirWideScreenPlacesAgain) {
  ResizedRound r(6, {1440, 1080});
  plat::Element* root = r.engine.CurrentScene()->Root();
  plat::Element* goals = root->Find("GoalsButton");
  plat::Element* stats = root->Find("StatsButton");
  ASSERT_NE(goals, nullptr);
  ASSERT_NE(stats, nullptr);
  r.engine.SetScreenSize({1920, 1080});
  EXPECT_FLOAT_EQ(goals->LocalPosition().x, 960 - 168);
  EXPECT_FLOAT_EQ(root->Find("PlayButton")->LocalPosition().x, 960 - 278);
  // And at 4:3 again, both stand in the column at the new right edge, below the menu button.
  r.engine.SetScreenSize({1440, 1080});
  EXPECT_FLOAT_EQ(goals->LocalPosition().x, 720 - 60);
  EXPECT_FLOAT_EQ(root->Find("PlayButton")->LocalPosition().x, 720 - 60);
  // With y pointing up, a smaller y is lower on the screen: the settings button comes first, then
  // goals, then play.
  EXPECT_LT(goals->LocalPosition().y, root->Find("SettingsButton")->LocalPosition().y);
  EXPECT_LT(root->Find("PlayButton")->LocalPosition().y, goals->LocalPosition().y);
  r.engine.SetScreenSize({1920, 1080});
  EXPECT_FLOAT_EQ(goals->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(stats->LocalScale().x, 1);
  EXPECT_FLOAT_EQ(root->Find("MenuButton")->LocalPosition().x, 960 - 60);
}

}  // namespace

namespace {

// A table dealt on a 21:9 screen, seat A's hand in one line or in two.
struct WideTable {
  explicit WideTable(int deckLine) {
    engine.Log().SetSink({});
    PlayerPrefs prefs(engine.Store());
    prefs.SetGameCount(5);
    prefs.SetDeckLine(deckLine);
    engine.RegisterScene("Game", scenes::BuildGameScene);
    engine.LoadScene("Game");
  }
  std::vector<plat::Element*>& Hand() { return table::Hands(engine).cards[0]; }
  // A single card still showing its back is enough to say that the hand has not been fully turned
  // over.
  bool ShowsABack() {
    for (plat::Element* card : Hand())
      if (card->Sprite().find("BackofCards") != std::string::npos) return true;
    return false;
  }
  // Where the fan arithmetic puts each card of the hand in its container now.
  std::vector<plat::Vec2> Places() {
    auto& align = scenes_test::SceneManager<table::AlignmentManager>(engine);
    const int n = static_cast<int>(Hand().size());
    std::vector<plat::Vec2> out;
    if (PlayerPrefs(engine.Store()).GetDeckLine() != 0) {
      // Needs a dealt hand, since the card size is read from its first card.
      plat::Vec2 card = Hand().front()->Size();
      for (const auto& p : table::TwoLinePlaces(n, card.x, align.playerContainer[0]->Size().x,
                                                table::TwoLineRowGap(card.y)))
        out.push_back({p.x, p.y});
      return out;
    }
    auto gap = align.GapCalculator(n);
    auto height = align.HeightCalculator(align.TwistCalculator(n));
    // The height is how far a card drops below the top of the arc, so it is negated for a y that
    // points up.
    for (int i = 0; i < n; ++i)
      out.push_back({gap[i], -height[i]});
    return out;
  }
  void ExpectTheFanAtItsPlaces() {
    auto places = Places();
    // Equal sizes are asserted before indexing. A failure here leaves this helper but not the test
    // that called it.
    ASSERT_EQ(places.size(), Hand().size());
    for (std::size_t i = 0; i < places.size(); ++i) {
      EXPECT_NEAR(Hand()[i]->LocalPosition().x, places[i].x, 0.01) << Hand()[i]->Name();
      EXPECT_NEAR(Hand()[i]->LocalPosition().y, places[i].y, 0.01) << Hand()[i]->Name();
    }
  }

  plat::Engine engine{plat::EngineConfig{.seed = 5, .screenSize = {2520, 1080}}};
};

TEST(TableResize, SeatAsFanIsLaidOutForItsNewWidthAtOnce) {
  for (int deckLine : {0, 1}) {
    SCOPED_TRACE(deckLine);
    WideTable t(deckLine);
    t.engine.Advance(3);  // dealt, turned over and bidding
    ASSERT_EQ(t.Hand().size(), 13u);
    ASSERT_FALSE(t.ShowsABack());
    std::vector<plat::Color> looks;
    for (plat::Element* card : t.Hand())
      looks.push_back(card->ImageColor());
    // The last card is the rightmost of its line, so its x must fall when the fan narrows.
    const float before = t.Hand().back()->LocalPosition().x;

    // The places are checked with no frame in between, which is what shows that the layout happens
    // at once. The second check, half a second later, would catch a movement still heading for the
    // old places.
    t.engine.SetScreenSize({1440, 1080});
    t.ExpectTheFanAtItsPlaces();
    EXPECT_LT(t.Hand().back()->LocalPosition().x, before) << "the fan closed up";
    // How each card looks (bright while bidding) is the game's, not the layout's.
    for (std::size_t i = 0; i < looks.size(); ++i)
      EXPECT_EQ(t.Hand()[i]->ImageColor(), looks[i]) << t.Hand()[i]->Name();
    // Nothing moves it back: the fan stays at its places.
    t.engine.Advance(0.5);
    t.ExpectTheFanAtItsPlaces();
  }
}

TEST(TableResize, AHandResizedWhileBeingDealtIsLaidOutForTheNewWidthOnceDealt) {
  WideTable t(0);
  // Steps frame by frame to the moment when all 13 cards are out but some still show their backs.
  // The limit of five seconds keeps a missed moment from looping forever, and the assertion after
  // it reports that case.
  while (!(t.Hand().size() == 13 && t.ShowsABack()) && t.engine.Now() < 5)
    t.engine.Frame();
  ASSERT_TRUE(t.ShowsABack());
  t.engine.SetScreenSize({1440, 1080});
  t.engine.Advance(2);
  ASSERT_FALSE(t.ShowsABack());
  t.ExpectTheFanAtItsPlaces();
}

TEST(TableResize, TheSoloSeatBoxesStayInTheScoreboardsPlace) {
  WideTable t(0);
  t.engine.Advance(1);
  for (plat::Vec2 to : {plat::Vec2{1440, 1080}, {1920, 1080}}) {
    SCOPED_TRACE(to.x);
    t.engine.SetScreenSize(to);
    plat::Element* root = t.engine.CurrentScene()->Root();
    // The board is looked up again after each resize because the boxes are measured from it, not
    // from the canvas.
    const plat::Vec2 board = root->Find("Scoreboard")->LocalPosition();
    for (int seat = 0; seat < 4; ++seat) {
      plat::Element* box = root->Find(std::string("Player") + "ABCD"[seat] + "Container");
      ASSERT_NE(box, nullptr);
      // The boxes form a two by two grid around the board's centre: A upper left, B upper right, C
      // lower left and D lower right.
      EXPECT_FLOAT_EQ(box->LocalPosition().x - board.x, seat % 2 ? 76 : -76) << seat;
      EXPECT_FLOAT_EQ(box->LocalPosition().y - board.y, seat < 2 ? 33 : -33) << seat;
    }
  }
}

}  // namespace
