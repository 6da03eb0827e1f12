/*
 * Lets a test play the advert network step by step. A load is only recorded; SucceedLoad or
 * FailLoad answers it later by its index and queues the stored callback. A shown advert sits in
 * onScreen until CloseShown or FailShown takes it off. The code here only appends to the lists, so
 * a load's index stays valid and an advert once shown or destroyed cannot be shown again.
 */
#include "services/scripted_ad_network.h"

#include <algorithm>
#include <utility>

#include "platform/main_thread.h"

namespace services {

ScriptedAdNetwork::~ScriptedAdNetwork() {
  engine_.Sequences().CancelOwner(this);
}

void ScriptedAdNetwork::Initialize(std::function<void(const AdInitializationStatus*)> done) {
  ++initializeCount;
  // The adapters are copied now, so a test that changes them later does not alter this answer.
  AdInitializationStatus status{adapters};
  plat::DeliverOnMainThread(engine_, this, [done = std::move(done), status] { done(&status); });
}

void ScriptedAdNetwork::LoadInterstitial(
    const std::string& adUnitId, const AdRequest& request,
    std::function<void(AdHandle, std::optional<AdError>)> done) {
  loads.push_back({adUnitId, request, std::move(done)});
}

bool ScriptedAdNetwork::CanShow(const AdHandle& ad) const {
  return canShow && ad && std::find(destroyed.begin(), destroyed.end(), ad) == destroyed.end() &&
         std::find(shown.begin(), shown.end(), ad) == shown.end();
}

void ScriptedAdNetwork::Show(const AdHandle& ad) {
  shown.push_back(ad);
  onScreen = ad;
  plat::DeliverOnMainThread(engine_, this, [ad] {
    ad->FireOpened();
    ad->FireImpression();
    ad->FirePaid(AdValue{1000, "USD"});
  });
}

AdHandle ScriptedAdNetwork::SucceedLoad(std::size_t index) {
  auto& load = loads.at(index);
  // Marked at once, before the callback runs, so PendingCount drops immediately and
  // SucceedPendingLoads skips this load. An index out of range has already thrown in at().
  load.answered = true;
  auto ad = std::make_shared<InterstitialAd>();
  // The callback is copied into the delivery: it may start another load, and that can move the
  // elements of loads.
  plat::DeliverOnMainThread(engine_, this, [done = load.done, ad] { done(ad, std::nullopt); });
  return ad;
}

void ScriptedAdNetwork::FailLoad(std::size_t index, const std::string& description) {
  auto& load = loads.at(index);
  load.answered = true;
  plat::DeliverOnMainThread(
      engine_, this, [done = load.done, description] { done(nullptr, AdError{description}); });
}

void ScriptedAdNetwork::SucceedPendingLoads() {
  for (std::size_t i = 0; i < loads.size(); ++i)
    if (!loads[i].answered) SucceedLoad(i);
}

std::size_t ScriptedAdNetwork::PendingCount() const {
  return static_cast<std::size_t>(
      std::count_if(loads.begin(), loads.end(), [](const PendingLoad& l) { return !l.answered; }));
}

void ScriptedAdNetwork::CloseShown() {
  // Taking the advert off first means it gets one ending, closed or failed; a second call does
  // nothing.
  if (auto ad = std::exchange(onScreen, nullptr))
    plat::DeliverOnMainThread(engine_, this, [ad] { ad->FireClosed(); });
}

void ScriptedAdNetwork::FailShown(const std::string& description) {
  if (auto ad = std::exchange(onScreen, nullptr))
    plat::DeliverOnMainThread(engine_, this,
                              [ad, description] { ad->FireFailed(AdError{description}); });
}

}  // namespace services
