#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "scenes/game_scene.h"
#include "scenes/seat_a_player.h"
#include "table/card_touch.h"
#include "table/deck_manager.h"
#include "table/hand_rows.h"
#include "table/table_events.h"
#include "table/turn_manager.h"

namespace {

// The table with the stored deck line, played by the program for seat A until seat A has a
// trick to play to, its marks set and its cards at rest.
struct WaitingForSeatA {
  WaitingForSeatA(int deckLine, std::uint64_t seed)
      : engine(plat::EngineConfig{.seed = seed, .screenSize = {1920, 1080}}) {
    engine.Log().SetSink({});
    PlayerPrefs prefs(engine.Store());
    prefs.SetGameCount(5);
    prefs.SetAppSession();
    prefs.SetDeckLine(deckLine);
    table::Events(engine).onPlay = [this](int seat, const std::string& card) {
      plays.push_back(std::to_string(seat) + card);
    };
    engine.RegisterScene("Game", scenes::BuildGameScene);
    engine.LoadScene("Game");
    while (engine.Now() < 300) {
      engine.Frame();
      if (SeatAMayPlay()) break;
      player.Act();
    }
    engine.Advance(0.5);
  }
  bool SeatAMayPlay() {
    if (table::Turn(engine).playerTurn != 0) return false;
    for (auto* e : Hand())
      if (auto* c = e->GetComponent<table::CardTouch>(); c && c->touchable) return true;
    return false;
  }
  std::vector<plat::Element*>& Hand() { return table::Hands(engine).cards[0]; }

  // Whether a row has a card seat A may play.
  bool RowPlayable(int row) {
    auto& hand = Hand();
    for (std::size_t i = 0; i < hand.size(); ++i)
      if ((i < 7 ? 0 : 1) == row && hand[i]->GetComponent<table::CardTouch>()->touchable)
        return true;
    return false;
  }

  plat::Engine engine;
  scenes::SeatAPlayer player{engine};
  std::vector<std::string> plays;
};

TEST(TwoLineTable, TheHandLiesInTwoRowsAndATapOnEitherRowPlaysTheCard) {
  // A deal whose first play of seat A has playable cards in both rows.
  std::uint64_t seed = 0;
  for (std::uint64_t s = 1; s < 40 && !seed; ++s) {
    WaitingForSeatA probe(1, s);
    if (probe.RowPlayable(0) && probe.RowPlayable(1)) seed = s;
  }
  ASSERT_NE(seed, 0u);
  int tapped = 0;
  for (int row : {0, 1}) {
    SCOPED_TRACE(row);
    WaitingForSeatA t(1, seed);
    auto& hand = t.Hand();
    ASSERT_TRUE(t.SeatAMayPlay());
    ASSERT_GE(hand.size(), 8u);
    auto places =
        table::TwoLinePlaces(static_cast<int>(hand.size()), hand[0]->Size().x,
                             hand[0]->Parent()->Size().x, table::TwoLineRowGap(hand[0]->Size().y));
    for (std::size_t i = 0; i < hand.size(); ++i) {
      EXPECT_FLOAT_EQ(hand[i]->LocalPosition().y, places[i].y) << i;
      EXPECT_FLOAT_EQ(hand[i]->LocalScale().x, table::kTwoLineCardScale) << i;
      // The marks of both rows: playable cards bright, the others dimmed.
      bool touchable = hand[i]->GetComponent<table::CardTouch>()->touchable;
      EXPECT_FLOAT_EQ(hand[i]->ImageColor().r, touchable ? 1.0f : 129.0f / 255.0f) << i;
    }
    // A playable card of the row, tapped near its top edge where the other row leaves it free.
    plat::Element* pick = nullptr;
    for (std::size_t i = 0; i < hand.size() && !pick; ++i)
      if (places[i].row == row && hand[i]->GetComponent<table::CardTouch>()->touchable)
        pick = hand[i];
    ASSERT_NE(pick, nullptr);
    std::string code = pick->Name();
    plat::Vec2 at = pick->WorldMatrix().Apply({0, pick->Size().y * 0.4f});
    std::size_t before = t.plays.size();
    ASSERT_EQ(t.engine.Tap(at), pick);
    t.engine.Advance(0.1);
    ASSERT_GT(t.plays.size(), before);
    EXPECT_EQ(t.plays[before], "0" + code);
    ++tapped;
  }
  EXPECT_EQ(tapped, 2);
}

TEST(TwoLineTable, ASingleLineHandStaysInOneRowAtItsOwnSize) {
  WaitingForSeatA t(0, 9);
  auto& hand = t.Hand();
  ASSERT_TRUE(t.SeatAMayPlay());
  for (auto* card : hand)
    EXPECT_FLOAT_EQ(card->LocalScale().x, 1);
  // One row: the middle cards lie level with each other.
  EXPECT_NEAR(hand[5]->LocalPosition().y, hand[7]->LocalPosition().y, 12);
}

}  // namespace
