#include <gtest/gtest.h>

#include <vector>

#include "platform/random.h"
#include "table/deck_manager.h"
#include "tests/scenes/test_table.h"

namespace {

struct FirstSeatCase {
  const char* name = "";
  std::vector<plat::ScriptedRandom::Draw> draws = {};
  int seat = 0;
};

// The seat that opens a game: seat A on a draw below 50, otherwise a drawn seat, A included.
TEST(PickingStartingPlayer, SeatAOnTheFirstHalfElseADrawnSeat) {
  const FirstSeatCase cases[] = {
      {.name = "draw 0: seat A", .draws = {{0, 100, 0}}, .seat = 0},
      {.name = "draw 49: seat A", .draws = {{0, 100, 49}}, .seat = 0},
      {.name = "draw 50, seat A drawn", .draws = {{0, 100, 50}, {0, 4, 0}}, .seat = 0},
      {.name = "draw 50, seat B drawn", .draws = {{0, 100, 50}, {0, 4, 1}}, .seat = 1},
      {.name = "draw 99, seat D drawn", .draws = {{0, 100, 99}, {0, 4, 3}}, .seat = 3},
  };
  for (const FirstSeatCase& c : cases) {
    SCOPED_TRACE(c.name);
    scenes_test::TestTable t({.quiet = true, .silentLog = true});
    plat::ScriptedRandom draws(c.draws);
    t.engine.UseRandom(&draws);
    t.Turn().playerTurn = -1;
    scenes_test::SceneManager<table::DeckManager>(t.engine).PickingStartingPlayer();
    t.engine.UseRandom(nullptr);
    EXPECT_EQ(t.Turn().playerTurn, c.seat);
    EXPECT_TRUE(draws.Finished()) << draws.Fault();
  }
}

}  // namespace
