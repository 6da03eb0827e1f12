#include <gtest/gtest.h>

#include <string>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "scenes/game_scene.h"
#include "scenes/seat_a_player.h"
#include "table/table_events.h"
#include "table/turn_manager.h"
#include "tests/scenes/test_table.h"

namespace {

// Whether an element shows on screen: shown in the tree and not faded out.
bool Visible(const plat::Element* e) {
  return e && e->ActiveInHierarchy() && e->ImageColor().a > 0.01f;
}

// A round of the real table, seat A played by the program, checked after every frame.
TEST(TurnIndicators, OnlyTheSeatToActShowsItsRipple) {
  plat::Engine engine{plat::EngineConfig{.seed = 11}};
  engine.Log().SetSink({});
  PlayerPrefs(engine.Store()).SetGameCount(3);
  bool roundOver = false;
  table::Events(engine).onRoundEnd = [&] { roundOver = true; };
  engine.RegisterScene("Game", scenes::BuildGameScene);
  engine.LoadScene("Game");
  scenes::SeatAPlayer player(engine);
  auto& turn = scenes_test::SceneManager<table::TurnManager>(engine);
  int framesChecked = 0;
  while (!roundOver && engine.Now() < 300) {
    engine.Frame();
    player.Act();
    const int current = table::Turn(engine).playerTurn;
    for (int seat = 0; seat < 4; ++seat) {
      if (seat == current) continue;
      plat::Element* ripple = turn.turnIndicators[seat]->Find("AnimPoint");
      ASSERT_FALSE(Visible(ripple)) << "seat " << seat << "'s ripple at " << engine.Now()
                                    << " s while seat " << current << " is to act";
    }
    ++framesChecked;
  }
  EXPECT_TRUE(roundOver);
  EXPECT_GT(framesChecked, 600);
}

}  // namespace
