#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace services {

// Why an advert could not be loaded or shown, in words that can be printed.
struct AdError {
  std::string description;
};

// What the network paid for a shown advert.
struct AdValue {
  std::int64_t micros = 0;
  std::string currency;
};

// One loaded interstitial advert. The game attaches its handlers to the six events; the network
// calls them on the main thread.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  std::function<void(const AdValue&)> onAdPaid;
  std::function<void()> onAdImpressionRecorded;
  std::function<void()> onAdClicked;
  std::function<void()> onAdFullScreenContentOpened;
  std::function<void()> onAdFullScreenContentClosed;
  std::function<void(const AdError&)> onAdFullScreenContentFailed;

  // Calls a handler when one is attached; networks fire events through these.
  void FirePaid(const AdValue& v) const {
    if (onAdPaid) onAdPaid(v);
  }
  void FireImpression() const {
    if (onAdImpressionRecorded) onAdImpressionRecorded();
  }
  void FireClicked() const {
    if (onAdClicked) onAdClicked();
  }
  void FireOpened() const {
    if (onAdFullScreenContentOpened) onAdFullScreenContentOpened();
  }
  void FireClosed() const {
    if (onAdFullScreenContentClosed) onAdFullScreenContentClosed();
  }
  void FireFailed(const AdError& e) const {
    if (onAdFullScreenContentFailed) onAdFullScreenContentFailed(e);
  }
};

using AdHandle = std::shared_ptr<InterstitialAd>;

// The initialization state of one adapter of the network.
enum class AdapterState { NotReady, Ready };
const char* AdapterStateName(AdapterState state);

// What initialization reports: every adapter by name with its state.
struct AdInitializationStatus {
  std::map<std::string, AdapterState> adapters;
};

// The request sent with every load.
struct AdRequest {
  std::vector<std::string> keywords;
};

// The interstitial advert network, by the operations the game asks of it. Every callback runs
// on the main thread once events are set to be delivered there, never inside the call itself.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  // Starts the network; `done` is called once with the status, or with null when none is known.
  virtual void Initialize(std::function<void(const AdInitializationStatus*)> done) = 0;
  // Makes every later callback run on the main thread.
  virtual void SetEventsOnMainThread(bool onMainThread) = 0;
  // Loads an advert for a placement; `done` receives the advert, or null and an error.
  virtual void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                std::function<void(AdHandle, std::optional<AdError>)> done) = 0;
  // Whether a loaded advert can be shown now.
  virtual bool CanShow(const AdHandle& ad) const = 0;
  // Covers the screen with the advert until the player closes it.
  virtual void Show(const AdHandle& ad) = 0;
  // Releases a loaded advert.
  virtual void Destroy(const AdHandle& ad) = 0;
  // Readies a loaded advert's pictures for showing soon; nothing by default.
  virtual void Prepare(const AdHandle&) {}
};

}  // namespace services
