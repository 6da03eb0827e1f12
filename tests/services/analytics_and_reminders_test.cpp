/*
 * Checks two managers that do their work when the "Game" scene loads: one starts the social and
 * analytics services, the other plans reminder notifications. Both use the services held by
 * Services(engine), so each table installs scripted ones there before loading the scene. On iOS
 * the analytics wait for the tracking answer, which arrives through the frame loop; on the other
 * platforms tested they start during the load. The reminders are worked out from the engine's
 * clock, which the tests fix at a chosen time, and each start replaces what the one before it
 * scheduled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "services/analytic_manager.h"
#include "services/notification_manager.h"
#include "services/reminders.h"
#include "services/scripted_services.h"
#include "services/service_set.h"

namespace {

using services::TrackingAuthorization;

// Takes the platform up front because the manager chooses its path while the constructor loads the
// scene. The raw pointers stay usable because the engine's service set keeps the services alive.
struct AnalyticsTable {
  plat::Engine engine;
  services::ScriptedAnalytics* analytics = nullptr;
  services::ScriptedSocial* social = nullptr;

  explicit AnalyticsTable(services::TargetPlatform platform) {
    engine.Log().SetSink({});
    auto& set = services::Services(engine);
    set.platform = platform;
    auto a = std::make_unique<services::ScriptedAnalytics>(engine);
    analytics = a.get();
    set.analytics = std::move(a);
    auto s = std::make_unique<services::ScriptedSocial>();
    social = s.get();
    set.social = std::move(s);
    engine.RegisterScene("Game",
                         [](plat::Scene& scene) { scene.AddManager<services::AnalyticManager>(); });
    // An empty scene to move to, so that a test can take the manager away.
    engine.RegisterScene("Lobby", [](plat::Scene&) {});
    engine.LoadScene("Game");
  }
};

TEST(Analytics, OnIOSEachOfTheFourAnswersStartsTheAnalyticsOnce) {
  for (auto answer : {TrackingAuthorization::NotDetermined, TrackingAuthorization::Restricted,
                      TrackingAuthorization::Denied, TrackingAuthorization::Authorized}) {
    SCOPED_TRACE(static_cast<int>(answer));
    AnalyticsTable t(services::TargetPlatform::IOS);
    EXPECT_EQ(t.analytics->trackingRequests, 1);
    EXPECT_EQ(t.social->starts, 1);
    t.engine.Advance(1);
    EXPECT_EQ(t.analytics->analyticsStarts, 0) << "the analytics wait for the answer";
    t.analytics->Answer(answer);
    t.engine.Advance(1);
    EXPECT_EQ(t.analytics->analyticsStarts, 1);
  }
}

TEST(Analytics, ElsewhereTheyStartAtOnceWithoutTheTrackingQuestion) {
  for (auto platform : {services::TargetPlatform::Desktop, services::TargetPlatform::Android}) {
    AnalyticsTable t(platform);
    EXPECT_EQ(t.analytics->analyticsStarts, 1);
    EXPECT_EQ(t.analytics->trackingRequests, 0);
    EXPECT_EQ(t.social->starts, 1);
  }
}

TEST(Analytics, AnAnswerArrivingAfterTheSceneWentIsDropped) {
  AnalyticsTable t(services::TargetPlatform::IOS);
  t.analytics->Answer(TrackingAuthorization::Authorized);
  // The answer has been given but no frame has run yet, so the scene goes before it can be
  // delivered. It must then not reach the removed manager.
  t.engine.LoadScene("Lobby");
  t.engine.Advance(1);
  EXPECT_EQ(t.analytics->analyticsStarts, 0);
}

TEST(Reminders, AddingHoursCrossesDaysMonthsYearsAndLeapDays) {
  struct Case {
    plat::LocalDateTime from;
    int hours;
    plat::LocalDateTime to;
  };
  // The last field is the weekday, with Sunday as 0. In the first row 7 + 22 = 29 hours, which is
  // 5 o'clock on the next day, and Thursday 4 becomes 5. 2028 is a leap year, so 24 hours from 28
  // February give the 29th, while in 2027 they give 1 March.
  const Case cases[] = {
      {{2026, 12, 24, 7, 3, 50, 4}, 22, {2026, 12, 25, 5, 3, 50, 5}},
      {{2026, 12, 24, 7, 3, 50, 4}, 46, {2026, 12, 26, 5, 3, 50, 6}},
      {{2026, 12, 31, 23, 0, 0, 4}, 1, {2027, 1, 1, 0, 0, 0, 5}},
      {{2028, 2, 28, 10, 30, 0, 1}, 24, {2028, 2, 29, 10, 30, 0, 2}},
      {{2027, 2, 28, 10, 30, 0, 0}, 24, {2027, 3, 1, 10, 30, 0, 1}},
  };
  for (const Case& c : cases) {
    plat::LocalDateTime r = services::AddHours(c.from, c.hours);
    EXPECT_EQ(std::vector<int>({r.year, r.month, r.day, r.hour, r.minute, r.second, r.weekday}),
              std::vector<int>({c.to.year, c.to.month, c.to.day, c.to.hour, c.to.minute,
                                c.to.second, c.to.weekday}));
  }
}

struct ReminderTable {
  plat::Engine engine;
  services::ScriptedNotificationService* service = nullptr;

  ReminderTable() {
    engine.Log().SetSink({});
    auto s = std::make_unique<services::ScriptedNotificationService>();
    service = s.get();
    services::Services(engine).notifications = std::move(s);
    engine.RegisterScene(
        "Game", [](plat::Scene& scene) { scene.AddManager<services::NotificationManager>(); });
  }
  void StartAt(plat::LocalDateTime now) {
    // The clock is fixed first because the manager reads the time as the scene loads. Calling this
    // again acts as a later start with the same service.
    engine.Clock().Fix(now);
    engine.LoadScene("Game");
  }
  int Count(const std::string& line) {
    auto& lines = engine.Log().Lines();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};

std::string Stamp(const plat::LocalDateTime& t) {
  char s[32];
  std::snprintf(s, sizeof s, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                t.minute, t.second);
  return s;
}

TEST(Reminders, AStartRegistersTheChannelCancelsAllAndSchedulesTheTwoReminders) {
  ReminderTable t;
  t.StartAt({2026, 12, 24, 7, 3, 50, 4});
  ASSERT_TRUE(t.service->channels.contains("channel_id"));
  const auto& channel = t.service->channels.at("channel_id");
  EXPECT_EQ(channel.name, "Notification Channel");
  EXPECT_EQ(channel.description, "Retention Notifications");
  EXPECT_EQ(channel.importance, 3);
  EXPECT_EQ(t.service->cancelAllCount, 1);
  ASSERT_EQ(t.service->scheduled.size(), 2u);
  const auto& day = t.service->scheduled[0];
  const auto& twoDays = t.service->scheduled[1];
  EXPECT_EQ(day.channelId, "channel_id");
  EXPECT_EQ(day.notification.title, "\U0001F3C6 Time to Play Spades! \U0001F3C6");
  EXPECT_EQ(day.notification.text, "\U0001F3B2 It is time to Play Spades And Relax! \U0001F3B2");
  EXPECT_EQ(day.notification.smallIcon, "icon_small");
  EXPECT_EQ(day.notification.largeIcon, "icon_big");
  // This is 22 hours after the start and the second reminder is 46 hours after it, two hours short
  // of one and two whole days.
  EXPECT_EQ(Stamp(day.notification.fireTime), "2026-12-25 05:03:50");
  EXPECT_EQ(twoDays.notification.title, "\U0001F440 Where have you been? \U0001F440");
  EXPECT_EQ(twoDays.notification.text,
            "\U0001F947 Time to Continue Entertainment with Spades! \U0001F947");
  EXPECT_EQ(Stamp(twoDays.notification.fireTime), "2026-12-26 05:03:50");
}

TEST(Reminders, TwoStartsWithinADayLeaveExactlyTheTwoOfTheSecondWhateverTheStatusCheckSays) {
  for (std::optional<std::string> status :
       {std::optional<std::string>{}, std::optional<std::string>{"pending"},
        std::optional<std::string>{"unknown"}}) {
    SCOPED_TRACE(status.value_or("true status"));
    ReminderTable t;
    t.service->reportedStatus = status;
    t.StartAt({2026, 12, 24, 7, 0, 0, 4});
    EXPECT_EQ(t.service->scheduled.size(), 2u);
    // Without the cancelling, the second start would leave four. Its times count from 19:30: 22
    // hours on is 17:30 the next day, and 46 hours on is 17:30 the day after.
    t.StartAt({2026, 12, 24, 19, 30, 0, 4});
    ASSERT_EQ(t.service->scheduled.size(), 2u);
    EXPECT_EQ(Stamp(t.service->scheduled[0].notification.fireTime), "2026-12-25 17:30:00");
    EXPECT_EQ(Stamp(t.service->scheduled[1].notification.fireTime), "2026-12-26 17:30:00");
  }
}

TEST(Reminders, WithoutASchedulerTheGameSaysSoOnceAndGoesOn) {
  ReminderTable t;
  t.service->available = false;
  t.StartAt({2026, 12, 24, 7, 0, 0, 4});
  t.StartAt({2026, 12, 24, 8, 0, 0, 4});
  // Two starts but one line, so the message is held back across scene loads and not just within
  // one.
  EXPECT_EQ(t.Count(services::NotificationManager::kUnavailable), 1);
  EXPECT_EQ(t.engine.Log().Lines().size(), 1u) << "no other line, no error";
  EXPECT_TRUE(t.service->scheduled.empty());
}

}  // namespace
