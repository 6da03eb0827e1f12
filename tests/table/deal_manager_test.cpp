#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "table/deal_manager.h"
#include "table/dealer.h"
#include "table/table_events.h"
#include "tests/table/table_fixture.h"

namespace table::testing {
namespace {

// Four deals through the table's own DealManager: the hands it hands to the table, the card
// elements it makes, and seat A's cycle of two different presets, a plain deal, a new cycle.
TEST(DealManagerCycle, FourDealsRunTwoPresetsAPlainDealAndANewCycle) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    QuietTable t;
    t.engine.Rng().Seed(seed);
    std::vector<int> picks;
    std::array<std::vector<std::string>, 4> dealt;
    Events(t.engine).onDeal = [&](int pick, const std::array<std::vector<std::string>, 4>& h) {
      picks.push_back(pick);
      dealt = h;
    };
    auto& deal = scenes_test::SceneManager<DealManager>(t.engine);
    auto& deck = scenes_test::SceneManager<DeckManager>(t.engine);
    for (int d = 0; d < 4; ++d) {
      SCOPED_TRACE(d + 1);
      deck.DeleteAllCards();
      // The shuffle is the first draw of the deal: a copy of the random source replays it.
      plat::Random replay = t.engine.Rng();
      std::vector<std::string> shuffled = GenerateDeck();
      Shuffle(shuffled, replay);
      deal.DealDeck();
      ASSERT_EQ(picks.size(), static_cast<size_t>(d + 1));

      std::set<std::string> all;
      for (const auto& h : dealt) {
        EXPECT_EQ(h.size(), 13u);
        EXPECT_EQ(std::set<std::string>(h.begin(), h.end()).size(), 13u) << "a card twice";
        all.insert(h.begin(), h.end());
      }
      EXPECT_EQ(all.size(), 52u);
      EXPECT_TRUE(deal.State().deck.empty());

      // The bots take what seat A left of the shuffled deck, in its order: B, then C, then D.
      std::vector<std::string> rest;
      for (const auto& code : shuffled)
        if (std::find(dealt[0].begin(), dealt[0].end(), code) == dealt[0].end())
          rest.push_back(code);
      ASSERT_EQ(rest.size(), 39u);
      auto& h = Hands(t.engine);
      EXPECT_EQ(h.cardList[1], std::vector<std::string>(rest.begin(), rest.begin() + 13));
      EXPECT_EQ(h.cardList[2], std::vector<std::string>(rest.begin() + 13, rest.begin() + 26));
      EXPECT_EQ(h.cardList[3], std::vector<std::string>(rest.begin() + 26, rest.end()));

      // Seat A's cards are face-known elements of its codes; the bots' are 13 face-down ones.
      EXPECT_TRUE(h.cardList[0].empty());
      auto names = t.SeatANames();
      EXPECT_EQ(std::multiset<std::string>(names.begin(), names.end()),
                std::multiset<std::string>(dealt[0].begin(), dealt[0].end()));
      for (auto* list : {&h.cards[1], &h.cards[2], &h.cards[3]}) {
        ASSERT_EQ(list->size(), 13u);
        for (auto* e : *list)
          EXPECT_EQ(e->Name(), "UNCard");
      }
    }
    EXPECT_GE(picks[0], 1);
    EXPECT_LE(picks[0], 4);
    EXPECT_GE(picks[1], 1);
    EXPECT_LE(picks[1], 4);
    EXPECT_NE(picks[0], picks[1]);
    EXPECT_EQ(picks[2], 5);
    EXPECT_GE(picks[3], 1);
    EXPECT_LE(picks[3], 4);
  }
}

}  // namespace
}  // namespace table::testing
