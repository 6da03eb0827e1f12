#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "services/ad_network.h"

namespace services {

// An advert network that does what a test tells it: loads stay pending until they are answered,
// in any order, and a shown advert stays up until it is closed or fails. Every answer reaches
// the game on a later frame, as the main-thread delivery of a real network does.
class ScriptedAdNetwork : public AdNetwork {
 public:
  struct PendingLoad {
    std::string adUnitId;
    AdRequest request;
    std::function<void(AdHandle, std::optional<AdError>)> done;
    bool answered = false;
  };

  explicit ScriptedAdNetwork(plat::Engine& engine) : engine_(engine) {}
  ~ScriptedAdNetwork() override;

  void Initialize(std::function<void(const AdInitializationStatus*)> done) override;
  void SetEventsOnMainThread(bool onMainThread) override { eventsOnMainThread = onMainThread; }
  void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                        std::function<void(AdHandle, std::optional<AdError>)> done) override;
  bool CanShow(const AdHandle& ad) const override;
  void Show(const AdHandle& ad) override;
  void Destroy(const AdHandle& ad) override { destroyed.push_back(ad); }

  // Answers the load with the given index: with a new advert, or with an error.
  AdHandle SucceedLoad(std::size_t index);
  void FailLoad(std::size_t index, const std::string& description);
  // Answers every load not yet answered with a new advert.
  void SucceedPendingLoads();
  std::size_t PendingCount() const;
  // The player closes the advert on screen, or it fails to appear.
  void CloseShown();
  void FailShown(const std::string& description);

  // What the test reads and sets.
  std::map<std::string, AdapterState> adapters{{"Scripted", AdapterState::Ready}};
  bool canShow = true;
  bool eventsOnMainThread = false;
  int initializeCount = 0;
  std::vector<PendingLoad> loads;
  std::vector<AdHandle> destroyed;
  std::vector<AdHandle> shown;
  AdHandle onScreen;

 private:
  plat::Engine& engine_;
};

}  // namespace services
