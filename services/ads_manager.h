#pragma once

#include "platform/engine.h"

namespace services {

// The interstitial adverts between rounds.
class AdsManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  ~AdsManager() override;
  void Awake() override;

  // Starts loading an advert; the result tells whether one was loaded.
  plat::Async<bool> LoadInterstitialAd();
  // Asks for an advert to be shown, loading one first when none is ready.
  void ShowAd();
};

}  // namespace services
