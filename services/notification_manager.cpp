#include "services/notification_manager.h"

#include "services/service_set.h"

namespace services {

void NotificationManager::Start() {
  NotificationService& service = Notifications(GetEngine());
  if (!service.RegisterChannel(ReminderChannel()) || !service.CancelAllNotifications()) {
    ReportUnavailable();
    return;
  }
  if (NotificationForDay()) NotificationForTwoDays();
}

bool NotificationManager::NotificationForDay() {
  return Schedule(Reminders()[0]);
}

bool NotificationManager::NotificationForTwoDays() {
  return Schedule(Reminders()[1]);
}

bool NotificationManager::Schedule(const Reminder& reminder) {
  auto& engine = GetEngine();
  NotificationService& service = Notifications(engine);
  const std::string channelId = ReminderChannel().id;
  Notification notification = BuildReminder(reminder, engine.Clock().Now());
  std::optional<int> first = service.SendNotification(notification, channelId);
  if (!first) {
    ReportUnavailable();
    return false;
  }
  // The first send is cancelled whatever its status says: a slow or busy service may not call
  // it "scheduled" yet, and keeping it would remind the player twice.
  service.CancelScheduledNotification(*first);
  if (!service.SendNotification(notification, channelId)) {
    ReportUnavailable();
    return false;
  }
  return true;
}

void NotificationManager::ReportUnavailable() {
  auto& services = Services(GetEngine());
  if (services.remindersReported) return;
  services.remindersReported = true;
  GetEngine().Log().Info(kUnavailable);
}

}  // namespace services
