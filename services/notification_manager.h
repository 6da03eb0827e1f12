#pragma once

#include "platform/engine.h"
#include "services/reminders.h"

namespace services {

// Registers the reminders' channel and, at every start, replaces the two reminders, so they
// fire only when the program has not been started for 22 and 46 hours.
class NotificationManager : public plat::Behaviour {
 public:
  static constexpr const char* kUnavailable = "Reminders are not available here.";

  using Behaviour::Behaviour;
  void Start() override;

  // Schedule one reminder each; false when the service could not.
  bool NotificationForDay();
  bool NotificationForTwoDays();

 private:
  bool Schedule(const Reminder& reminder);
  void ReportUnavailable();
};

}  // namespace services
