#pragma once

#include <functional>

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

// Reads the device's local date and time; tests fix it.
class DeviceClock {
 public:
  LocalDateTime Now() const;
  void Fix(LocalDateTime t) {
    fixed_ = t;
    hasFixed_ = true;
  }
  void Unfix() { hasFixed_ = false; }

 private:
  bool hasFixed_ = false;
  LocalDateTime fixed_;
};

// The application's version string, as set in the build.
const char* AppVersion();

}  // namespace plat
