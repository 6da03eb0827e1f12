/*
 * Serves the game's own pictures as interstitial adverts. A load scans the folder and hands out
 * the next picture in turn; showing it builds a full-screen overlay that stays until its close
 * button is pressed. At most one advert is on screen, and each can be shown once. Answers and
 * full-screen events are queued under this network as owner, so they arrive after the call that
 * caused them and are cancelled when the network is destroyed.
 */
#include "services/house_ad_network.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <utility>

#include "platform/main_thread.h"
#include "presentation/scene_kit.h"

namespace services {

namespace {

// One house advert: the picture it shows, and whether it is spent or released.
class HouseAd : public InterstitialAd {
 public:
  explicit HouseAd(std::string picture) : picture(std::move(picture)) {}
  std::string picture;
  bool used = false;
};

// The cast is unchecked: the handle must be non-null and come from this network's
// LoadInterstitial. Callers test for null first.
HouseAd& AsHouse(const AdHandle& ad) {
  return static_cast<HouseAd&>(*ad);
}

// Whether the file starts as a PNG or a JPEG does.
bool IsPicture(const std::filesystem::path& file) {
  static constexpr std::array<unsigned char, 8> kPng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  static constexpr std::array<unsigned char, 3> kJpeg{0xff, 0xd8, 0xff};
  std::ifstream in(file, std::ios::binary);
  std::array<char, 8> head{};
  // A file shorter than eight bytes is refused, even though the JPEG test needs only three.
  if (!in.read(head.data(), head.size())) return false;
  // Bytes are compared as unsigned because char may be signed, where 0xff would read as -1 and
  // never equal 255.
  auto starts = [&head](const auto& signature) {
    return std::equal(signature.begin(), signature.end(), head.begin(),
                      [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); });
  };
  return starts(kPng) || starts(kJpeg);
}

// The number of "House<n>.png" or "House<n>.jpg", or 0 for any other name.
int AdvertNumber(const std::string& file) {
  const std::string prefix = "House";
  const size_t suffix = 4;
  // The name must be longer than nine characters, which leaves at least one digit for stoi:
  // "House1.png" has ten and yields "1".
  if (file.size() <= prefix.size() + suffix || file.rfind(prefix, 0) != 0) return 0;
  const std::string ext = file.substr(file.size() - suffix);
  if (ext != ".png" && ext != ".jpg") return 0;
  std::string digits = file.substr(prefix.size(), file.size() - prefix.size() - suffix);
  // Four digits at most keep the number at 9999 or below, so stoi cannot overflow.
  if (digits.size() > 4 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return 0;
  return std::stoi(digits);
}

}  // namespace

std::vector<std::string> ReadableHouseAdverts(const std::filesystem::path& assetRoot,
                                              const std::string& folder) {
  std::vector<std::pair<int, std::string>> found;
  std::error_code ec;
  // With the error code, a missing folder gives an empty list instead of an exception, and an
  // error midway ends the scan with what was found.
  for (auto it = std::filesystem::directory_iterator(assetRoot / folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    int number = AdvertNumber(it->path().filename().string());
    if (number > 0 && IsPicture(it->path()))
      found.emplace_back(number, folder + "/House" + std::to_string(number));
  }
  // Pairs sort by number first, so House10 follows House2. The sort must come before unique, which
  // removes only neighbouring duplicates.
  std::sort(found.begin(), found.end());
  // One advert stored both ways counts once.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<std::string> paths;
  for (auto& f : found)
    paths.push_back(f.second);
  return paths;
}

HouseAdNetwork::HouseAdNetwork(plat::Engine& engine, std::string folder)
    : engine_(engine), folder_(std::move(folder)) {}

HouseAdNetwork::~HouseAdNetwork() {
  engine_.Sequences().CancelOwner(this);
  // An advert still up goes with its network, whose close button it calls; at the engine's
  // end the persistent root has already taken it.
  if (overlay_ && engine_.PersistentRoot()) overlay_->Destroy();
}

void HouseAdNetwork::Initialize(std::function<void(const AdInitializationStatus*)> done) {
  plat::DeliverOnMainThread(engine_, this, [done = std::move(done)] {
    // The status lives only during the call, so the receiver must not keep the pointer.
    AdInitializationStatus status{{{kAdapterName, AdapterState::Ready}}};
    done(&status);
  });
}

void HouseAdNetwork::LoadInterstitial(const std::string&, const AdRequest&,
                                      std::function<void(AdHandle, std::optional<AdError>)> done) {
  auto deliver = [this, done = std::move(done)] {
    // The folder is read anew for each load, so pictures added or removed while the game runs are
    // noticed.
    auto pictures = ReadableHouseAdverts(engine_.Assets().Root(), folder_);
    if (pictures.empty()) {
      done(nullptr, AdError{"no house advert picture can be read in " + folder_});
      return;
    }
    // The counter moves only when an advert is handed out. With three pictures the indices run 0,
    // 1, 2, 0.
    auto ad = std::make_shared<HouseAd>(pictures[next_++ % pictures.size()]);
    done(ad, std::nullopt);
  };
  plat::DeliverOnMainThread(engine_, this, std::move(deliver), kLoadFrames);
}

bool HouseAdNetwork::CanShow(const AdHandle& ad) const {
  return ad && !AsHouse(ad).used && !onScreen_;
}

void HouseAdNetwork::Show(const AdHandle& ad) {
  if (!ad) return;
  HouseAd& house = AsHouse(ad);
  if (house.used || onScreen_) {
    // The failure is queued rather than fired inside Show, and the captured handle keeps the
    // advert alive until then.
    plat::DeliverOnMainThread(engine_, this, [ad] {
      ad->FireFailed(AdError{"the advert was already shown or another one is showing"});
    });
    return;
  }
  house.used = true;
  onScreen_ = ad;

  using presentation::MakeElement;
  plat::Element* root = engine_.PersistentRoot();
  plat::Vec2 screen = engine_.ScreenSize();
  overlay_ = MakeElement(root, house_ad_names::kRoot, {0, 0}, screen);
  overlay_->SetImageColor(plat::Color::Grey(0, 1));
  // The backdrop keeps taps beside a letterboxed picture off the table underneath.
  overlay_->MakeButton([] {});
  // The picture fills the screen's height, or its width on a screen narrower than 16:9, and
  // takes every tap below the close button.
  float scale = std::min(screen.x / 1920.0f, screen.y / 1080.0f);
  // On a 1280x1024 screen the scale is min(0.667, 0.948), so the picture is 1280x720 with a
  // 152-high bar above and below.
  plat::Element* picture = MakeElement(overlay_, house_ad_names::kPicture, {0, 0},
                                       {1920 * scale, 1080 * scale}, house.picture);
  picture->MakeButton([ad] { ad->FireClicked(); });
  // Positions count from the middle of the screen. At 1920x1080 the centre is (870, 450), which
  // leaves 35 units between the button and its two nearest edges.
  plat::Element* close =
      MakeElement(overlay_, house_ad_names::kClose, {screen.x / 2 - 90, screen.y / 2 - 90},
                  {110, 110}, house_ad_names::kCloseSprite);
  close->MakeButton([this] { Close(); });
  close->SetInteractable(false);
  overlay_->SetAsLastSibling();
  engine_.MarkDirty();

  // Owned by the button, so the wait ends with it. The button is passed as a parameter, not
  // captured, because the lambda is gone after this statement while the coroutine still runs.
  engine_.Start(close, [](plat::Element* button) -> plat::Task {
    co_await plat::Wait{kCloseDelay};
    button->SetInteractable(true);
  }(close));
  plat::DeliverOnMainThread(engine_, this, [ad] {
    ad->FireOpened();
    ad->FireImpression();
    ad->FirePaid(AdValue{0, "USD"});
  });
}

void HouseAdNetwork::Close() {
  // Clearing onScreen_ first means a handler of the closed event can already show another advert,
  // and a repeated Close fires no second event.
  AdHandle ad = std::exchange(onScreen_, nullptr);
  if (overlay_) overlay_->Destroy();
  overlay_ = nullptr;
  engine_.MarkDirty();
  if (ad) plat::DeliverOnMainThread(engine_, this, [ad] { ad->FireClosed(); });
}

void HouseAdNetwork::Prepare(const AdHandle& ad) {
  if (ad) engine_.PreparePictures({AsHouse(ad).picture});
}

void HouseAdNetwork::Destroy(const AdHandle& ad) {
  // This only bars a later showing. An advert already on screen stays up until its close button is
  // pressed, and still reports its closing.
  if (ad) AsHouse(ad).used = true;
}

plat::Element* HouseAdNetwork::Overlay() const {
  return overlay_;
}

}  // namespace services
