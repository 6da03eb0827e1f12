/*
 * Checks the device clock's date arithmetic, its parsing of a start time, and its choice between a
 * fixed time and one that follows an elapsed count. Results are compared as one line of text, so a
 * single check covers date, time and weekday.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"

namespace {

// The weekday is not set here, so the weekdays expected below have to be worked out from the date.
plat::LocalDateTime At(int y, int mo, int d, int h, int mi, int s = 0) {
  plat::LocalDateTime t;
  t.year = y, t.month = mo, t.day = d, t.hour = h, t.minute = mi, t.second = s;
  return t;
}

std::string Text(const plat::LocalDateTime& t) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d w%d", t.year, t.month, t.day,
                t.hour, t.minute, t.second, t.weekday);
  return buf;
}

TEST(DeviceClockTime, MovesOnAcrossDaysMonthsAndYears) {
  // Fractions of a second are dropped, so 59.9 gives :59, and negative seconds step back over a
  // year's end. Weekday 1 is Monday.
  const struct {
    plat::LocalDateTime from;
    double seconds;
    const char* to;
  } cases[] = {
      {At(2026, 12, 24, 10, 0), 0, "2026-12-24 10:00:00 w4"},
      {At(2026, 12, 24, 10, 0), 59.9, "2026-12-24 10:00:59 w4"},
      {At(2026, 12, 30, 20, 0), 4 * 3600, "2026-12-31 00:00:00 w4"},
      {At(2026, 12, 31, 23, 59, 30), 30, "2027-01-01 00:00:00 w5"},
      {At(2028, 2, 28, 12, 0), 86400, "2028-02-29 12:00:00 w2"},  // a leap day
      {At(2027, 2, 28, 12, 0), 86400, "2027-03-01 12:00:00 w1"},
      {At(2026, 1, 1, 0, 0), -1, "2025-12-31 23:59:59 w3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Text(plat::AddSeconds(c.from, c.seconds)), c.to);
}

TEST(DeviceClockTime, ReadsTheStartTimeOption) {
  plat::LocalDateTime t;
  ASSERT_TRUE(plat::ParseLocalDateTime("2026-12-30T20:00", t));
  EXPECT_EQ(Text(t), "2026-12-30 20:00:00 w3");
  ASSERT_TRUE(plat::ParseLocalDateTime("2028-02-29T23:59", t));
  for (const char* bad :
       {"", "2026-12-30", "2026-12-30 20:00", "2026-13-01T00:00", "2026-02-29T10:00",
        "2026-04-31T10:00", "2026-12-30T24:00", "2026-12-30T20:60", "2026-12-3xT20:00",
        "2026-12-30T20:00:00", "+026-12-30T20:00", "2026-00-10T10:00", "2026-01-00T10:00"}) {
    // Starts from a recognisable year to show that a refused text leaves the caller's value alone.
    plat::LocalDateTime out = At(1999, 1, 1, 0, 0);
    EXPECT_FALSE(plat::ParseLocalDateTime(bad, out)) << bad;
    EXPECT_EQ(out.year, 1999) << bad;
  }
}

TEST(DeviceClockTime, FollowsAnElapsedTimeFromItsStart) {
  plat::DeviceClock clock;
  double elapsed = 0;
  // The callback is asked again at each Now(), so changing elapsed is enough to move the clock:
  // 150.5 seconds after 23:58:00 is 00:00:30.
  clock.Follow(At(2026, 12, 31, 23, 58), [&] { return elapsed; });
  EXPECT_EQ(Text(clock.Now()), "2026-12-31 23:58:00 w4");
  elapsed = 150.5;
  EXPECT_EQ(Text(clock.Now()), "2027-01-01 00:00:30 w5");
  // A fixed time comes first.
  clock.Fix(At(2026, 6, 1, 8, 0));
  EXPECT_EQ(clock.Now().month, 6);
  // Following resumes with elapsed still at 150.5, hence 2027.
  clock.Unfix();
  EXPECT_EQ(clock.Now().year, 2027);
}

}  // namespace
