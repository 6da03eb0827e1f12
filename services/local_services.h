#pragma once

#include "platform/engine.h"
#include "services/analytics.h"

namespace services {

// The desktop's analytics: it starts and says so in the log; nothing leaves the machine. The
// tracking question is not asked on a desktop, so a request is answered "not determined".
class LocalAnalytics : public AnalyticsSdk {
 public:
  explicit LocalAnalytics(plat::Engine& engine) : engine_(engine) {}
  void Initialize() override;
  void RequestTrackingAuthorization(TrackingListener& listener) override;

 private:
  plat::Engine& engine_;
};

// The desktop's social service: it starts and says so in the log.
class LocalSocial : public SocialSdk {
 public:
  explicit LocalSocial(plat::Engine& engine) : engine_(engine) {}
  void Initialize() override;

 private:
  plat::Engine& engine_;
};

}  // namespace services
