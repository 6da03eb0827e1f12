#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "services/ad_network.h"

namespace services {

// The interstitial adverts between rounds: starts the advert network, keeps one advert loaded,
// shows it on request and loads the next one after each showing.
//
// The engine's scenes own their managers, so what must outlive a scene load (the network, the
// advert held, loads and showings under way) lives in the program-lifetime `Wide` part. Every
// copy works on that one state: a table scene loaded again brings a copy that finds the state
// of the first, so there is never a second advert state, nor a second advert held.
class AdsManager : public plat::Behaviour {
 public:
  struct Wide {
    AdsManager* Instance = nullptr;  // the one copy that is alive and named
    int alive = 0;                   // copies that exist
    std::unique_ptr<AdNetwork> network;
    AdHandle interstitialAd;  // the advert loaded, or none
    // Observers for the event log and tests: the outcome of each show request ("shown" or "not
    // ready") and each advert event by name.
    std::function<void(std::string_view)> onShowResult;
    std::function<void(std::string_view)> onAdEvent;
  };

  explicit AdsManager(plat::Scene& scene);
  ~AdsManager() override;
  void Awake() override;
  void Start() override;

  // Destroys the advert held and loads another; the result is the advert, or null on failure.
  plat::Async<AdHandle> LoadInterstitialAd();
  // Starts a show request without waiting for it.
  void ShowAd();
  // Readies the loaded advert for a showing that is coming soon.
  void PrepareAd();
  // Shows the advert held, loading one first when none can be shown.
  plat::Task ShowInterstitialAdAsync();
  // Attaches the six advert event handlers.
  void RegisterEventHandlers(const AdHandle& ad);
  // Loads the next advert whenever this one closes or fails to show.
  void RegisterReloadHandler(const AdHandle& ad);
  // Keeps the first copy as the one alive; a later copy while it lives only forwards to it.
  void SetUpSingleton();

  // Whether this copy is the one that survives scene loads.
  bool Survives() const { return survives_; }
  AdHandle InterstitialAd() const { return wide_.interstitialAd; }

  // The placement filled by every load.
  std::string _adUnitId;

 private:
  plat::Engine& engine_;
  Wide& wide_;
  bool survives_ = false;
};

// The state of the adverts, shared by every copy of AdsManager.
AdsManager::Wide& Ads(plat::Engine& engine);
// Sets the advert network the game uses; without one every load fails with "no network".
void UseAdNetwork(plat::Engine& engine, std::unique_ptr<AdNetwork> network);

}  // namespace services
