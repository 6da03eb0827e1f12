#pragma once

#include <array>
#include <string>

#include "platform/clock.h"
#include "services/notification_service.h"

namespace services {

// The channel the reminders are shown in.
NotificationChannel ReminderChannel();

// One of the two reminders: after how many hours it fires and what it says.
struct Reminder {
  const char* operation;
  int hours;
  const char* title;
  const char* text;
};

// The day reminder (22 hours) and the two-day reminder (46 hours), in scheduling order.
const std::array<Reminder, 2>& Reminders();

// The notification of a reminder scheduled at a local date and time.
Notification BuildReminder(const Reminder& reminder, const plat::LocalDateTime& now);

// A local date and time moved on by whole hours, across days, months and years; the weekday
// follows.
plat::LocalDateTime AddHours(const plat::LocalDateTime& t, int hours);

}  // namespace services
