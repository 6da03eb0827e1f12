/*
 * Keeps one interstitial advert loaded in state shared across scene loads, and shows it on
 * request. A load gives up the advert held, asks the network for another and hooks handlers onto
 * it. Those handlers report its events and start the next load when it closes or fails to show. A
 * show request uses the advert held, or waits for one load and tries once more. The work is done
 * by free functions taking the engine, so it does not depend on the manager copy that started it.
 */
#include "services/ads_manager.h"

#include <utility>

#include "services/offline_ad_network.h"
#include "services/service_settings.h"

namespace services {

namespace {

// Sequences of the adverts belong to the program-lifetime state, so a show request or a reload
// under way goes on across a scene load.
plat::OwnerKey Owner(AdsManager::Wide& w) {
  return &w;
}

AdNetwork& Network(plat::Engine& engine) {
  auto& w = Ads(engine);
  // Made on first use, so a network set through UseAdNetwork beforehand is used instead. Setting a
  // null network brings the offline one back at the next call.
  if (!w.network) w.network = std::make_unique<OfflineAdNetwork>(engine);
  return *w.network;
}

void Observe(plat::Engine& engine, std::string_view event) {
  if (auto& f = Ads(engine).onAdEvent) f(event);
}

plat::Async<AdHandle> Load(plat::Engine& engine, const std::string& adUnitId);

// The handlers capture the engine, not a manager, and look the observer up when an event fires. An
// observer set after the load therefore still hears the advert.
void AttachEventHandlers(plat::Engine& engine, const AdHandle& ad) {
  plat::Engine* e = &engine;
  ad->onAdPaid = [e](const AdValue&) { Observe(*e, "paid"); };
  ad->onAdImpressionRecorded = [e] { Observe(*e, "impression"); };
  ad->onAdClicked = [e] { Observe(*e, "clicked"); };
  ad->onAdFullScreenContentOpened = [e] { Observe(*e, "opened"); };
  ad->onAdFullScreenContentClosed = [e] { Observe(*e, "closed"); };
  ad->onAdFullScreenContentFailed = [e](const AdError&) { Observe(*e, "failed"); };
}

// Wraps the handlers already attached, so the observer hears "closed" or "failed" before the next
// load releases this advert. Call it once per advert: a second call would wrap again and start two
// loads for one closing.
void AttachReloadHandler(plat::Engine& engine, const AdHandle& ad, const std::string& adUnitId) {
  plat::Engine* e = &engine;
  auto closed = std::move(ad->onAdFullScreenContentClosed);
  ad->onAdFullScreenContentClosed = [e, closed, adUnitId] {
    if (closed) closed();
    (void)Load(*e, adUnitId);
  };
  auto failed = std::move(ad->onAdFullScreenContentFailed);
  ad->onAdFullScreenContentFailed = [e, failed, adUnitId](const AdError& error) {
    if (failed) failed(error);
    (void)Load(*e, adUnitId);
  };
}

plat::Async<AdHandle> Load(plat::Engine& engine, const std::string& adUnitId) {
  auto& w = Ads(engine);
  AdNetwork& network = Network(engine);
  // The old advert goes before the new one is asked for, so until the answer arrives there is
  // nothing to show.
  if (w.interstitialAd) {
    network.Destroy(w.interstitialAd);
    w.interstitialAd.reset();
  }
  engine.Log().Info("Loading the interstitial ad.");
  AdRequest request{{std::string(service_settings::kAdRequestKeyword)}};
  plat::Async<AdHandle> result;
  plat::Engine* e = &engine;
  network.LoadInterstitial(
      adUnitId, request, [e, result, adUnitId](AdHandle ad, std::optional<AdError> error) mutable {
        auto& w = Ads(*e);
        if (!ad || error) {
          std::string why = error ? error->description : "no advert was returned";
          e->Log().Error("Interstitial ad failed to load: " + why);
          // Resolving with null lets a waiting show request go on and report "not ready". No retry
          // starts here.
          result.Resolve(nullptr);
          return;
        }
        e->Log().Info("Interstitial ad loaded successfully.");
        // Loads may overlap: the last one to succeed is kept, and an advert it replaces is
        // released rather than left holding the network's resources.
        if (w.interstitialAd && w.interstitialAd != ad) Network(*e).Destroy(w.interstitialAd);
        w.interstitialAd = ad;
        // AttachEventHandlers assigns the closed and failed handlers outright, so it must run
        // first. In the other order the reload would be lost.
        AttachEventHandlers(*e, ad);
        AttachReloadHandler(*e, ad, adUnitId);
        result.Resolve(ad);
      });
  return result;
}

bool Showable(plat::Engine& engine) {
  auto& w = Ads(engine);
  return w.interstitialAd && Network(engine).CanShow(w.interstitialAd);
}

// The placement is taken by value because the coroutine can outlast the manager whose string it
// came from.
plat::Task ShowRequest(plat::Engine& engine, std::string adUnitId) {
  if (!Showable(engine)) co_await Load(engine, adUnitId);
  auto& w = Ads(engine);
  // Tested again because a successful load is not enough. With the house network, a request made
  // while an advert is on screen loads a new one, but CanShow still refuses it.
  if (Showable(engine)) {
    engine.Log().Info("Showing interstitial ad.");
    // Reported before Show runs, so "shown" means the showing was requested. A later failure
    // arrives as the "failed" event.
    if (w.onShowResult) w.onShowResult("shown");
    Network(engine).Show(w.interstitialAd);
  } else {
    engine.Log().Error("Interstitial ad is not ready.");
    if (w.onShowResult) w.onShowResult("not ready");
  }
}

}  // namespace

AdsManager::Wide& Ads(plat::Engine& engine) {
  return engine.Global<AdsManager::Wide>();
}

void UseAdNetwork(plat::Engine& engine, std::unique_ptr<AdNetwork> network) {
  auto& w = Ads(engine);
  // Callbacks still due from the old network are dropped with its adverts.
  engine.Sequences().CancelOwner(Owner(w));
  w.interstitialAd.reset();
  w.network = std::move(network);
}

AdsManager::AdsManager(plat::Scene& scene)
    : Behaviour(scene),
      _adUnitId(service_settings::kAdUnitId),
      engine_(scene.GetEngine()),
      wide_(Ads(scene.GetEngine())) {
  ++wide_.alive;
}

AdsManager::~AdsManager() {
  --wide_.alive;
  // Only the named copy clears the name. Another living copy is not promoted; the next copy to
  // wake takes the free name.
  if (wide_.Instance == this) wide_.Instance = nullptr;
}

void AdsManager::Awake() {
  SetUpSingleton();
}

// The constructor has already counted this copy. The first sees alive at 1 and takes the name; a
// second sees 2 with the name taken and does not.
void AdsManager::SetUpSingleton() {
  // Only the first copy is named; a copy made while it lives stays out of the way.
  if (wide_.alive < 2 || !wide_.Instance) {
    survives_ = true;
    wide_.Instance = this;
  }
}

void AdsManager::Start() {
  AdNetwork& network = Network(engine_);
  plat::Engine* e = &engine_;
  network.Initialize([e](const AdInitializationStatus* status) {
    // The network may answer with null when it knows no status.
    if (!status) return;
    for (const auto& [name, state] : status->adapters)
      e->Log().Info("Adapter " + name + " is " + AdapterStateName(state));
  });
  network.SetEventsOnMainThread(true);
  (void)LoadInterstitialAd();
}

plat::Async<AdHandle> AdsManager::LoadInterstitialAd() {
  return Load(engine_, _adUnitId);
}

void AdsManager::PrepareAd() {
  if (wide_.interstitialAd) Network(engine_).Prepare(wide_.interstitialAd);
}

void AdsManager::ShowAd() {
  // Owned by the shared state, so destroying this copy does not cancel the request.
  engine_.Start(Owner(wide_), ShowInterstitialAdAsync());
}

plat::Task AdsManager::ShowInterstitialAdAsync() {
  return ShowRequest(engine_, _adUnitId);
}

void AdsManager::RegisterEventHandlers(const AdHandle& ad) {
  AttachEventHandlers(engine_, ad);
}

void AdsManager::RegisterReloadHandler(const AdHandle& ad) {
  AttachReloadHandler(engine_, ad, _adUnitId);
}

const char* AdapterStateName(AdapterState state) {
  return state == AdapterState::Ready ? "Ready" : "NotReady";
}

}  // namespace services
