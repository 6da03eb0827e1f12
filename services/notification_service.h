#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"

namespace services {

// A channel (category) that the reminders are shown in.
struct NotificationChannel {
  std::string id;
  std::string name;
  int importance = 3;
  std::string description;
};

// One local notification to show at a local date and time.
struct Notification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  plat::LocalDateTime fireTime;
};

// The status of a notification that is waiting for its time.
inline constexpr const char* kScheduled = "scheduled";

// The local notification service. Operations that can fail report it, so the game can say
// once that reminders are not available and go on.
class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual bool RegisterChannel(const NotificationChannel& channel) = 0;
  virtual bool CancelAllNotifications() = 0;
  // The new notification's id, or none when it could not be scheduled.
  virtual std::optional<int> SendNotification(const Notification& notification,
                                              const std::string& channelId) = 0;
  // "scheduled", or another status ("unknown" for an id the service does not know).
  virtual std::string CheckScheduledStatus(int id) = 0;
  virtual void CancelScheduledNotification(int id) = 0;
};

}  // namespace services
