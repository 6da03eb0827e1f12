#pragma once

#include "platform/engine.h"
#include "services/ad_network.h"

namespace services {

// The advert network of a machine without one: it starts with no adapters and every load
// fails, a frame later, with the error "no network".
class OfflineAdNetwork : public AdNetwork {
 public:
  explicit OfflineAdNetwork(plat::Engine& engine) : engine_(engine) {}
  ~OfflineAdNetwork() override;
  void Initialize(std::function<void(const AdInitializationStatus*)> done) override;
  void SetEventsOnMainThread(bool) override {}
  void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                        std::function<void(AdHandle, std::optional<AdError>)> done) override;
  bool CanShow(const AdHandle&) const override { return false; }
  void Show(const AdHandle&) override {}
  void Destroy(const AdHandle&) override {}

 private:
  plat::Engine& engine_;
};

}  // namespace services
