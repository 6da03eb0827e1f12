#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "services/ads_manager.h"
#include "services/house_ad_network.h"
#include "services/rating_dialog.h"
#include "services/service_settings.h"

namespace {

// Every picture named by the elements under the persistent root that has no file in the
// built art.
std::vector<std::string> MissingPictures(plat::Engine& engine) {
  std::vector<std::string> missing;
  int named = 0;
  engine.PersistentRoot()->ForEach([&](plat::Element& e) {
    if (!e.HasImage() || e.Sprite().empty()) return;
    ++named;
    if (engine.Assets().ImageFile(e.Sprite()).empty()) missing.push_back(e.Sprite());
  });
  if (named == 0) missing.push_back("(no picture named at all)");
  return missing;
}

plat::EngineConfig BuiltArt() {
  plat::EngineConfig config;
  config.assetRoot = SPADES_ASSET_DIR;
  return config;
}

TEST(ServicePictures, TheHouseAdvertsAndTheirCloseButtonAreDrawnByTheArt) {
  plat::Engine engine(BuiltArt());
  engine.Log().SetSink({});
  EXPECT_GE(services::ReadableHouseAdverts(engine.Assets().Root(),
                                           std::string(services::service_settings::kHouseAdFolder))
                .size(),
            4u);
  services::UseAdNetwork(engine,
                         std::make_unique<services::HouseAdNetwork>(
                             engine, std::string(services::service_settings::kHouseAdFolder)));
  engine.RegisterScene("Game", [](plat::Scene& s) { s.AddManager<services::AdsManager>(); });
  engine.LoadScene("Game");
  engine.Advance(0.2);
  services::Ads(engine).Instance->ShowAd();
  ASSERT_NE(engine.PersistentRoot()->Find(services::house_ad_names::kRoot), nullptr);
  EXPECT_EQ(MissingPictures(engine), std::vector<std::string>{});
}

TEST(ServicePictures, TheRatingDialogIsDrawnByTheArt) {
  plat::Engine engine(BuiltArt());
  engine.Log().SetSink({});
  services::RatingDialogService dialog(engine, "https://store.example/spades");
  (void)dialog.LaunchReviewFlow({"rating-dialog"});
  // Both star pictures are named once one star is picked.
  ASSERT_TRUE(dialog.Dialog()->Find("Panel/Star2")->Click());
  EXPECT_EQ(MissingPictures(engine), std::vector<std::string>{});
}

}  // namespace
