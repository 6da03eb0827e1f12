#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "services/ad_network.h"

namespace services {

// The names of the house advert's elements, shown over everything under the persistent root.
namespace house_ad_names {
inline constexpr const char* kRoot = "HouseAd";
inline constexpr const char* kPicture = "Picture";
inline constexpr const char* kClose = "Close";
inline constexpr const char* kCloseSprite = "Images/Ads/Close";
}  // namespace house_ad_names

// The pictures "House1", "House2", ... of a folder that can be read as PNG files, in number
// order, as resource paths ("Images/Ads/House1"). Unreadable and other files are left out.
std::vector<std::string> ReadableHouseAdverts(const std::filesystem::path& assetRoot,
                                              const std::string& folder);

// The desktop's advert network: it serves the game's own house adverts, full-screen pictures
// of the game's features, in turn. A load answers a few frames later, failing when no picture
// of the folder can be read. A shown advert covers the screen until its close button, which
// works after one second, is pressed.
class HouseAdNetwork : public AdNetwork {
 public:
  static constexpr int kLoadFrames = 3;
  static constexpr double kCloseDelay = 1.0;
  static constexpr const char* kAdapterName = "HouseAds";

  HouseAdNetwork(plat::Engine& engine, std::string folder);
  ~HouseAdNetwork() override;

  void Initialize(std::function<void(const AdInitializationStatus*)> done) override;
  void SetEventsOnMainThread(bool) override {}
  void LoadInterstitial(const std::string& adUnitId, const AdRequest& request,
                        std::function<void(AdHandle, std::optional<AdError>)> done) override;
  bool CanShow(const AdHandle& ad) const override;
  void Show(const AdHandle& ad) override;
  void Destroy(const AdHandle& ad) override;
  // Announces the advert's picture, so that a window decodes it before it shows.
  void Prepare(const AdHandle& ad) override;

  // The advert on screen, or null.
  plat::Element* Overlay() const;

 private:
  void Close();
  plat::Engine& engine_;
  std::string folder_;
  std::size_t next_ = 0;
  AdHandle onScreen_;
  plat::Element* overlay_ = nullptr;
};

}  // namespace services
