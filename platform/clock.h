#pragma once

#include <functional>
#include <string_view>

namespace plat {

// A local date and time of the device.
struct LocalDateTime {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int weekday = 0;  // 0 Sunday .. 6 Saturday
};

// A date and time moved on by whole seconds of a duration (fractions are dropped), across
// days, months and years; the weekday follows.
LocalDateTime AddSeconds(const LocalDateTime& t, double seconds);

// Reads "YYYY-MM-DDTHH:MM" into a date and time at second 0. Returns false, leaving the output
// alone, for any other text or a date that does not exist.
bool ParseLocalDateTime(std::string_view text, LocalDateTime& out);

// Reads the device's local date and time; tests fix it.
class DeviceClock {
 public:
  LocalDateTime Now() const;
  void Fix(LocalDateTime t) {
    fixed_ = t;
    hasFixed_ = true;
  }
  void Unfix() { hasFixed_ = false; }
  // Starts the clock at a date and time and moves it on with a source of elapsed seconds (the
  // engine's frame clock), so a run in virtual time crosses midnights. A fixed time comes first.
  void Follow(LocalDateTime start, std::function<double()> elapsed) {
    start_ = start;
    elapsed_ = std::move(elapsed);
  }

 private:
  bool hasFixed_ = false;
  LocalDateTime fixed_;
  LocalDateTime start_;
  std::function<double()> elapsed_;
};

// The application's version string, as set in the build.
const char* AppVersion();

}  // namespace plat
