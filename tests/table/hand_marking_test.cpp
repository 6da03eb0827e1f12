#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "table/alignment_manager.h"
#include "table/throw_card_manager.h"
#include "tests/table/table_fixture.h"

namespace table::testing {
namespace {

TEST(HandSorting, SuitsRunDiamondsClubsHeartsSpadesAndRanksFollowTheCardOrder) {
  const std::vector<std::string> mixed{"S13", "H01", "C05", "D10", "S02", "H12", "C01",
                                       "D03", "H07", "S08", "C11", "D01", "H10"};
  struct Case {
    int order;
    std::vector<std::string> hand, sorted;
  } cases[] = {
      {1, {"D02", "D09", "C13", "S01"}, {"D09", "D02", "C13", "S01"}},
      {0, {"D02", "D09", "C13", "S01"}, {"D02", "D09", "C13", "S01"}},
      {0, {"S01", "H01", "C01", "D01"}, {"D01", "C01", "H01", "S01"}},
      {0,
       mixed,
       {"D01", "D03", "D10", "C01", "C05", "C11", "H01", "H07", "H10", "H12", "S02", "S08", "S13"}},
      {1,
       mixed,
       {"D10", "D03", "D01", "C11", "C05", "C01", "H12", "H10", "H07", "H01", "S13", "S08", "S02"}},
  };
  for (const auto& c : cases) {
    QuietTable t(c.order);
    t.Deal(c.hand);
    EXPECT_EQ(t.SeatANames(), c.sorted) << "card order " << c.order;
    // The per-suit lists, which the follow rules read, hold the same cards in hand order.
    auto& a = scenes_test::SceneManager<AlignmentManager>(t.engine);
    std::vector<std::string> bySuit;
    for (auto* list : {&a.listOfDiamonds, &a.listOfClubs, &a.listOfHearts, &a.listOfSpades})
      for (auto* e : *list)
        bySuit.push_back(e->Name());
    EXPECT_EQ(bySuit, c.sorted) << "card order " << c.order;
  }
}

// Seat A's turn comes either on the lead or after seat B (the seat before A clockwise) led.
struct MarkingCase {
  const char* name;
  std::vector<std::string> hand;
  const char* ledByB;  // null when seat A leads
  bool spadesBroken;
  std::set<std::string> playable;
};

const MarkingCase kMarking[] = {
    {"leading unbroken with hearts and spades",
     {"H04", "H09", "S02", "S13"},
     nullptr,
     false,
     {"H04", "H09"}},
    {"leading unbroken with spades only", {"S02", "S13"}, nullptr, false, {"S02", "S13"}},
    {"leading once spades are broken", {"H04", "C07", "S02"}, nullptr, true, {"H04", "C07", "S02"}},
    {"following without the led suit", {"H04", "C02", "S09"}, "D05", false, {"H04", "C02", "S09"}},
    {"following with the led suit", {"H04", "H11", "C02", "S09"}, "H05", false, {"H04", "H11"}},
    {"following spades with spades", {"H04", "S09", "S11"}, "S05", true, {"S09", "S11"}},
};

TEST(HandMarking, PlayableCardsAreWhiteAndTouchableAtSeatATurnAndAllGreyAfter) {
  for (const auto& c : kMarking) {
    SCOPED_TRACE(c.name);
    QuietTable t;
    t.Deal(c.hand);
    Trick(t.engine).spadesBroken = c.spadesBroken;
    if (c.ledByB) {
      Turn(t.engine).playerTurn = 1;
      scenes_test::SceneManager<ThrowCardManager>(t.engine).BotThrowCard(c.ledByB, t.BotCards(1));
      t.engine.Advance(0.3);  // the table hands the turn to seat A by itself
      ASSERT_EQ(Turn(t.engine).playerTurn, 0);
    } else {
      Turn(t.engine).playerTurn = 0;
      scenes_test::SceneManager<DeckManager>(t.engine).PlayerTurnSetup();
    }
    for (auto* e : Hands(t.engine).cards[0]) {
      bool playable = c.playable.count(e->Name()) > 0;
      EXPECT_EQ(QuietTable::Touchable(e), playable) << e->Name();
      EXPECT_TRUE(HasShade(e, playable ? kFull : kDark));
    }
    // Once seat A has played, its remaining cards wait in the trick shade, none touchable.
    t.SeatACard(*c.playable.begin())->Touch();
    ASSERT_EQ(Hands(t.engine).cards[0].size(), c.hand.size() - 1);
    for (auto* e : Hands(t.engine).cards[0]) {
      EXPECT_FALSE(QuietTable::Touchable(e)) << e->Name();
      EXPECT_TRUE(HasShade(e, kShade));
    }
  }
}

TEST(HandMarking, ATouchOutOfTurnOrOnAnUnplayableCardDoesNothing) {
  struct Case {
    const char* name;
    const char* card;
    int turnAtTouch;
    bool plays;
  } cases[] = {
      {"a playable card at seat A's turn is played", "H04", 0, true},
      {"a playable card while seat C is to act", "H04", 2, false},
      {"a playable card while seat B is to act", "H09", 1, false},
      {"an unplayable spade at seat A's turn", "S13", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QuietTable t;
    t.Deal({"H04", "H09", "S02", "S13"});
    Turn(t.engine).playerTurn = 0;
    scenes_test::SceneManager<DeckManager>(t.engine).PlayerTurnSetup();
    Turn(t.engine).playerTurn = c.turnAtTouch;
    plat::Element* card = t.SeatACard(c.card);
    card->Touch();
    t.engine.Advance(0.5);
    auto& trick = Trick(t.engine);
    auto& hand = Hands(t.engine).cards[0];
    bool inHand = std::find(hand.begin(), hand.end(), card) != hand.end();
    EXPECT_EQ(inHand, !c.plays);
    EXPECT_EQ(trick.thrownCardList.size(), c.plays ? 1u : 0u);
    EXPECT_EQ(trick.chosenSuit, c.plays ? std::optional(model::Suit::Hearts) : std::nullopt);
    EXPECT_EQ(Turn(t.engine).playerTurn, c.plays ? 3 : c.turnAtTouch);
    if (!c.plays) {
      EXPECT_EQ(card->Parent(),
                scenes_test::SceneManager<AlignmentManager>(t.engine).playerContainer[0]);
    }
  }
}

}  // namespace
}  // namespace table::testing
