#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/process.h"
#include "services/notification_service.h"

namespace services {

// What the desktop session tells about itself, read once from the environment.
struct UserSession {
  std::string runtimeDir;   // the per-user runtime folder, where the service manager listens
  std::string searchPath;   // where programs are found
  std::string display;      // the X display, handed to the notification when set
  std::string dbusAddress;  // the session bus, handed to the notification when set
};

UserSession CurrentUserSession();

// Whether this session has a per-user service manager and the programs the reminders need
// (systemd-run, systemctl and notify-send). Containers and CI have none.
bool UserTimersAvailable(const UserSession& session);

// The command lines of the reminders, as argument vectors.
namespace timer_commands {

// The local date and time as the timer's calendar expects it: "2026-12-24 09:05:00".
std::string CalendarTime(const plat::LocalDateTime& t);
// A text as the service manager must receive it so that it arrives unchanged: "$" starts a
// variable there, so it is doubled.
std::string Literal(const std::string& text);
// The urgency of a notification of a channel's importance.
std::string Urgency(int importance);

std::vector<std::string> Schedule(const std::string& unit, const Notification& notification,
                                  const NotificationChannel& channel, const std::string& appName,
                                  const std::string& iconFile, const UserSession& session);
std::vector<std::string> Status(const std::string& unit);
std::vector<std::string> Stop(const std::string& unit);
// Stops every timer whose name starts with the prefix.
std::vector<std::string> StopAll(const std::string& prefix);

}  // namespace timer_commands

// Reminders as transient per-user timers of the service manager, each showing a desktop
// notification with its title, text and icon at its fire time. The timers are named after the
// program so that it can check and cancel its own, and all of them at once.
class UserTimerReminders : public NotificationService {
 public:
  struct Config {
    std::string appName = "Spades";
    std::string unitPrefix = "spades-reminder-";
    std::string stamp;                             // makes this run's timer names unique
    std::map<std::string, std::string> iconFiles;  // icon name -> picture file
  };

  UserTimerReminders(std::unique_ptr<plat::ProcessRunner> runner, UserSession session,
                     Config config);
  bool RegisterChannel(const NotificationChannel& channel) override;
  bool CancelAllNotifications() override;
  std::optional<int> SendNotification(const Notification& notification,
                                      const std::string& channelId) override;
  std::string CheckScheduledStatus(int id) override;
  void CancelScheduledNotification(int id) override;

  // The timer name of a notification id.
  std::string UnitName(int id) const;

 private:
  bool Available();
  std::unique_ptr<plat::ProcessRunner> runner_;
  UserSession session_;
  Config config_;
  std::map<std::string, NotificationChannel> channels_;
  std::optional<bool> available_;
  int nextId_ = 1;
};

}  // namespace services
