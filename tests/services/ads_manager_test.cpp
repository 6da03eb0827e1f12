/*
 * Drives the advert manager through load and show cycles against a scripted network that answers
 * only when told to, and in one test against an offline one. Loading the "Game" scene starts the
 * manager, which initializes the network and asks for an advert, so that request is load 0 and
 * later ones follow by index. A test answers a load with SucceedLoad or FailLoad and must then run
 * frames, since answers are delivered by the frame loop. The advert is kept in the state that
 * Ads(engine) returns, which outlives a single manager and is shared by the copies in a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "services/ads_manager.h"
#include "services/offline_ad_network.h"
#include "services/scripted_ad_network.h"
#include "services/service_settings.h"

namespace {

using services::Ads;
using services::AdsManager;
using services::ScriptedAdNetwork;

// An engine whose table scene holds the advert manager over a scripted network.
struct AdsTable {
  plat::Engine engine;
  // Points into the network handed to the engine below, so it is valid only while that network is
  // installed.
  ScriptedAdNetwork* network = nullptr;
  std::vector<std::string> results;
  std::vector<std::string> events;

  explicit AdsTable(int copies = 1) {
    // The empty sink does not stop lines from being recorded, which LinesSince and LineCount rely
    // on.
    engine.Log().SetSink({});
    // The network and callbacks must be in place before LoadScene, because the manager starts
    // inside that call and initializes the network there.
    auto scripted = std::make_unique<ScriptedAdNetwork>(engine);
    network = scripted.get();
    services::UseAdNetwork(engine, std::move(scripted));
    // Both callbacks capture this, so the table must stay where it was built.
    Ads(engine).onShowResult = [this](std::string_view r) { results.emplace_back(r); };
    Ads(engine).onAdEvent = [this](std::string_view e) { events.emplace_back(e); };
    // The builder runs again on each load of the scene, when this constructor may have returned,
    // so it holds copies by value.
    engine.RegisterScene("Game", [copies](plat::Scene& scene) {
      for (int i = 0; i < copies; ++i)
        scene.AddManager<AdsManager>();
    });
    engine.LoadScene("Game");
    engine.Frame();  // the initialization status arrives
  }
  // Reads Instance afresh on each call, because loading the scene again replaces the manager that
  // an earlier reference named.
  AdsManager& Manager() { return *Ads(engine).Instance; }
  // The log lines written since the given count of lines.
  std::vector<std::string> LinesSince(std::size_t from) {
    auto& lines = engine.Log().Lines();
    return {lines.begin() + static_cast<long>(from), lines.end()};
  }
  std::size_t LineCount() { return engine.Log().Lines().size(); }
  // Answers the start's load with an advert and lets it arrive.
  services::AdHandle LoadFirst() {
    auto ad = network->SucceedLoad(0);
    engine.Advance(0.1);
    return ad;
  }
};

TEST(AdsManager, StartsTheNetworkLogsItsAdapterOnALaterFrameAndLoadsOnce) {
  AdsTable t;
  EXPECT_EQ(t.network->initializeCount, 1);
  EXPECT_TRUE(t.network->eventsOnMainThread);
  ASSERT_EQ(t.network->loads.size(), 1u);
  EXPECT_EQ(t.network->loads[0].adUnitId, services::service_settings::kAdUnitId);
  EXPECT_EQ(t.network->loads[0].request.keywords,
            std::vector<std::string>{std::string(services::service_settings::kAdRequestKeyword)});
  EXPECT_TRUE(t.engine.Log().Contains("Adapter Scripted is Ready"));
  // The initialization status reaches the game through the frame loop, not inside the call.
  auto network = std::make_unique<ScriptedAdNetwork>(t.engine);
  std::string got;
  network->Initialize([&](const services::AdInitializationStatus* s) {
    got = s ? services::AdapterStateName(s->adapters.at("Scripted")) : "none";
  });
  EXPECT_EQ(got, "");
  t.engine.Frame();
  EXPECT_EQ(got, "Ready");
}

TEST(AdsManager, ALoadThatSucceedsKeepsTheAdvertAndHooksItsEvents) {
  AdsTable t;
  std::size_t from = t.LineCount();
  auto ad = t.network->SucceedLoad(0);
  EXPECT_EQ(t.Manager().InterstitialAd(), nullptr) << "answers arrive on a later frame";
  t.engine.Frame();
  EXPECT_EQ(t.Manager().InterstitialAd(), ad);
  EXPECT_EQ(t.LinesSince(from), std::vector<std::string>{"Interstitial ad loaded successfully."});
  EXPECT_TRUE(ad->onAdPaid && ad->onAdImpressionRecorded && ad->onAdClicked &&
              ad->onAdFullScreenContentOpened && ad->onAdFullScreenContentClosed &&
              ad->onAdFullScreenContentFailed);
}

TEST(AdsManager, ALoadThatFailsLogsTheErrorAndHoldsNothing) {
  AdsTable t;
  std::size_t from = t.LineCount();
  t.network->FailLoad(0, "request timed out");
  t.engine.Frame();
  EXPECT_EQ(t.Manager().InterstitialAd(), nullptr);
  EXPECT_EQ(t.LinesSince(from),
            std::vector<std::string>{"error: Interstitial ad failed to load: request timed out"});
}

TEST(AdsManager, EveryLoadDestroysTheHeldAdvertFirstEvenWhenItThenFails) {
  AdsTable t;
  auto first = t.LoadFirst();
  std::size_t from = t.LineCount();
  auto result = t.Manager().LoadInterstitialAd();
  // The old advert is destroyed inside the call, before an answer exists, so a failed load leaves
  // no advert to show.
  EXPECT_EQ(t.network->destroyed, std::vector<services::AdHandle>{first});
  EXPECT_EQ(t.Manager().InterstitialAd(), nullptr);
  EXPECT_EQ(t.LinesSince(from), std::vector<std::string>{"Loading the interstitial ad."});
  t.network->FailLoad(1, "no fill");
  t.engine.Frame();
  // A failed load still completes its result, with a null advert, so a caller waiting on it is not
  // left hanging.
  ASSERT_TRUE(result.Ready());
  EXPECT_EQ(result.Get(), nullptr);
  EXPECT_EQ(t.Manager().InterstitialAd(), nullptr);
}

TEST(AdsManager, ShowsTheHeldAdvertAndLoadsTheNextOnceItClosesOrFails) {
  for (bool closes : {true, false}) {
    SCOPED_TRACE(closes ? "closed" : "failed to show");
    AdsTable t;
    auto ad = t.LoadFirst();
    std::size_t from = t.LineCount();
    t.Manager().ShowAd();
    EXPECT_EQ(t.network->shown, std::vector<services::AdHandle>{ad});
    EXPECT_EQ(t.results, std::vector<std::string>{"shown"});
    EXPECT_EQ(t.LinesSince(from), std::vector<std::string>{"Showing interstitial ad."});
    t.engine.Advance(5);
    EXPECT_EQ(t.network->loads.size(), 1u) << "no reload while the advert is up";
    if (closes) {
      t.network->CloseShown();
    } else {
      t.network->FailShown("the window went away");
    }
    t.engine.Frame();
    // Load 1 comes from the close or the failure, and it destroys the used advert first, as a
    // direct LoadInterstitialAd call does.
    ASSERT_EQ(t.network->loads.size(), 2u);
    EXPECT_EQ(t.network->destroyed, std::vector<services::AdHandle>{ad});
    EXPECT_EQ(t.events.back(), closes ? "closed" : "failed");
  }
}

TEST(AdsManager, AShowRequestWithNoAdvertReadyLoadsOneAndShowsItSecondsLater) {
  AdsTable t;
  // Fails the start's load so that no advert is held and ShowAd has to request load 1 itself.
  t.network->FailLoad(0, "no fill");
  t.engine.Frame();
  std::size_t from = t.LineCount();
  t.Manager().ShowAd();
  ASSERT_EQ(t.network->loads.size(), 2u);
  // Three seconds without an answer neither show anything nor give up the request.
  t.engine.Advance(3);
  EXPECT_TRUE(t.network->shown.empty());
  auto ad = t.network->SucceedLoad(1);
  t.engine.Advance(0.1);
  EXPECT_EQ(t.network->shown, std::vector<services::AdHandle>{ad});
  EXPECT_EQ(t.results, std::vector<std::string>{"shown"});
  EXPECT_EQ(t.LinesSince(from), (std::vector<std::string>{"Loading the interstitial ad.",
                                                          "Interstitial ad loaded successfully.",
                                                          "Showing interstitial ad."}));
}

TEST(AdsManager, OverlappingLoadsKeepTheLastToSucceedAndReleaseTheOther) {
  struct Case {
    std::size_t firstAnswered;
    std::size_t secondAnswered;
  };
  // The order of the answers decides, not the order of the requests: with {1, 0} load 1 arrives
  // first and is destroyed when load 0 succeeds.
  for (Case c : {Case{0, 1}, Case{1, 0}}) {
    SCOPED_TRACE(c.firstAnswered);
    AdsTable t;
    (void)t.Manager().LoadInterstitialAd();  // a second load while the start's is pending
    ASSERT_EQ(t.network->loads.size(), 2u);
    auto early = t.network->SucceedLoad(c.firstAnswered);
    t.engine.Frame();
    auto late = t.network->SucceedLoad(c.secondAnswered);
    t.engine.Frame();
    EXPECT_EQ(t.Manager().InterstitialAd(), late);
    EXPECT_EQ(t.network->destroyed, std::vector<services::AdHandle>{early});
  }
}

TEST(AdsManager, WithNoNetworkEveryShowRequestLogsItsThreeLinesAndTheGameGoesOn) {
  plat::Engine engine;
  engine.Log().SetSink({});
  std::vector<std::string> results;
  Ads(engine).onShowResult = [&](std::string_view r) { results.emplace_back(r); };
  services::UseAdNetwork(engine, std::make_unique<services::OfflineAdNetwork>(engine));
  engine.RegisterScene("Game", [](plat::Scene& scene) { scene.AddManager<AdsManager>(); });
  engine.LoadScene("Game");
  // Lets the start's own load fail first, so its lines are written before the counting below
  // begins.
  engine.Advance(0.5);
  // The second pass shows that a failed request leaves nothing behind that would block the next
  // one or change its lines.
  for (int request = 0; request < 2; ++request) {
    std::size_t from = engine.Log().Lines().size();
    Ads(engine).Instance->ShowAd();
    engine.Advance(0.5);
    std::vector<std::string> lines(engine.Log().Lines().begin() + static_cast<long>(from),
                                   engine.Log().Lines().end());
    EXPECT_EQ(lines, (std::vector<std::string>{"Loading the interstitial ad.",
                                               "error: Interstitial ad failed to load: no network",
                                               "error: Interstitial ad is not ready."}));
  }
  EXPECT_EQ(results, (std::vector<std::string>{"not ready", "not ready"}));
}

TEST(AdsManager, ASecondCopyInTheSceneIsNotNamedAndForwardsToTheFirst) {
  AdsTable t(2);
  AdsManager& named = t.Manager();
  EXPECT_TRUE(named.Survives());
  EXPECT_EQ(Ads(t.engine).alive, 2);
  auto* second = t.engine.CurrentScene()->FindManager<AdsManager>();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second, &named) << "the first copy made is the one named";
  // Both copies started (steps 2 to 4 run either way), over the one advert state.
  EXPECT_EQ(t.network->initializeCount, 2);
  // Each copy asked for an advert, so load 1 is the later start's. Its advert is still visible
  // through the first copy, since both use the shared state.
  auto ad = t.network->SucceedLoad(1);
  t.engine.Frame();
  EXPECT_EQ(named.InterstitialAd(), ad);
}

TEST(AdsManager, ASceneLoadedAgainFindsTheOneAdvertStateAndARequestUnderWayGoesOn) {
  AdsTable t;
  t.network->FailLoad(0, "no fill");
  t.engine.Frame();
  t.Manager().ShowAd();  // waits for its load across the scene load
  t.engine.LoadScene("Game");
  EXPECT_EQ(Ads(t.engine).alive, 1);
  EXPECT_TRUE(t.Manager().Survives());
  // Starting again initializes the same network a second time.
  EXPECT_EQ(t.network->initializeCount, 2);
  // Load 0 was the first start's and failed, load 1 belongs to the waiting request, and load 2 is
  // the new start's.
  ASSERT_EQ(t.network->loads.size(), 3u);
  // The request's load answers last; its advert is the one kept and shown.
  t.network->FailLoad(2, "no fill");
  auto ad = t.network->SucceedLoad(1);
  t.engine.Advance(0.1);
  EXPECT_EQ(t.network->shown, std::vector<services::AdHandle>{ad});
  EXPECT_EQ(t.results, std::vector<std::string>{"shown"});
}

}  // namespace
