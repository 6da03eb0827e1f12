#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine.h"
#include "services/analytics.h"
#include "services/notification_service.h"
#include "services/review_service.h"

namespace services {

// The platform services of the program, set once at start-up by the front end (the desktop's
// own, or scripted ones for tests and the headless runner). A service left unset is made on
// first use: a local analytics and social service that only log their start, and scripted
// review and reminder services that touch nothing outside the program.
struct ServiceSet {
  TargetPlatform platform = BuildPlatform();
  std::unique_ptr<AnalyticsSdk> analytics;
  std::unique_ptr<SocialSdk> social;
  std::unique_ptr<ReviewService> review;
  std::unique_ptr<NotificationService> notifications;
  // Observer for the event log: called with "shown" when the review dialog is launched.
  std::function<void(std::string_view)> onReview;
  // Whether the missing reminders were already reported in this program's log.
  bool remindersReported = false;
};

ServiceSet& Services(plat::Engine& engine);
AnalyticsSdk& Analytics(plat::Engine& engine);
SocialSdk& Social(plat::Engine& engine);
ReviewService& Review(plat::Engine& engine);
NotificationService& Notifications(plat::Engine& engine);

}  // namespace services
