#include "services/ads_manager.h"

#include "platform/instance.h"

namespace services {

AdsManager::~AdsManager() {
  plat::ClearInstance(GetEngine(), this);
}

void AdsManager::Awake() {
  plat::SetInstance(GetEngine(), this);
}

// No advert network is wired in yet: loading answers at once that no advert was loaded.
plat::Async<bool> AdsManager::LoadInterstitialAd() {
  plat::Async<bool> result;
  result.Resolve(false);
  return result;
}

// Without an advert network there is never an advert ready, so a show request only loads, as
// the real request does when none is ready.
void AdsManager::ShowAd() {
  (void)LoadInterstitialAd();
}

}  // namespace services
