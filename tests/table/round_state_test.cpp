#include <gtest/gtest.h>

#include <algorithm>

#include "model/rules.h"
#include "scenes/results_scene.h"
#include "scenes/seat_a_player.h"
#include "table/bot_manager.h"
#include "table/table_events.h"
#include "tests/table/table_fixture.h"

namespace table::testing {
namespace {

std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// The tricks of a list of codes four by four, each sorted: the order inside a gathered trick
// puts its winning card last, so tricks are compared as sets of four.
std::vector<std::vector<std::string>> ByTrick(const std::vector<std::string>& codes) {
  std::vector<std::vector<std::string>> tricks;
  for (size_t i = 0; i + 4 <= codes.size(); i += 4)
    tricks.push_back(Sorted({codes.begin() + i, codes.begin() + i + 4}));
  return tricks;
}

// A whole round at the table's pace, seat A played by the program, with the round kept a second
// time from the table's events alone.
struct ObservedRound : scenes_test::TestTable {
  scenes::SeatAPlayer player{engine};
  std::array<std::vector<std::string>, 4> hands;
  std::array<int, 4> bids{-1, -1, -1, -1};
  std::array<int, 4> points{};
  std::vector<std::string> records;  // every card of the tricks before the one in play
  std::vector<std::string> trick;
  std::vector<int> trickSeats;
  std::vector<std::string> completed;  // the trick resolved last, until the next one starts
  int completedWinner = -1;
  bool spadesBroken = false;
  int tricks = 0;
  bool roundOver = false;

  ObservedRound() : TestTable({.seed = 19, .gamesPlayed = 3, .load = false}) {
    auto& ev = Events(engine);
    ev.onDeal = [this](int, const std::array<std::vector<std::string>, 4>& h) { hands = h; };
    ev.onBid = [this](int seat, int bid) { bids[seat] = bid; };
    ev.onPlay = [this](int seat, const std::string& card) {
      if (trick.size() == 4) {
        // The first card of a new trick: the one before has been counted and recorded.
        records.insert(records.end(), completed.begin(), completed.end());
        points[completedWinner] += 1;
        trick.clear();
        trickSeats.clear();
      }
      auto& h = hands[seat];
      h.erase(std::find(h.begin(), h.end(), card));
      trick.push_back(card);
      trickSeats.push_back(seat);
      if (model::ParseCard(card).value().suit == model::Suit::Spades) spadesBroken = true;
    };
    ev.onTrick = [this](int, const std::vector<std::string>& cards, int winner) {
      tricks += 1;
      completed = cards;
      completedWinner = winner;
    };
    ev.onRoundEnd = [this] { roundOver = true; };
    Load();
  }

  void Frame() {
    engine.Frame();
    player.Act();
  }
};

TEST(BotView, TheBotSeesTheTableAsItStandsAtEveryTurnInATrick) {
  ObservedRound r;
  int checks = 0;
  // Every frame in the middle of a trick is looked at: the bot decides on one of them.
  for (int f = 0; f < 60 * 300 && !r.roundOver; ++f) {
    r.Frame();
    size_t n = r.trick.size();
    if (n == 0 || n == 4) continue;
    int seat = Turn(r.engine).playerTurn;
    ASSERT_EQ(seat, model::Index(model::NextSeat(model::SeatAt(r.trickSeats.back()),
                                                 Turn(r.engine).turnPath)));
    // The scores as the table handed them to its bots: the bids and tricks of the round.
    const auto& scores = *scenes_test::SceneManager<table::BotManager>(r.engine).scores;
    bots::BotPlayInput in =
        table::BotManager::ReadTable(r.engine, table::CurrentTable(r.engine), scores, seat);
    SCOPED_TRACE("trick " + std::to_string(r.tricks + 1) + ", card " + std::to_string(n + 1));
    EXPECT_EQ(in.seat, seat);
    if (seat == 0)
      EXPECT_EQ(Sorted(in.hand), Sorted(r.hands[0]));
    else
      EXPECT_EQ(in.hand, r.hands[seat]) << "seat " << seat;
    EXPECT_EQ(in.trick, r.trick);
    model::Trick expected;
    for (size_t i = 0; i < n; ++i)
      model::PlayIntoTrick(expected, r.trickSeats[i], model::ParseCard(r.trick[i]).value());
    EXPECT_EQ(in.highest, expected.highest);
    EXPECT_EQ(in.highestPlayer, expected.highestPlayer);
    EXPECT_EQ(in.spadesBroken, r.spadesBroken);
    EXPECT_EQ(ByTrick(in.thrownCardRecords), ByTrick(r.records));
    EXPECT_EQ(in.bids, r.bids);
    EXPECT_EQ(in.points, r.points);
    EXPECT_EQ(in.gameMode, model::GameMode::Team);
    EXPECT_EQ(in.gameDiff, model::Difficulty::Relax);
    checks += 1;
    if (::testing::Test::HasFailure()) return;
  }
  ASSERT_TRUE(r.roundOver);
  EXPECT_GT(checks, 13 * 3 * 30) << "too few frames in the middle of a trick";
}

TEST(LastTrick, TheRoundEndsAfterTheThirteenthTrickWithTheTrickLeftInPlace) {
  ObservedRound r;
  int framesGathering = 0;
  for (int f = 0; f < 60 * 300 && !r.roundOver; ++f) {
    r.Frame();
    if (r.tricks == 13 && !r.roundOver) {
      // While the last trick is gathered the records hold the first twelve tricks only.
      framesGathering += 1;
      ASSERT_EQ(Trick(r.engine).thrownCardRecords.size(), 48u);
      ASSERT_EQ(ByTrick(Trick(r.engine).thrownCardRecords), ByTrick(r.records));
    }
  }
  ASSERT_TRUE(r.roundOver);
  EXPECT_GT(framesGathering, 30);
  auto& t = Trick(r.engine);
  int lastSeat = r.trickSeats.back();
  for (int f = 0; f < 60 * 5; ++f)
    r.Frame();
  // No fourteenth trick: nothing more is played and the turn stays with the last card's seat.
  EXPECT_EQ(r.trick.size(), 4u);
  EXPECT_EQ(t.endTurnCount, 13);
  EXPECT_EQ(Turn(r.engine).playerTurn, lastSeat);
  EXPECT_EQ(t.thrownCardRecords.size(), 48u);
  EXPECT_EQ(t.collectedCardList.size(), 4u);
  for (const auto& h : r.hands)
    EXPECT_TRUE(h.empty());
  EXPECT_TRUE(Hands(r.engine).cards[0].empty());
  // The end of the round is reached: its popup is open.
  plat::Element* popup =
      r.engine.CurrentScene()->Root()->Find(scenes::results_names::kEndTurnPopup);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->ActiveInHierarchy());
}

}  // namespace
}  // namespace table::testing
