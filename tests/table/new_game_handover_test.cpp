#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "model/rules.h"
#include "platform/engine.h"
#include "scenes/seat_a_player.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/table_events.h"
#include "table/turn_manager.h"
#include "tests/scenes/test_table.h"

namespace {

// A team table whose seat A is played by the program; the first game starts by itself. It
// records the moments of the first round's hand-overs and checks that the round after a new
// game is played by one chain of turns.
struct Table : scenes_test::TestTable {
  scenes::SeatAPlayer player{engine};
  int deals = 0;
  std::vector<int> bidSeats;
  std::vector<double> bidTimes;
  std::vector<int> playSeats;
  std::array<int, 4> playsBySeat{};
  std::vector<double> trickTimes;
  std::vector<std::string> faults;
  bool roundOver = false;
  double roundEndTime = 0;
  // Seat A does not act before this time.
  double idleUntil = 0;

  explicit Table(std::uint64_t seed)
      : TestTable({.seed = seed, .gamesPlayed = 5, .silentLog = true, .load = false}) {
    Prefs().SetGameType("team");
    auto& ev = table::Events(engine);
    ev.onDeal = [this](int, const std::array<std::vector<std::string>, 4>& hands) {
      deals += 1;
      for (const auto& h : hands)
        if (h.size() != 13) faults.push_back("a hand of " + std::to_string(h.size()));
      bidSeats.clear();
      bidTimes.clear();
      playSeats.clear();
      playsBySeat = {};
      trickTimes.clear();
      roundOver = false;
    };
    ev.onBid = [this](int seat, int) {
      if (!bidSeats.empty() && seat != Next(bidSeats.back()))
        faults.push_back("bid of " + std::to_string(seat) + " out of turn");
      bidSeats.push_back(seat);
      bidTimes.push_back(engine.Now());
    };
    ev.onPlay = [this](int seat, const std::string&) {
      if (bidSeats.size() != 4) faults.push_back("a card before the fourth bid");
      if (playSeats.size() % 4 != 0 && seat != Next(playSeats.back()))
        faults.push_back("card of " + std::to_string(seat) + " out of turn");
      playSeats.push_back(seat);
      if (seat >= 0 && seat < 4) playsBySeat[seat] += 1;
    };
    ev.onTrick = [this](int leader, const std::vector<std::string>& cards, int winner) {
      trickTimes.push_back(engine.Now());
      if (cards.size() != 4 || playSeats.size() != trickTimes.size() * 4) {
        faults.push_back("trick " + std::to_string(trickTimes.size()) + " without its four cards");
        return;
      }
      std::array<model::Card, 4> four;
      for (int i = 0; i < 4; ++i)
        four[i] = model::ParseCard(cards[i]).value();
      if (leader != playSeats[playSeats.size() - 4] ||
          model::TrickWinner(model::SeatAt(leader), four, table::Turn(engine).turnPath) != winner)
        faults.push_back("trick " + std::to_string(trickTimes.size()) + " resolved wrongly");
    };
    ev.onRoundEnd = [this] {
      roundOver = true;
      roundEndTime = engine.Now();
    };
    Load();
  }

  int Next(int seat) {
    return model::Index(model::NextSeat(model::SeatAt(seat), table::Turn(engine).turnPath));
  }

  // Runs frames until the time, or until the round is over.
  void RunTo(double time) {
    while (engine.Now() < time - 1e-9 && !roundOver) {
      engine.Frame();
      if (engine.Now() >= idleUntil) player.Act();
    }
  }

