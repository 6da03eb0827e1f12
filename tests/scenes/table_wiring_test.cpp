/*
 * Builds the real table scene in a child process, clears one required peer before the managers
 * wake, and expects the process to die with a message naming the manager and the peer. The
 * parameter list holds one case per peer, so covering another peer means adding one entry there. A
 * last test loads the untouched scene and shows that the builder alone satisfies the same checks,
 * so the deaths come from the cleared peer and not from the builder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "bidding/bidding_manager.h"
#include "platform/engine.h"
#include "scenes/game_scene.h"
#include "table/bot_manager.h"
#include "table/deal_manager.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/throw_card_manager.h"
#include "table/turn_manager.h"

namespace {

// One required peer that a faulty builder forgets: the table scene is built as the program
// builds it, then the peer is taken away again before the scene wakes.
struct MissingPeer {
  // Becomes the test's suffix, so it must be unique in the list and hold only letters, digits or
  // underscores.
  std::string name;
  std::function<void(plat::Scene&)> unset;
  // What the stop names: the manager and its peer.
  std::string message;
};

// GoogleTest finds this overload by argument lookup. Without it a failing case would be printed as
// the raw bytes of the struct.
void PrintTo(const MissingPeer& c, std::ostream* os) {
  *os << c.name;
}

class TableWiring : public ::testing::TestWithParam<MissingPeer> {};

TEST_P(TableWiring, ARequiredPeerLeftUnsetStopsTheSceneFromWaking) {
  // In this style the child runs the test binary again from its start instead of continuing from a
  // fork. The engine is therefore created inside the death statement, and the parent never builds
  // one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const MissingPeer& c = GetParam();
  EXPECT_DEATH(
      {
        plat::Engine engine{plat::EngineConfig{.seed = 3}};
        engine.Log().SetSink({});
        engine.RegisterScene("Game", [&c](plat::Scene& scene) {
          scenes::BuildGameScene(scene);
          c.unset(scene);
        });
        engine.LoadScene("Game");
      },
      c.message);
}

// T must already be in the scene, since the result is dereferenced unchecked. The cases below meet
// this because their lambdas run after the builder.
template <class T>
T& Of(plat::Scene& scene) {
  return *scene.FindManager<T>();
}

// Each message is a regular expression matched against the child's stderr. "DeckManager: .*'deal'"
// needs the manager's name first and the quoted peer later, so a stop for a different peer of the
// same manager fails the case.
INSTANTIATE_TEST_SUITE_P(
    RequiredPeers, TableWiring,
    ::testing::Values(
        MissingPeer{"DeckDeal", [](plat::Scene& s) { Of<table::DeckManager>(s).peers.deal = {}; },
                    "DeckManager: .*'deal'"},
        MissingPeer{"DeckThrower",
                    [](plat::Scene& s) { Of<table::DeckManager>(s).peers.thrower = {}; },
                    "DeckManager: .*'thrower'"},
        MissingPeer{"LogicDeck", [](plat::Scene& s) { Of<table::GameLogic>(s).peers.deck = {}; },
                    "GameLogic: .*'deck'"},
        MissingPeer{"ThrowerLogic",
                    [](plat::Scene& s) { Of<table::ThrowCardManager>(s).peers.logic = {}; },
                    "ThrowCardManager: .*'logic'"},
        MissingPeer{"BotsTurn", [](plat::Scene& s) { Of<table::BotManager>(s).peers.turn = {}; },
                    "BotManager: .*'turn'"},
        MissingPeer{"BotsScores", [](plat::Scene& s) { Of<table::BotManager>(s).scores = {}; },
                    "BotManager: .*'scores'"},
        MissingPeer{"DealDeck", [](plat::Scene& s) { Of<table::DealManager>(s).deck = {}; },
                    "DealManager: .*'deck'"},
        MissingPeer{"TurnState", [](plat::Scene& s) { Of<table::TurnManager>(s).state = {}; },
                    "TurnManager: .*'state'"},
        MissingPeer{"BiddingState",
                    [](plat::Scene& s) { Of<bidding::BiddingManager>(s).state = {}; },
                    "BiddingManager: .*'state'"}),
    [](const auto& info) { return info.param.name; });

// The same table with nothing taken away wakes and deals: the builder sets every required peer.
TEST(TableWiring, TheBuiltTableWakesWithEveryRequiredPeer) {
  plat::Engine engine{plat::EngineConfig{.seed = 3}};
  engine.Log().SetSink({});
  engine.RegisterScene("Game", scenes::BuildGameScene);
  engine.LoadScene("Game");
  auto* deck = engine.CurrentScene()->FindManager<table::DeckManager>();
  ASSERT_NE(deck, nullptr);
  EXPECT_TRUE(deck->peers.deal.IsSet());
  // Comparing addresses proves more than a set handle: the peer is the very manager that this
  // scene owns.
  EXPECT_EQ(deck->peers.thrower.get(),
            engine.CurrentScene()->FindManager<table::ThrowCardManager>());
}

}  // namespace
