/*
 * Turns reminders into systemd-run and systemctl command lines and hands them to the process
 * runner. A channel has to be registered before SendNotification accepts it. The id that call
 * returns is turned back into the timer's name by UnitName, which is how later status checks and
 * cancels find the timer. No record of a reminder is kept here beyond the next id; its state is
 * held by the service manager.
 */
#include "services/user_timer_reminders.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace services {

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string Trimmed(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == '\r'))
    s.pop_back();
  return s;
}

}  // namespace

// The values stand in the field order of UserSession; a variable that is not set becomes an empty
// string.
UserSession CurrentUserSession() {
  return {Env("XDG_RUNTIME_DIR"), Env("PATH"), Env("DISPLAY"), Env("DBUS_SESSION_BUS_ADDRESS")};
}

bool UserTimersAvailable(const UserSession& session) {
  // With an empty folder the path below would be relative and be looked up in the working
  // directory.
  if (session.runtimeDir.empty()) return false;
  // With an error code passed in, a failing lookup counts as "not there" instead of throwing.
  std::error_code ec;
  // The per-user service manager listens on this socket while it runs.
  if (!std::filesystem::exists(std::filesystem::path(session.runtimeDir) / "systemd" / "private",
                               ec))
    return false;
  for (const char* program : {"systemd-run", "systemctl", "notify-send"})
    if (!plat::FoundOnPath(program, session.searchPath)) return false;
  return true;
}

namespace timer_commands {

std::string CalendarTime(const plat::LocalDateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return text;
}

std::string Literal(const std::string& text) {
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '$') out += '$';
  }
  return out;
}

// Importance 2 gives "low", 3 "normal" and 4 "critical"; values beyond either end fall in with
// their neighbours.
std::string Urgency(int importance) {
  if (importance <= 2) return "low";
  if (importance >= 4) return "critical";
  return "normal";
}

std::vector<std::string> Schedule(const std::string& unit, const Notification& notification,
                                  const NotificationChannel& channel, const std::string& appName,
                                  const std::string& iconFile, const UserSession& session) {
  // AccuracySec narrows the window in which systemd may fire the timer, one minute by default, to
  // a second.
  std::vector<std::string> argv{"systemd-run",
                                "--user",
                                "--quiet",
                                "--collect",
                                "--unit=" + unit,
                                "--description=" + Literal(appName + " reminder"),
                                "--on-calendar=" + CalendarTime(notification.fireTime),
                                "--timer-property=AccuracySec=1s"};
  // notify-send is started by the service manager and does not inherit this process's environment,
  // so the display and bus are passed along explicitly.
  if (!session.display.empty()) argv.push_back("--setenv=DISPLAY=" + session.display);
  if (!session.dbusAddress.empty())
    argv.push_back("--setenv=DBUS_SESSION_BUS_ADDRESS=" + session.dbusAddress);
  // The first "--" ends the options of systemd-run, the second those of notify-send, so that a
  // title starting with "-" is still read as text.
  argv.insert(argv.end(),
              {"--", "notify-send", "--app-name=" + Literal(appName),
               "--category=" + Literal(channel.id), "--urgency=" + Urgency(channel.importance)});
  if (!iconFile.empty()) argv.push_back("--icon=" + Literal(iconFile));
  argv.insert(argv.end(), {"--", Literal(notification.title), Literal(notification.text)});
  return argv;
}

std::vector<std::string> Status(const std::string& unit) {
  return {"systemctl", "--user", "is-active", unit + ".timer"};
}

std::vector<std::string> Stop(const std::string& unit) {
  return {"systemctl", "--user", "stop", unit + ".timer"};
}

// The pattern holds only the prefix, not the stamp, so it also matches timers left by runs with
// another stamp.
std::vector<std::string> StopAll(const std::string& prefix) {
  return {"systemctl", "--user", "stop", prefix + "*.timer"};
}

}  // namespace timer_commands

UserTimerReminders::UserTimerReminders(std::unique_ptr<plat::ProcessRunner> runner,
                                       UserSession session, Config config)
    : runner_(std::move(runner)), session_(std::move(session)), config_(std::move(config)) {}

bool UserTimerReminders::Available() {
  // Tested on first use; a negative answer is remembered too, so a manager that starts later is
  // not noticed by this object.
  if (!available_) available_ = UserTimersAvailable(session_);
  return *available_;
}

bool UserTimerReminders::RegisterChannel(const NotificationChannel& channel) {
  if (!Available()) return false;
  // The channel becomes the category of every notification sent on it.
  channels_[channel.id] = channel;
  return true;
}

bool UserTimerReminders::CancelAllNotifications() {
  if (!Available()) return false;
  // Stopping no timer at all is not a failure; only a manager that cannot be reached is.
  return runner_->Run(timer_commands::StopAll(config_.unitPrefix)).started;
}

std::optional<int> UserTimerReminders::SendNotification(const Notification& notification,
                                                        const std::string& channelId) {
  auto channel = channels_.find(channelId);
  if (!Available() || channel == channels_.end()) return std::nullopt;
  // The id is used up even when the command fails, so a unit name is not tried twice in one run.
  int id = nextId_++;
  std::string icon;
  if (auto it = config_.iconFiles.find(notification.largeIcon); it != config_.iconFiles.end())
    icon = it->second;
  auto result = runner_->Run(timer_commands::Schedule(UnitName(id), notification, channel->second,
                                                      config_.appName, icon, session_));
  if (!result.started || result.exitCode != 0) return std::nullopt;
  return id;
}

std::string UserTimerReminders::CheckScheduledStatus(int id) {
  if (id <= 0 || id >= nextId_) return "unknown";
  auto result = runner_->Run(timer_commands::Status(UnitName(id)));
  if (!result.started) return "unknown";
  std::string state = Trimmed(result.output);
  // The exit code is not looked at: the printed word decides, and one such as "inactive" is
  // returned as it is.
  return state == "active" ? kScheduled : (state.empty() ? "unknown" : state);
}

void UserTimerReminders::CancelScheduledNotification(int id) {
  if (id <= 0 || id >= nextId_) return;
  runner_->Run(timer_commands::Stop(UnitName(id)));
}

// With prefix "spades-reminder-", stamp "42" and id 3 the name is "spades-reminder-42-3"; without
// a stamp it is "spades-reminder-3".
std::string UserTimerReminders::UnitName(int id) const {
  return config_.unitPrefix + config_.stamp + (config_.stamp.empty() ? "" : "-") +
         std::to_string(id);
}

}  // namespace services