  // Whether the round under way was played by one chain of turns to its end.
  ::testing::AssertionResult OneChainToTheEnd() {
    if (!roundOver) faults.push_back("the round did not end");
    if (bidSeats.size() != 4) faults.push_back(std::to_string(bidSeats.size()) + " bids");
    if (trickTimes.size() != 13) faults.push_back(std::to_string(trickTimes.size()) + " tricks");
    for (int seat = 0; seat < 4; ++seat)
      if (playsBySeat[seat] != 13)
        faults.push_back("seat " + std::to_string(seat) + " played " +
                         std::to_string(playsBySeat[seat]));
    if (faults.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    for (const auto& f : faults)
      failure << f << "; ";
    return failure;
  }
};

// How the new game is started: by the player between two frames, or by something that runs
// inside a frame (a sequence of its own that is resumed along with the game's).
enum class StartedFrom { BetweenFrames, InsideAFrame };

plat::Task StartNewGameAt(plat::Engine& engine, double time) {
  co_await plat::Wait{time - engine.Now()};
  scenes_test::SceneManager<table::DeckManager>(engine).StartNewGame();
}

// Plays the first round up to a moment, starts a new game there and checks its round.
void NewGameAt(std::uint64_t seed, double moment, StartedFrom from, double idle) {
  SCOPED_TRACE("seed " + std::to_string(seed) + ", new game at " + std::to_string(moment) +
               (from == StartedFrom::BetweenFrames ? " between frames" : " inside a frame") +
               ", seat A idle " + std::to_string(idle));
  Table t(seed);
  int owner = 0;
  if (from == StartedFrom::InsideAFrame) {
    t.engine.Start(&owner, StartNewGameAt(t.engine, moment));
    t.RunTo(moment);
  } else {
    t.RunTo(moment);
    scenes_test::SceneManager<table::DeckManager>(t.engine).StartNewGame();
  }
  ASSERT_FALSE(t.roundOver);
  const int dealsBefore = t.deals;
  t.idleUntil = t.engine.Now() + idle;
  t.RunTo(t.engine.Now() + 300);
  EXPECT_EQ(t.deals, dealsBefore + 1);
  EXPECT_TRUE(t.OneChainToTheEnd());
}

// The moments of the first round's hand-overs, from a round played without interruption.
struct HandOvers {
  double fourthBid = 0;
  double firstTrick = 0;
  double lastTrick = 0;
  double roundEnd = 0;
};

HandOvers FirstRound(std::uint64_t seed) {
  Table t(seed);
  t.RunTo(300);
  EXPECT_TRUE(t.OneChainToTheEnd());
  if (t.bidTimes.size() != 4 || t.trickTimes.size() != 13) return {};
  return {t.bidTimes[3], t.trickTimes[0], t.trickTimes[12], t.roundEndTime};
}

constexpr double kFrame = 1.0 / 60.0;

TEST(NewGameHandOver, ANewGameAroundTheFourthBidRunsOneChainOfTurns) {
  // From just before the fourth bid through the first lead: the bubbles' wait, the first
  // trick's wait and the first turn.
  for (std::uint64_t seed : {5u, 6u}) {
    const HandOvers at = FirstRound(seed);
    ASSERT_GT(at.fourthBid, 0);
    for (double moment = at.fourthBid - 3 * kFrame; moment < at.fourthBid + 2.2; moment += kFrame)
      for (auto [from, idle] :
           {std::pair{StartedFrom::BetweenFrames, 0.0}, std::pair{StartedFrom::BetweenFrames, 0.1},
            std::pair{StartedFrom::InsideAFrame, 0.1}})
        NewGameAt(seed, moment, from, idle);
  }
}

TEST(NewGameHandOver, ANewGameAroundAGatheredTrickOrTheLastTrickRunsOneChainOfTurns) {
  const HandOvers at = FirstRound(5);
  ASSERT_GT(at.firstTrick, 0);
  // A trick is gathered within 1.8 s of its fourth card; its winner then leads.
  for (double moment = at.firstTrick; moment < at.firstTrick + 2.6; moment += 2 * kFrame)
    for (StartedFrom from : {StartedFrom::BetweenFrames, StartedFrom::InsideAFrame})
      NewGameAt(5, moment, from, 0.1);
  // The last trick: its cards, its gathering and the frame before the round's end.
  for (double moment = at.lastTrick - 0.5; moment < at.roundEnd - 1e-6; moment += 2 * kFrame)
    for (StartedFrom from : {StartedFrom::BetweenFrames, StartedFrom::InsideAFrame})
      NewGameAt(5, moment, from, 0.1);
}

}  // namespace
