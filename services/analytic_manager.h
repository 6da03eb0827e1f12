#pragma once

#include "platform/engine.h"
#include "services/analytics.h"

namespace services {

// Starts the analytics and social services when the table scene starts. On iOS the analytics
// wait for the player's answer to the tracking question; any answer starts them.
class AnalyticManager : public plat::Behaviour, public TrackingListener {
 public:
  using Behaviour::Behaviour;
  ~AnalyticManager() override;
  void Start() override;
  void OnTrackingAuthorization(TrackingAuthorization answer) override;
};

}  // namespace services
