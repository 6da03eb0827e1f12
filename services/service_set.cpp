/*
 * Hands out the services kept in the engine's one ServiceSet. A getter fills an empty slot on
 * first use and then returns the same object, so a front end must install its own services before
 * the first request; replacing one later destroys the object behind references already given out.
 */
#include "services/service_set.h"

#include "services/local_services.h"
#include "services/scripted_services.h"

namespace services {

ServiceSet& Services(plat::Engine& engine) {
  return engine.Global<ServiceSet>();
}

AnalyticsSdk& Analytics(plat::Engine& engine) {
  auto& s = Services(engine);
  if (!s.analytics) s.analytics = std::make_unique<LocalAnalytics>(engine);
  return *s.analytics;
}

SocialSdk& Social(plat::Engine& engine) {
  auto& s = Services(engine);
  if (!s.social) s.social = std::make_unique<LocalSocial>(engine);
  return *s.social;
}

ReviewService& Review(plat::Engine& engine) {
  auto& s = Services(engine);
  if (!s.review) s.review = std::make_unique<ScriptedReviewService>(engine);
  return *s.review;
}

NotificationService& Notifications(plat::Engine& engine) {
  auto& s = Services(engine);
  if (!s.notifications) s.notifications = std::make_unique<ScriptedNotificationService>();
  return *s.notifications;
}

}  // namespace services
