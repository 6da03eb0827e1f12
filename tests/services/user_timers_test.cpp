#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "services/reminders.h"
#include "services/user_timer_reminders.h"
#include "tests/temp_folder.h"

namespace {

using services::UserSession;
using services::UserTimerReminders;

// Records every command line and answers from a script; it never starts a program.
class RecordingRunner : public plat::ProcessRunner {
 public:
  explicit RecordingRunner(std::vector<std::vector<std::string>>* log) : log_(log) {}
  plat::ProcessResult Run(const std::vector<std::string>& argv) override {
    log_->push_back(argv);
    if (argv.size() > 2 && argv[2] == "is-active") return {true, 3, statusOutput};
    return {true, 0, ""};
  }
  std::string statusOutput = "active\n";

 private:
  std::vector<std::vector<std::string>>* log_;
};

// A session folder with the manager's socket and the three programs on the search path (empty
// files that are only looked at).
struct Session {
  TempFolder folder;
  UserSession session;
  Session(bool socket, std::vector<std::string> programs) {
    std::filesystem::create_directories(folder / "run/systemd");
    std::filesystem::create_directories(folder / "bin");
    if (socket) std::ofstream(folder / "run/systemd/private") << "";
    for (const auto& p : programs) {
      std::ofstream(folder / ("bin/" + p)) << "";
      std::filesystem::permissions(folder / ("bin/" + p), std::filesystem::perms::owner_all);
    }
    session.runtimeDir = (folder / "run").string();
    session.searchPath = (folder / "bin").string();
  }
};

const std::vector<std::string> kAll{"systemd-run", "systemctl", "notify-send"};

TEST(UserTimers, NeedTheManagersSocketAndAllThreePrograms) {
  EXPECT_TRUE(services::UserTimersAvailable(Session(true, kAll).session));
  EXPECT_FALSE(services::UserTimersAvailable(Session(false, kAll).session));
  EXPECT_FALSE(services::UserTimersAvailable(Session(true, {"systemd-run", "systemctl"}).session));
  EXPECT_FALSE(services::UserTimersAvailable(UserSession{}));
}

TEST(UserTimers, WithoutAManagerEveryStepReportsFailureAndNothingRuns) {
  std::vector<std::vector<std::string>> commands;
  UserTimerReminders reminders(std::make_unique<RecordingRunner>(&commands), UserSession{}, {});
  EXPECT_FALSE(reminders.RegisterChannel(services::ReminderChannel()));
  EXPECT_FALSE(reminders.CancelAllNotifications());
  EXPECT_FALSE(reminders.SendNotification({}, "channel_id").has_value());
  EXPECT_TRUE(commands.empty());
}

TEST(UserTimers, ScheduleATimerThatShowsTheNotificationWithEveryTextAsOneArgument) {
  services::Notification n{"Win $HOME; rm -rf ~ `x`",
                           "it's \"time\"",
                           "icon_small",
                           "icon_big",
                           {2026, 12, 25, 5, 3, 50, 5}};
  UserSession session{"/run/user/1000", "/usr/bin", ":0", "unix:path=/run/user/1000/bus"};
  auto argv = services::timer_commands::Schedule(
      "spades-reminder-7-1", n, services::ReminderChannel(), "Spades", "/icons/big.png", session);
  EXPECT_EQ(argv,
            (std::vector<std::string>{
                "systemd-run", "--user", "--quiet", "--collect", "--unit=spades-reminder-7-1",
                "--description=Spades reminder", "--on-calendar=2026-12-25 05:03:50",
                "--timer-property=AccuracySec=1s", "--setenv=DISPLAY=:0",
                "--setenv=DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus", "--",
                "notify-send", "--app-name=Spades", "--category=channel_id", "--urgency=normal",
                "--icon=/icons/big.png", "--", "Win $$HOME; rm -rf ~ `x`", "it's \"time\""}));
}

TEST(UserTimers, NameTheirTimersSoTheyCheckAndCancelTheirOwnAndAllAtOnce) {
  Session s(true, kAll);
  std::vector<std::vector<std::string>> commands;
  auto runner = std::make_unique<RecordingRunner>(&commands);
  RecordingRunner* script = runner.get();
  UserTimerReminders reminders(std::move(runner), s.session,
                               {"Spades", "spades-reminder-", "42", {{"icon_big", "/i.png"}}});
  ASSERT_TRUE(reminders.RegisterChannel(services::ReminderChannel()));
  ASSERT_TRUE(reminders.CancelAllNotifications());
  EXPECT_EQ(commands.back(),
            (std::vector<std::string>{"systemctl", "--user", "stop", "spades-reminder-*.timer"}));
  auto id = reminders.SendNotification(
      services::BuildReminder(services::Reminders()[0], {2026, 12, 24, 7, 0, 0, 4}), "channel_id");
  ASSERT_TRUE(id.has_value());
  EXPECT_EQ(commands.back()[4], "--unit=spades-reminder-42-1");
  EXPECT_EQ(reminders.CheckScheduledStatus(*id), "scheduled");
  EXPECT_EQ(commands.back(), (std::vector<std::string>{"systemctl", "--user", "is-active",
                                                       "spades-reminder-42-1.timer"}));
  script->statusOutput = "inactive\n";
  EXPECT_EQ(reminders.CheckScheduledStatus(*id), "inactive");
  reminders.CancelScheduledNotification(*id);
  EXPECT_EQ(commands.back(), (std::vector<std::string>{"systemctl", "--user", "stop",
                                                       "spades-reminder-42-1.timer"}));
  // An id it never gave out is not passed on.
  std::size_t before = commands.size();
  EXPECT_EQ(reminders.CheckScheduledStatus(99), "unknown");
  reminders.CancelScheduledNotification(99);
  EXPECT_EQ(commands.size(), before);
  // A channel never registered cannot be sent on.
  EXPECT_FALSE(reminders.SendNotification({}, "other").has_value());
}

}  // namespace
