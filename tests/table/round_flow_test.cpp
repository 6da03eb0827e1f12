#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/player_prefs.h"
#include "model/rules.h"
#include "platform/engine.h"
#include "presentation/general_game_settings.h"
#include "presentation/new_game_popup.h"
#include "scenes/game_scene.h"
#include "scenes/seat_a_player.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/table_events.h"
#include "table/turn_manager.h"
#include "tests/scenes/test_table.h"

namespace {

// A table whose seat A is played by the program, with the game count set so the first game
// starts by itself, recording what the observers report.
struct Table : scenes_test::TestTable {
  scenes::SeatAPlayer player{engine};
  std::vector<int> bidSeats;
  std::vector<double> bidTimes;
  std::vector<double> playTimes;
  int tricks = 0;
  int dealt = 0;
  bool illegalTrick = false;
  bool roundOver = false;

  Table() : TestTable({.seed = 3, .gamesPlayed = 5, .load = false}) {
    auto& ev = table::Events(engine);
    ev.onDeal = [this](int, const std::array<std::vector<std::string>, 4>& hands) {
      for (const auto& h : hands)
        EXPECT_EQ(h.size(), 13u);
      dealt += 1;
      bidSeats.clear();
      bidTimes.clear();
      playTimes.clear();
      tricks = 0;
    };
    ev.onBid = [this](int seat, int) {
      bidSeats.push_back(seat);
      bidTimes.push_back(engine.Now());
    };
    ev.onPlay = [this](int, const std::string&) { playTimes.push_back(engine.Now()); };
    ev.onTrick = [this](int leader, const std::vector<std::string>& cards, int winner) {
      tricks += 1;
      EXPECT_EQ(playTimes.size(), static_cast<size_t>(tricks * 4)) << "a trick before its cards";
      std::array<model::Card, 4> four;
      for (int i = 0; i < 4; ++i)
        four[i] = model::ParseCard(cards[i]).value();
      if (model::TrickWinner(model::SeatAt(leader), four, table::Turn(engine).turnPath) != winner)
        illegalTrick = true;
    };
    ev.onRoundEnd = [this] { roundOver = true; };
    Load();
  }

  void Run(double seconds) {
    double end = engine.Now() + seconds;
    while (engine.Now() < end && !roundOver) {
      engine.Frame();
      player.Act();
    }
  }
};

TEST(RoundFlow, AWholeRoundIsPlayedAtThePaceOfTheTable) {
  Table t;
  t.Run(300);
  ASSERT_TRUE(t.roundOver);
  EXPECT_EQ(t.tricks, 13);
  EXPECT_FALSE(t.illegalTrick);
  ASSERT_EQ(t.bidSeats.size(), 4u);
  // Bids come in turn order from the first bidder.
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(t.bidSeats[i], model::Index(model::NextSeat(model::SeatAt(t.bidSeats[i - 1]),
                                                          table::Turn(t.engine).turnPath)));
  // From the start of the game to the deal-out of bidding: 0.2 + 0.5 + 0.5 + 0.2 s, then a bot
  // waits 0.5 s and declares 0.3 s later; seat A bids when it chooses.
  if (t.bidSeats[0] != 0) {
    EXPECT_NEAR(t.bidTimes[0], 0.2 + 0.5 + 0.5 + 0.2 + 0.5 + 0.3, 0.04);
  }
  // From the fourth bid to the first card: 0.8 + 0.6 + 0.2 s, plus 0.5 s when a bot leads.
  double lead = t.bidSeats[0] == 0 ? 1.6 : 2.1;
  EXPECT_NEAR(t.playTimes[0] - t.bidTimes[3], lead, 0.1);
}

TEST(RoundFlow, ANewGameStartedAtAnyMomentIsNotTouchedByTheOldOne) {
  for (double moment = 0.3; moment < 60; moment += 2.9) {
    Table t;
    t.Run(moment);
    int dealsBefore = t.dealt;
    t.roundOver = false;
    scenes_test::SceneManager<table::DeckManager>(t.engine).StartNewGame();
    t.Run(300);
    EXPECT_EQ(t.dealt, dealsBefore + 1) << "at " << moment;
    ASSERT_TRUE(t.roundOver) << "at " << moment;
    EXPECT_EQ(t.tricks, 13) << "at " << moment;
    EXPECT_FALSE(t.illegalTrick) << "at " << moment;
    ASSERT_EQ(t.bidSeats.size(), 4u) << "at " << moment;
    for (int i = 1; i < 4; ++i)
      EXPECT_EQ(t.bidSeats[i], model::Index(model::NextSeat(model::SeatAt(t.bidSeats[i - 1]),
                                                            table::Turn(t.engine).turnPath)))
          << "at " << moment;
  }
}

TEST(RoundFlow, ACardTurnsTheShortWayToTheTrick) {
  // The bots hold their cards near a quarter turn (seats B and D) or upright (seat C); on the
  // way to the trick a card never turns past a quarter turn either side of upright.
  Table t;
  float worst = 0;
  while (!t.roundOver && t.engine.Now() < 300) {
    t.engine.Frame();
    t.player.Act();
    for (plat::Element* card : table::Trick(t.engine).thrownCardList)
      worst = std::max(worst, std::abs(std::remainder(card->Rotation(), 360.0f)));
  }
  ASSERT_TRUE(t.roundOver);
  EXPECT_LT(worst, 120.0f);
}

TEST(RoundFlow, ADoubleTapOnANewGameStartButtonStartsOneGame) {
  for (const char* button : {"RelaxButton", "CompetativeButton"}) {
    SCOPED_TRACE(button);
    Table t;
    PlayerPrefs prefs(t.engine.Store());
    prefs.SetWinStreakCount(4);
    t.Run(5);
    ASSERT_EQ(prefs.GetLastGame(), "started");
    auto* general = t.engine.CurrentScene()->FindManager<presentation::GeneralGameSettings>();
    ASSERT_NE(general, nullptr);
    presentation::NewGamePopupToggle(*general);
    t.Run(1.0);
    plat::Element* start = general->newGamePopup->Find(button);
    ASSERT_NE(start, nullptr);
    const int dealsBefore = t.dealt;
    ASSERT_TRUE(start->Click());
    t.Run(0.15);
    ASSERT_TRUE(general->newGamePopup->ActiveInHierarchy()) << "the popup is still shrinking";
    start->Click();
    t.Run(3);
    // The abandoned game counts once as a loss; one new game is counted and dealt.
    EXPECT_EQ(prefs.GetLastMatches(), "L");
    EXPECT_EQ(prefs.GetWinStreakCount(), 0);
    EXPECT_EQ(prefs.GetGameCount(), 7);
    EXPECT_EQ(t.dealt, dealsBefore + 1);

    // The popup opened again takes one press again.
    presentation::NewGamePopupToggle(*general);
    t.Run(1.0);
    ASSERT_TRUE(start->Click());
    t.Run(3);
    EXPECT_EQ(prefs.GetGameCount(), 8);
  }
}

}  // namespace
