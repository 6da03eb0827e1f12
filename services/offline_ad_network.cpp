/*
 * Queues each start and load callback for the main thread under this object, so an answer comes
 * after the caller's own call has returned.
 */
#include "services/offline_ad_network.h"

#include <utility>

#include "platform/main_thread.h"

namespace services {

OfflineAdNetwork::~OfflineAdNetwork() {
  engine_.Sequences().CancelOwner(this);
}

void OfflineAdNetwork::Initialize(std::function<void(const AdInitializationStatus*)> done) {
  plat::DeliverOnMainThread(engine_, this, [done = std::move(done)] {
    // The status lives only during this call, so the callback must not keep the pointer.
    AdInitializationStatus status;
    done(&status);
  });
}

void OfflineAdNetwork::LoadInterstitial(
    const std::string&, const AdRequest&,
    std::function<void(AdHandle, std::optional<AdError>)> done) {
  plat::DeliverOnMainThread(engine_, this,
                            [done = std::move(done)] { done(nullptr, AdError{"no network"}); });
}

}  // namespace services
