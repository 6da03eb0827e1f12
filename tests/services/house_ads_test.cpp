/*
 * Checks the network that serves adverts from picture files in the asset folder, together with the
 * manager that uses it. A test writes pictures to a temporary folder, the network finds the
 * readable ones, and a load answers after a few frames with the next of them. Showing an advert
 * builds an overlay under the engine's persistent root, and the tests act on its picture and close
 * button. The button works only once the close delay has passed, and the overlay is gone a frame
 * after the click.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "services/ads_manager.h"
#include "services/house_ad_network.h"
#include "services/service_setup.h"
#include "tests/temp_folder.h"

namespace {

using services::Ads;
using services::AdsManager;
using services::HouseAdNetwork;
namespace names = services::house_ad_names;

// Binary mode keeps the line-ending bytes in the PNG signature unchanged. The temporary stream
// closes at the end of the statement, so the file is complete when the network reads it.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// The first bytes of every PNG and JPEG file; the network reads no further to call a picture
// readable.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "rest";
const std::string kJpeg = std::string("\xff\xd8\xff\xe0", 4) + "rest";

TEST(HouseAdverts, OnlyReadablePicturesNamedHouseNumberCountInNumberOrder) {
  TempFolder assets;
  WriteFile(assets / "Images/Ads/House2.png", kPng);
  WriteFile(assets / "Images/Ads/House10.png", kPng);
  WriteFile(assets / "Images/Ads/House1.png", kPng);
  WriteFile(assets / "Images/Ads/House3.png", "not a picture");
  WriteFile(assets / "Images/Ads/Close.png", kPng);
  WriteFile(assets / "Images/Ads/Housex.png", kPng);
  WriteFile(assets / "Images/Ads/House4.jpg", kJpeg);
  // Number 2 exists as both PNG and JPEG but is listed once, under a name without extension.
  WriteFile(assets / "Images/Ads/House2.jpg", kJpeg);
  // Lacks the first signature byte, so it is not readable; House6.gif below has readable bytes but
  // an extension that is not accepted.
  WriteFile(assets / "Images/Ads/House5.jpg", kPng.substr(1));
  WriteFile(assets / "Images/Ads/House6.gif", kJpeg);
  // House10 comes last because the numbers are compared as numbers; as text it would come before
  // House2.
  EXPECT_EQ(services::ReadableHouseAdverts(assets.Path(), "Images/Ads"),
            (std::vector<std::string>{"Images/Ads/House1", "Images/Ads/House2", "Images/Ads/House4",
                                      "Images/Ads/House10"}));
  EXPECT_TRUE(services::ReadableHouseAdverts(assets.Path(), "Images/None").empty());
}

// The advert manager over the house network, with the pictures a test writes.
struct HouseTable {
  // Declared before the engine so that it is destroyed after it, since the engine's asset root is
  // this folder.
  TempFolder assets;
  std::unique_ptr<plat::Engine> engine;
  HouseAdNetwork* network = nullptr;
  std::vector<std::string> events;

  explicit HouseTable(int pictures) {
    for (int i = 1; i <= pictures; ++i)
      WriteFile(assets / ("Images/Ads/House" + std::to_string(i) + ".png"), kPng);
    plat::EngineConfig config;
    config.assetRoot = assets.Path();
    engine = std::make_unique<plat::Engine>(std::move(config));
    engine->Log().SetSink({});
    auto house = std::make_unique<HouseAdNetwork>(*engine, "Images/Ads");
    network = house.get();
    services::UseAdNetwork(*engine, std::move(house));
    Ads(*engine).onAdEvent = [this](std::string_view e) { events.emplace_back(e); };
    engine->RegisterScene("Game", [](plat::Scene& scene) { scene.AddManager<AdsManager>(); });
    engine->LoadScene("Game");
  }
  // Null while no advert is up.
  plat::Element* Overlay() const { return engine->PersistentRoot()->Find(names::kRoot); }
};

TEST(HouseAdverts, InitializationReportsTheOneAdapterAndALoadAnswersAFewFramesLater) {
  HouseTable t(4);
  t.engine->Frame();
  EXPECT_TRUE(t.engine->Log().Contains("Adapter HouseAds is Ready"));
  EXPECT_EQ(Ads(*t.engine).interstitialAd, nullptr);
  // Counts from 1 because the frame above was the first, which makes kLoadFrames frames in all.
  for (int i = 1; i < HouseAdNetwork::kLoadFrames; ++i)
    t.engine->Frame();
  EXPECT_NE(Ads(*t.engine).interstitialAd, nullptr);
  EXPECT_TRUE(t.engine->Log().Contains("Interstitial ad loaded successfully."));
}

TEST(HouseAdverts, ALoadFailsWithAPrintableErrorWhenNoPictureCanBeRead) {
  HouseTable t(0);
  t.engine->Advance(0.2);
  EXPECT_EQ(Ads(*t.engine).interstitialAd, nullptr);
  EXPECT_TRUE(t.engine->Log().Contains(
      "error: Interstitial ad failed to load: no house advert picture can be read in Images/Ads"));
}

TEST(HouseAdverts, AShownAdvertCoversTheScreenAndClosesByItsButtonOnlyAfterOneSecond) {
  HouseTable t(2);
  t.engine->Advance(0.2);
  Ads(*t.engine).Instance->ShowAd();
  plat::Element* overlay = t.Overlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->Find(names::kPicture)->Sprite(), "Images/Ads/House1");
  plat::Element* close = overlay->Find(names::kClose);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->Sprite(), names::kCloseSprite);
  t.engine->Frame();
  EXPECT_EQ(t.events, (std::vector<std::string>{"opened", "impression", "paid"}));

  // A tap on the picture is a click; the close button does nothing for its first second.
  EXPECT_EQ(t.engine->Tap(overlay->Find(names::kPicture)->Position()),
            overlay->Find(names::kPicture));
  EXPECT_EQ(t.events.back(), "clicked");
  t.engine->Advance(0.9);
  // A little over 0.9 seconds have passed, so the click is refused; after the further 0.2 the
  // total is about 1.1 and it works.
  EXPECT_FALSE(close->Click());
  EXPECT_NE(t.Overlay(), nullptr);
  t.engine->Advance(0.2);
  EXPECT_TRUE(close->Click());
  t.engine->Frame();
  EXPECT_EQ(t.Overlay(), nullptr);
  EXPECT_EQ(t.events.back(), "closed");

  // The close started the next load, which serves the next picture.
  t.engine->Advance(0.2);
  Ads(*t.engine).Instance->ShowAd();
  ASSERT_NE(t.Overlay(), nullptr);
  EXPECT_EQ(t.Overlay()->Find(names::kPicture)->Sprite(), "Images/Ads/House2");
}

TEST(HouseAdverts, TheAdvertStaysUpAcrossASceneLoad) {
  HouseTable t(1);
  t.engine->Advance(0.2);
  Ads(*t.engine).Instance->ShowAd();
  t.engine->LoadScene("Game");
  // Longer than the close delay, which must keep running although the scene was replaced.
  t.engine->Advance(1.2);
  ASSERT_NE(t.Overlay(), nullptr);
  EXPECT_TRUE(t.Overlay()->Find(names::kClose)->Click());
  t.engine->Frame();
  EXPECT_EQ(t.Overlay(), nullptr);
}

TEST(HouseAdverts, TheRunnerClosesAShownAdvertAsSoonAsItsButtonWorks) {
  HouseTable t(1);
  EXPECT_FALSE(services::CloseShownAdvert(*t.engine)) << "nothing is shown";
  t.engine->Advance(0.2);
  Ads(*t.engine).Instance->ShowAd();
  double shownAt = t.engine->Now();
  // Ends only because an advert is up: with none shown, CloseShownAdvert returns false. It is
  // tried once a frame, so the close may come slightly after the delay, hence the tolerance below.
  while (!services::CloseShownAdvert(*t.engine))
    t.engine->Frame();
  EXPECT_NEAR(t.engine->Now() - shownAt, HouseAdNetwork::kCloseDelay, 0.02);
  t.engine->Frame();
  EXPECT_EQ(t.Overlay(), nullptr);
}

TEST(HouseAdverts, AnAdvertUpGoesWithItsNetwork) {
  HouseTable t(1);
  t.engine->Advance(0.2);
  Ads(*t.engine).Instance->ShowAd();
  ASSERT_NE(t.Overlay(), nullptr);
  // Taking the network away must also remove its overlay, which a scene load would leave in place.
  services::UseAdNetwork(*t.engine, nullptr);
  t.engine->Frame();
  EXPECT_EQ(t.Overlay(), nullptr);
}

TEST(AdMode, ReadsHouseOrNone) {
  services::AdMode mode = services::AdMode::House;
  EXPECT_TRUE(services::ParseAdMode("none", mode));
  EXPECT_EQ(mode, services::AdMode::None);
  EXPECT_TRUE(services::ParseAdMode("house", mode));
  EXPECT_EQ(mode, services::AdMode::House);
  // Matching is case-sensitive, and a rejected word leaves the mode as it was.
  EXPECT_FALSE(services::ParseAdMode("House", mode));
  EXPECT_FALSE(services::ParseAdMode("", mode));
  EXPECT_EQ(mode, services::AdMode::House);
}

}  // namespace
