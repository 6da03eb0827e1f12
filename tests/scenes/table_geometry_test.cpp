#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "scenes/game_scene.h"
#include "table/deck_manager.h"
#include "tests/scenes/test_table.h"

namespace {

// The rectangle an element covers on the canvas, at its current scale.
struct Box {
  std::string name;
  plat::Vec2 centre, half;
  bool Overlaps(const Box& o) const {
    return std::abs(centre.x - o.centre.x) < half.x + o.half.x &&
           std::abs(centre.y - o.centre.y) < half.y + o.half.y;
  }
  bool Covers(plat::Vec2 p) const {
    return std::abs(p.x - centre.x) < half.x && std::abs(p.y - centre.y) < half.y;
  }
};

// The table scene on a screen 1080 high, after its start (which scales the top buttons on a
// 4:3 screen) and with a hand dealt to seat A.
struct Table {
  plat::Engine engine;
  explicit Table(float width, int deckLine = 0)
      : engine(plat::EngineConfig{.seed = 5, .screenSize = {width, 1080}}) {
    engine.Log().SetSink({});
    PlayerPrefs(engine.Store()).SetDeckLine(deckLine);
    engine.RegisterScene("Game", scenes::BuildGameScene);
    engine.LoadScene("Game");
    auto& deck = scenes_test::SceneManager<table::DeckManager>(engine);
    deck.GeneralClearList();
    table::Hands(engine).cardList[0] = {"S13", "S02", "H13", "H07", "H05", "H02", "C12",
                                        "C09", "C04", "D13", "D11", "D06", "D03"};
    deck.GenerateCards();
    engine.Advance(2.0);
  }
  Box BoxOf(const std::string& name) const {
    const plat::Element* e = engine.CurrentScene()->Root()->Find(name);
    EXPECT_NE(e, nullptr) << name;
    if (!e) return {name, {}, {}};
    const plat::Vec2 scale = e->LossyScale();
    return {name,
            e->Position(),
            {e->Size().x * std::abs(scale.x) / 2, e->Size().y * std::abs(scale.y) / 2}};
  }
};

// The pieces of the table that carry information or take a tap, and so must keep clear of each
// other: the seats' plates, trick boxes, bid indicators, made-bid marks and nil marks, the
// scoreboard and the buttons.
std::vector<std::string> Furniture() {
  std::vector<std::string> names = {"Scoreboard",     "StatsButton", "PlayButton", "GoalsButton",
                                    "SettingsButton", "MenuButton",  "EmojiButton"};
  for (const char* seat : {"A", "B", "C", "D"})
    for (const char* part :
         {"Player?Team", "Player?Box", "BidIndicator?", "BidSuccess?", "NilMark?"}) {
      std::string name = part;
      name[name.find('?')] = seat[0];
      names.push_back(name);
    }
  return names;
}

// The seat a piece belongs to ('A'..'D'), or 0 for the table's own pieces.
char SeatOf(const std::string& name) {
  for (const char* prefix : {"BidIndicator", "BidSuccess", "NilMark"})
    if (name.rfind(prefix, 0) == 0) return name.back();
  if (name.rfind("Player", 0) == 0 && name.size() > 6) return name[6];
  return 0;
}

// A seat's trick box and its made-bid mark (a badge on the bid indicator's corner) may lie under
// or over the seat's other pieces; nothing else may overlap.
bool MayOverlap(const std::string& a, const std::string& b) {
  auto small = [](const std::string& s) {
    return s.rfind("BidSuccess", 0) == 0 || s.find("Box") != std::string::npos;
  };
  return SeatOf(a) && SeatOf(a) == SeatOf(b) && (small(a) || small(b));
}

// The canvas widths of a 4:3, a 16:10, a 16:9 and a 21:9 screen.
constexpr float kWidths[] = {1440, 1728, 1920, 2520};

TEST(TableGeometry, TheTablesPiecesKeepClearOfEachOtherOnEveryScreen) {
  for (float width : kWidths) {
    SCOPED_TRACE(std::to_string(width) + " wide");
    Table t(width);
    std::vector<Box> boxes;
    for (const std::string& name : Furniture())
      boxes.push_back(t.BoxOf(name));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const Box& a = boxes[i];
      EXPECT_LE(std::abs(a.centre.x) + a.half.x, width / 2) << a.name << " leaves the screen";
      EXPECT_LE(std::abs(a.centre.y) + a.half.y, 540) << a.name << " leaves the screen";
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        if (!MayOverlap(a.name, boxes[j].name)) {
          EXPECT_FALSE(a.Overlaps(boxes[j])) << a.name << " and " << boxes[j].name;
        }
      }
    }
  }
}

// The corners of the rank-and-suit indices in a card's upper left and lower right corners, in
// the card's own units (its centre at 0, y up), for a card 150 x 210.
constexpr plat::Vec2 kIndexCorners[] = {{-69, 96}, {-29, 96}, {-69, 30}, {-29, 30},
                                        {69, -96}, {29, -96}, {69, -30}, {29, -30}};

TEST(TableGeometry, NoPieceCoversACornerIndexOfSeatAsHand) {
  for (int deckLine : {0, 1})
    for (float width : kWidths) {
      SCOPED_TRACE(std::to_string(width) + " wide, deck line " + std::to_string(deckLine));
      Table t(width, deckLine);
      const auto& hand = table::Hands(t.engine).cards[0];
      ASSERT_EQ(hand.size(), 13u);
      for (const std::string& name : Furniture()) {
        const Box box = t.BoxOf(name);
        for (plat::Element* card : hand)
          for (plat::Vec2 corner : kIndexCorners) {
            const plat::Vec2 p = card->WorldMatrix().Apply(corner);
            EXPECT_FALSE(box.Covers(p)) << name << " covers " << card->Name() << "'s index at ("
                                        << p.x << ", " << p.y << ")";
          }
      }
    }
}

}  // namespace
