/*
 * Holds the two reminders' texts and delays, and makes a notification from one by adding its hours
 * to the given local time. The sum goes through the calendar types of std::chrono, which take care
 * of month lengths and leap years.
 */
#include "services/reminders.h"

#include <chrono>

namespace services {

NotificationChannel ReminderChannel() {
  return {"channel_id", "Notification Channel", 3, "Retention Notifications"};
}

// The order matters: NotificationManager picks the entries by index, 0 for the day and 1 for two
// days.
const std::array<Reminder, 2>& Reminders() {
  static const std::array<Reminder, 2> kReminders{{
      {"NotificationForDay", 22, "\U0001F3C6 Time to Play Spades! \U0001F3C6",
       "\U0001F3B2 It is time to Play Spades And Relax! \U0001F3B2"},
      {"NotificationForTwoDays", 46, "\U0001F440 Where have you been? \U0001F440",
       "\U0001F947 Time to Continue Entertainment with Spades! \U0001F947"},
  }};
  return kReminders;
}

Notification BuildReminder(const Reminder& reminder, const plat::LocalDateTime& now) {
  return {reminder.title, reminder.text, "icon_small", "icon_big", AddHours(now, reminder.hours)};
}

plat::LocalDateTime AddHours(const plat::LocalDateTime& t, int hours) {
  using namespace std::chrono;
  // Local times are counted as plain calendar times: the reminders fire at the wall-clock hour.
  sys_days day = year{t.year} / month{static_cast<unsigned>(t.month)} /
                 std::chrono::day{static_cast<unsigned>(t.day)};
  // The hour may pass 23 here: 31 December 2023, 10:15 plus 22 hours is that day plus 32 hours 15
  // minutes. Rounding down to days gives 1 January 2024, and 08:15 is left.
  sys_seconds at = day + std::chrono::hours{t.hour + hours} + minutes{t.minute} + seconds{t.second};
  sys_days newDay = floor<days>(at);
  year_month_day ymd{newDay};
  hh_mm_ss<seconds> clock{at - newDay};
  plat::LocalDateTime r;
  r.year = static_cast<int>(ymd.year());
  r.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  r.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  r.hour = static_cast<int>(clock.hours().count());
  r.minute = static_cast<int>(clock.minutes().count());
  r.second = static_cast<int>(clock.seconds().count());
  // Taken from the new date, not from t.weekday; 0 is Sunday.
  r.weekday = static_cast<int>(weekday{newDay}.c_encoding());
  return r;
}

}  // namespace services
