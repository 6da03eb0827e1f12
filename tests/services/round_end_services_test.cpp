#include <gtest/gtest.h>

#include "services/ads_manager.h"
#include "services/review_controller.h"
#include "services/scripted_ad_network.h"
#include "services/scripted_services.h"
#include "services/service_set.h"
#include "tests/scoring/results_table.h"

namespace {

using results_test::ResultsTable;

// The results side with the review prompt and the adverts given to the round end, as the table
// scene gives them.
struct ServicesAtRoundEnd {
  ResultsTable t;
  services::ScriptedReviewService* review = nullptr;
  services::ScriptedAdNetwork* network = nullptr;

  ServicesAtRoundEnd() {
    t.engine.Log().SetSink({});
    auto r = std::make_unique<services::ScriptedReviewService>(t.engine);
    review = r.get();
    services::Services(t.engine).review = std::move(r);
    auto n = std::make_unique<services::ScriptedAdNetwork>(t.engine);
    network = n.get();
    services::UseAdNetwork(t.engine, std::move(n));
    plat::Scene& scene = *t.engine.CurrentScene();
    auto& controller = scene.AddManager<services::ReviewController>();
    controller.Awake();
    auto& ads = scene.AddManager<services::AdsManager>();
    ads.Awake();
    ads.Start();
    t.End().review = &controller;
    t.End().ads = &ads;
  }
};

TEST(RoundEndServices, AGoodTeamRoundAsksForTheReviewFromTheFourthGameOn) {
  struct Case {
    const char* name;
    int gameCount;
    std::array<int, 4> tricks;
    int requests;
  };
  // Team A (seats A and C) bids 4 in every case.
  const Case cases[] = {
      {"two to spare, four games", 4, {4, 3, 3, 3}, 1},
      {"two to spare, three games", 3, {4, 3, 3, 3}, 0},
      {"bid made exactly", 4, {2, 4, 2, 5}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServicesAtRoundEnd s;
    s.t.Prefs().SetGameCount(c.gameCount);
    s.t.SetRound({2, 3, 2, 3}, c.tricks);
    s.t.EndRound();
    s.t.engine.Advance(1);
    EXPECT_EQ(s.review->requests, c.requests);
    EXPECT_EQ(s.t.Prefs().GetSupport(), c.requests);
  }
}

TEST(RoundEndServices, TheButtonShowsAnAdvertFromTheSecondGameOnOnly) {
  for (int gameCount : {1, 2}) {
    SCOPED_TRACE(gameCount);
    ServicesAtRoundEnd s;
    s.network->SucceedPendingLoads();
    s.t.engine.Frame();
    s.t.Prefs().SetGameCount(gameCount);
    s.t.SetRound({1, 1, 1, 1}, {1, 1, 1, 1});
    s.t.EndRound();
    ASSERT_TRUE(s.t.PressFinal());
    EXPECT_EQ(s.network->shown.size(), gameCount > 1 ? 1u : 0u);
  }
}

}  // namespace
