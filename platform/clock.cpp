/*
 * Turns calendar dates into day counts and back, so that time can be added with integer
 * arithmetic, and picks the source of the current time. AddSeconds flattens a date and time to
 * seconds since 1970, adds, and splits the sum again. ParseLocalDateTime sends its fields through
 * that same round trip to reject impossible dates and obtain the weekday.
 */
#include "platform/clock.h"

#include <charconv>
#include <cmath>
#include <ctime>

namespace plat {

namespace {

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm), free of the time zone.
long long DaysFromCivil(int y, int m, int d) {
  // Years run from March, putting the leap day last; January and February belong to the year
  // before.
  y -= m <= 2;
  long long era = (y >= 0 ? y : y - 399) / 400;
  long long yoe = y - era * 400;
  long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  long long doe = z - era * 146097;
  // The corrections remove leap days: the era's last day, 146096, gives 145999 / 365 = 399, not
  // 400.
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& out) {
  if (at + digits > text.size()) return false;
  // Digits are checked first because from_chars would accept a minus sign or stop early at a stray
  // character.
  for (std::size_t i = at; i < at + digits; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  std::from_chars(text.data() + at, text.data() + at + digits, out);
  return true;
}

}  // namespace

LocalDateTime AddSeconds(const LocalDateTime& t, double seconds) {
  long long whole = static_cast<long long>(std::floor(seconds));
  long long total = DaysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600LL +
                    t.minute * 60LL + t.second + whole;
  // Rounds down before 1970 too: a total of -1 gives day -1 and rest 86399, which is 23:59:59.
  long long days = total >= 0 ? total / 86400 : (total - 86399) / 86400;
  long long rest = total - days * 86400;
  LocalDateTime out;
  CivilFromDays(days, out.year, out.month, out.day);
  out.hour = static_cast<int>(rest / 3600);
  out.minute = static_cast<int>(rest / 60 % 60);
  out.second = static_cast<int>(rest % 60);
  // 1970-01-01 was a Thursday.
  out.weekday = static_cast<int>(((days % 7) + 7 + 4) % 7);
  return out;
}

bool ParseLocalDateTime(std::string_view text, LocalDateTime& out) {
  if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':')
    return false;
  LocalDateTime t;
  if (!ReadNumber(text, 0, 4, t.year) || !ReadNumber(text, 5, 2, t.month) ||
      !ReadNumber(text, 8, 2, t.day) || !ReadNumber(text, 11, 2, t.hour) ||
      !ReadNumber(text, 14, 2, t.minute))
    return false;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59) return false;
  // A day past the end of its month comes back as another date.
  LocalDateTime check = AddSeconds(t, 0);
  // 30 February comes back as 1 or 2 March, so the day differs.
  if (check.day != t.day || check.month != t.month) return false;
  out = check;
  return true;
}

LocalDateTime DeviceClock::Now() const {
  if (hasFixed_) return fixed_;
  // Counted from the unchanged start on each call, so rounding does not build up.
  if (elapsed_) return AddSeconds(start_, elapsed_());
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
          local.tm_min,         local.tm_sec,     local.tm_wday};
}

const char* AppVersion() {
  return SPADES_VERSION;
}

}  // namespace plat
