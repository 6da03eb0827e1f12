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

}  // namespace services
