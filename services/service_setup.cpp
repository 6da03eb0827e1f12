/*
 * Decides which implementation stands behind each service, for a desktop or a headless run, and
 * puts it into the engine's set. Installation belongs before the first use of the services,
 * because the getters fill empty slots with defaults. The rest serves the front ends: one function
 * reads the advert mode from text, another closes a house advert as a player would, through its
 * button.
 */
#include "services/service_setup.h"

#include <chrono>
#include <memory>

#include "platform/process.h"
#include "services/ads_manager.h"
#include "services/house_ad_network.h"
#include "services/local_services.h"
#include "services/offline_ad_network.h"
#include "services/rating_dialog.h"
#include "services/scripted_services.h"
#include "services/service_set.h"
#include "services/service_settings.h"
#include "services/user_timer_reminders.h"

namespace services {

void InstallDesktopServices(plat::Engine& engine, DesktopReminders reminders) {
  namespace settings = service_settings;
  UseAdNetwork(engine,
               std::make_unique<HouseAdNetwork>(engine, std::string(settings::kHouseAdFolder)));
  auto& set = Services(engine);
  set.analytics = std::make_unique<LocalAnalytics>(engine);
  set.social = std::make_unique<LocalSocial>(engine);
  // With an empty store address this service still exists, but its request step ends with an error
  // and no dialog appears.
  set.review = std::make_unique<RatingDialogService>(engine, std::string(settings::kStoreAddress));
  if (reminders == DesktopReminders::Scripted) {
    set.notifications = std::make_unique<ScriptedNotificationService>();
    return;
  }

  UserTimerReminders::Config config;
  config.appName = std::string(settings::kAppName);
  // Timer names of this run carry its start time, so a name is never reused by a later run
  // while an older timer of the same name is still being collected.
  config.stamp = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count());
  // Turns a picture's resource path into a full file name: "Images/Notification/Icon" becomes that
  // path with ".png" under the asset root. Being absolute, it does not depend on the working
  // directory of whoever reads it.
  auto iconFile = [&engine](const char* picture) {
    std::filesystem::path file = engine.Assets().Root() / (std::string(picture) + ".png");
    return std::filesystem::absolute(file).string();
  };
  // The keys are the icon names that BuildReminder puts into a notification, so the two places
  // must change together.
  config.iconFiles = {{"icon_big", iconFile("Images/Notification/Icon")},
                      {"icon_small", iconFile("Images/Notification/SmallIcon")}};
  set.notifications = std::make_unique<UserTimerReminders>(
      std::make_unique<plat::SpawnProcessRunner>(), CurrentUserSession(), std::move(config));
}

bool ParseAdMode(std::string_view text, AdMode& mode) {
  if (text == "house") {
    mode = AdMode::House;
  } else if (text == "none") {
    mode = AdMode::None;
  } else {
    // The match is exact, so "House" is refused too, and mode keeps the value it had.
    return false;
  }
  return true;
}

void InstallHeadlessServices(plat::Engine& engine, AdMode ads) {
  if (ads == AdMode::House) {
    UseAdNetwork(engine, std::make_unique<HouseAdNetwork>(
                             engine, std::string(service_settings::kHouseAdFolder)));
  } else {
    UseAdNetwork(engine, std::make_unique<OfflineAdNetwork>(engine));
  }
  // Analytics and social are not set here; their getters make the local ones when first asked.
  auto& set = Services(engine);
  auto review = std::make_unique<ScriptedReviewService>(engine);
  // Set before the move, since the set holds the service by its base type, which has no frames
  // field.
  review->frames = 1;
  set.review = std::move(review);
  set.notifications = std::make_unique<ScriptedNotificationService>();
}

bool CloseShownAdvert(plat::Engine& engine) {
  plat::Element* advert = engine.PersistentRoot()->Find(house_ad_names::kRoot);
  plat::Element* close = advert ? advert->Find(house_ad_names::kClose) : nullptr;
  // True only if a visible, usable close button took the click; with no advert up, close is null
  // and the answer is false.
  return close && close->ActiveInHierarchy() && close->Interactable() && close->Click();
}

}  // namespace services
