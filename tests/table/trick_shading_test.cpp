#include <gtest/gtest.h>

#include <algorithm>

#include "model/rules.h"
#include "table/throw_card_manager.h"
#include "tests/table/table_fixture.h"

namespace table::testing {
namespace {

// A trick played on real card elements: seat A by touching its card at its turn, the bots through
// BotThrowCard. After every card, the card that wins so far must be the only one in full colour,
// and `highest` and `highestPlayer` must name it.
struct ShadingCase {
  const char* name;
  int leader;                        // the seat that leads; the turn runs clockwise from it
  std::array<const char*, 4> cards;  // in the order played
  std::array<int, 4> winner;         // after each card, the index of the card that wins so far
  std::vector<std::string> seatAHand;
};

const ShadingCase kCases[] = {
    {"a low trump stays ahead of a lower one",
     0,
     {"H05", "S02", "S01", "H13"},
     {0, 1, 1, 1},
     {"H05", "C07"}},
    {"a trump beats a higher card of the led suit",
     1,
     {"H04", "S01", "H12", "H13"},
     {0, 1, 1, 1},
     {"S01", "D05"}},
    {"a discard never wins, the ace of the led suit does",
     3,
     {"D03", "D11", "C13", "D13"},
     {0, 1, 1, 3},
     {"D13", "S05"}},
    {"a spade lead: the highest spade wins over a discarded ace",
     2,
     {"S05", "S12", "H13", "S03"},
     {0, 1, 1, 1},
     {"H13", "C02"}},
    {"side-suit discards leave the lead alone",
     0,
     {"H09", "C13", "D13", "H02"},
     {0, 0, 0, 0},
     {"H09", "C02"}},
    {"an overtrump takes the lead from the first trump",
     1,
     {"C05", "S03", "S09", "C13"},
     {0, 1, 2, 2},
     {"S03", "H02"}},
};

TEST(TrickShading, OnlyTheCardThatWinsSoFarIsInFullColour) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    QuietTable t;
    t.Deal(c.seatAHand);
    auto& trick = Trick(t.engine);
    auto& thrower = scenes_test::SceneManager<ThrowCardManager>(t.engine);
    Turn(t.engine).playerTurn = c.leader;
    if (c.leader == 0) scenes_test::SceneManager<DeckManager>(t.engine).PlayerTurnSetup();
    int seat = c.leader;
    std::vector<int> seats;
    for (int i = 0; i < 4; ++i) {
      ASSERT_EQ(Turn(t.engine).playerTurn, seat) << "card " << i;
      if (seat == 0) {
        plat::Element* card = t.SeatACard(c.cards[i]);
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(QuietTable::Touchable(card)) << c.cards[i] << " should be playable";
        card->Touch();
      } else {
        thrower.BotThrowCard(c.cards[i], t.BotCards(seat));
      }
      seats.push_back(seat);
      t.engine.Advance(0.25);
      ASSERT_EQ(trick.thrownCardList.size(), static_cast<size_t>(i + 1));
      for (int k = 0; k <= i; ++k) {
        EXPECT_EQ(trick.thrownCardList[k]->Name(), c.cards[k]);
        EXPECT_TRUE(HasShade(trick.thrownCardList[k], k == c.winner[i] ? kFull : kShade))
            << "after card " << i;
      }
      EXPECT_EQ(trick.highest, model::Value(model::ParseCard(c.cards[c.winner[i]]).value().rank))
          << "after card " << i;
      EXPECT_EQ(trick.highestPlayer, seats[c.winner[i]]) << "after card " << i;
      seat = model::Index(model::NextSeat(model::SeatAt(seat), model::TurnPath::Clock));
    }
    // The fourth card hands the trick over with the turn still at the seat that played it.
    EXPECT_EQ(Turn(t.engine).playerTurn, seats[3]);
    EXPECT_EQ(trick.winnerCard, c.cards[c.winner[3]]);
  }
}

}  // namespace
}  // namespace table::testing
