#include "services/local_services.h"

#include "platform/main_thread.h"

namespace services {

TargetPlatform BuildPlatform() {
#if defined(__APPLE__) && defined(SPADES_IOS)
  return TargetPlatform::IOS;
#elif defined(__ANDROID__)
  return TargetPlatform::Android;
#else
  return TargetPlatform::Desktop;
#endif
}

void LocalAnalytics::Initialize() {
  engine_.Log().Info("Analytics started; events stay on this machine.");
}

void LocalAnalytics::RequestTrackingAuthorization(TrackingListener& listener) {
  // The answer belongs to the listener: it is dropped if the listener goes first.
  TrackingListener* to = &listener;
  plat::DeliverOnMainThread(
      engine_, to, [to] { to->OnTrackingAuthorization(TrackingAuthorization::NotDetermined); });
}

void LocalSocial::Initialize() {
  engine_.Log().Info("Social service started.");
}

}  // namespace services
