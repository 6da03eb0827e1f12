#include "services/analytic_manager.h"

#include "services/service_set.h"

namespace services {

AnalyticManager::~AnalyticManager() {
  // An answer still on its way is addressed to this listener.
  GetEngine().Sequences().CancelOwner(static_cast<TrackingListener*>(this));
}

void AnalyticManager::Start() {
  auto& engine = GetEngine();
  if (Services(engine).platform == TargetPlatform::IOS) {
    Analytics(engine).RequestTrackingAuthorization(*this);
  } else {
    Analytics(engine).Initialize();
  }
  Social(engine).Initialize();
}

void AnalyticManager::OnTrackingAuthorization(TrackingAuthorization) {
  // Whatever the player answered, the analytics start; what they may record is theirs to know.
  Analytics(GetEngine()).Initialize();
}

}  // namespace services
