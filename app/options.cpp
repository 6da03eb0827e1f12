/*
 * Turns the command line into an `Options` value or one error text, and tests the paths it names.
 * `ParseOptions` judges the arguments alone and touches no files; `CheckPaths` runs afterwards on
 * its result and tries the file system. The checks that return a string use the empty one for
 * success. `IsValue`, `CheckWritable` and `UsageText` also serve the headless runner, which parses
 * its own options, so a change to them reaches both ways of starting.
 */
#include "app/options.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>

namespace app {

namespace {

// Splits at the first x and needs both halves used up to their last character: "1280x720" gives
// 1280 and 720, while "1280x720x2" and "x720" fail. Each side must be from 1 to 16384. On failure
// `w` and `h` may already have been changed.
bool ParseSize(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [p1, e1] = std::from_chars(begin, begin + x, w);
  auto [p2, e2] = std::from_chars(begin + x + 1, end, h);
  return e1 == std::errc() && e2 == std::errc() && p1 == begin + x && p2 == end && w > 0 && h > 0 &&
         w <= 16384 && h <= 16384;
}

// Plain decimal seconds: no hexadecimal, no spaces, no signs of infinity.
bool ParseSeconds(const std::string& text, double& seconds) {
  const char* end = text.data() + text.size();
  // The fixed format knows no exponent, so "1e3" stops at the e and fails the `p == end` test
  // below.
  auto [p, e] = std::from_chars(text.data(), end, seconds, std::chars_format::fixed);
  // `from_chars` also reads words such as "inf" and "nan", which `isfinite` turns away. The range
  // runs from zero to one day, both ends included.
  return e == std::errc() && p == end && std::isfinite(seconds) && seconds >= 0 && seconds <= 86400;
}

bool ParseSeed(const std::string& text, std::uint64_t& seed) {
  // An unsigned target takes no minus sign, and a number too big for 64 bits comes back as an
  // error instead of wrapping round.
  auto [p, e] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return e == std::errc() && p == text.data() + text.size();
}

}  // namespace

const char* UsageText() {
  return "usage: spades [options]            play in a window\n"
         "       spades --screenshot FILE ... draw one frame into a PNG\n"
         "       spades --headless ...        play without a window\n"
         "\n"
         "  --data-dir DIR          folder of the saved settings and statistics\n"
         "  --seed N                seed of the random source (default: drawn at start)\n"
         "  --size WxH              window or screenshot size in pixels\n"
         "  --assets DIR            folder of the drawn art\n"
         "  --screenshot FILE       write the frame at --at SECONDS of play as PNG\n"
         "  --at SECONDS            moment of the screenshot\n"
         "  --autoplay              the program plays seat A, in a window or before a screenshot\n"
         "  --autoplay-stop N|win|lose  stop self-play at that round end\n"
         "  --press PATH@SECONDS    press a button before the screenshot\n"
         "  --show advert|rating    put up a house advert or the rating dialog for the screenshot\n"
         "  --effect bubbles|spadesBroken@SECONDS  start every seat's reaction or the\n"
         "                          spades-broken effect before the screenshot\n"
         "  --frame-stats FILE      in a window: one line of costs per drawn frame\n"
         "  --help                  print this text\n"
         "\n"
         "headless:\n"
         "  --rounds N | --games N  how much to play\n"
         "  --mode team|solo  --length 0|1  --turn-path clock|anticlock\n"
         "  --difficulty relax|competative\n"
         "  --events FILE           one JSON object per line for each event of play\n"
         "  --ads house|none        the house adverts, or no advert network (default none)\n"
         "  --start-time YYYY-MM-DDTHH:MM  the device's local time at the start\n"
         "  --claim                 claim every ready goal and badge at each round end\n"
         "  --no-skip               run every frame\n";
}

// A text that starts with two dashes counts as the next option, so "--seed --autoplay" reports a
// missing value and does not swallow the second option. A single dash passes here and is left to
// the value's own check. `at` may lie past the end.
bool IsValue(const std::vector<std::string>& args, std::size_t at) {
  return at < args.size() && !args[at].empty() && args[at].rfind("--", 0) != 0;
}

// Returns "" when the file can be written, otherwise the reason. It tries a real open and leaves
// the disk as it was.
std::string CheckWritable(const std::string& file) {
  std::error_code ec;
  // Must be asked before the open below, which creates a missing file.
  bool existed = std::filesystem::exists(file, ec);
  if (existed && std::filesystem::is_directory(file, ec)) return "it is a folder";
  // There is no O_TRUNC, so the contents of an existing file survive the test.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return std::strerror(errno);
  // A write of nothing fails on a device that takes nothing, such as a full one.
  bool writes = ::write(fd, "", 0) == 0;
  // Saved at once, because the close and the removal below may overwrite `errno`.
  int error = errno;
  ::close(fd);
  if (!existed) std::filesystem::remove(file, ec);
  return writes ? "" : std::strerror(error);
}

// Stops at the first bad argument and returns no options with its message. When an option is
// repeated the last value wins, except that presses and effects add up.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  Options o;
  bool atGiven = false;
  for (const std::string& a : args) {
    // Searched before anything else is judged, so help appears even beside a faulty option, and it
    // wins over --headless.
    if (a == "--help") {
      o.help = true;
      return {o, ""};
    }
  }
  for (const std::string& a : args) {
    // The headless runner reads its own options.
    if (a == "--headless") {
      o.headless = true;
      return {o, ""};
    }
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    // Takes the next argument and moves `i` onto it, so the loop's own step lands on the following
    // option. Without a value `i` stays put.
    auto value = [&](std::string& out) {
      if (!IsValue(args, i + 1)) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (name == "--autoplay") {
      o.autoplay = true;
      continue;
    }
    // Every option that takes a value must be in this list as well as in the chain below; one
    // missing here is reported as unknown.
    if (name == "--data-dir" || name == "--screenshot" || name == "--assets" || name == "--at" ||
        name == "--size" || name == "--seed" || name == "--press" || name == "--autoplay-stop" ||
        name == "--effect" || name == "--show" || name == "--frame-stats") {
      if (!value(v)) return {std::nullopt, "option " + name + " needs a value"};
    } else {
      return {std::nullopt, "unknown option " + name};
    }
    if (name == "--data-dir") {
      o.dataDir = v;
    } else if (name == "--frame-stats") {
      o.frameStats = v;
    } else if (name == "--screenshot") {
      o.screenshot = v;
    } else if (name == "--assets") {
      o.assets = v;
    } else if (name == "--at") {
      if (!ParseSeconds(v, o.at))
        return {std::nullopt, "option --at needs a number of seconds, not \"" + v + "\""};
      // Noted separately, since `o.at` alone cannot tell a given moment from its default.
      atGiven = true;
    } else if (name == "--size") {
      if (!ParseSize(v, o.width, o.height))
        return {std::nullopt, "option --size needs WIDTHxHEIGHT, not \"" + v + "\""};
    } else if (name == "--seed") {
      if (!ParseSeed(v, o.seed))
        return {std::nullopt, "option --seed needs a whole number, not \"" + v + "\""};
      o.seedGiven = true;
    } else if (name == "--autoplay-stop") {
      long rounds = 0;
      auto [p, e] = std::from_chars(v.data(), v.data() + v.size(), rounds);
      // "3" is a count; "0" and "3x" are not. Self-play later runs `std::stol` on whatever is
      // neither win nor lose, and relies on this test for a number that fits a long.
      bool count = e == std::errc() && p == v.data() + v.size() && rounds > 0;
      if (!count && v != "win" && v != "lose")
        return {std::nullopt,
                "option --autoplay-stop needs a number of rounds, win or lose, not \"" + v + "\""};
      // Asking for a stop switches self-play on, so --autoplay need not be given too.
      o.autoplay = true;
      o.autoplayStop = v;
    } else if (name == "--show") {
      if (v != "advert" && v != "rating")
        return {std::nullopt, "option --show needs advert or rating, not \"" + v + "\""};
      o.show = v;
    } else if (name == "--press") {
      auto sep = v.rfind('@');
      TimedPress press;
      if (sep == std::string::npos || sep == 0 || !ParseSeconds(v.substr(sep + 1), press.at))
        return {std::nullopt, "option --press needs PATH@SECONDS, not \"" + v + "\""};
      press.path = v.substr(0, sep);
      o.presses.push_back(press);
    } else if (name == "--effect") {
      // No test for an empty name is needed here, as it matches neither effect.
      auto sep = v.rfind('@');
      TimedPress effect;
      if (sep == std::string::npos || !ParseSeconds(v.substr(sep + 1), effect.at) ||
          (v.substr(0, sep) != "bubbles" && v.substr(0, sep) != "spadesBroken"))
        return {std::nullopt,
                "option --effect needs bubbles@SECONDS or spadesBroken@SECONDS, not \"" + v + "\""};
      effect.path = v.substr(0, sep);
      o.effects.push_back(effect);
    }
  }
  // Combinations are judged after the loop, so the order of the options on the command line does
  // not matter.
  if (o.screenshot.empty() && !o.effects.empty())
    return {std::nullopt, "option --effect needs --screenshot"};
  if (o.screenshot.empty() && !o.presses.empty())
    return {std::nullopt, "option --press needs --screenshot"};
  if (o.screenshot.empty() && !o.show.empty())
    return {std::nullopt, "option --show needs --screenshot"};
  if (!o.screenshot.empty() && !o.frameStats.empty())
    return {std::nullopt, "option --frame-stats needs a window, not --screenshot"};
  if (atGiven && o.screenshot.empty()) return {std::nullopt, "option --at needs --screenshot"};
  return {o, ""};
}

std::string CheckPaths(const Options& o) {
  if (!o.screenshot.empty()) {
    if (auto why = CheckWritable(o.screenshot); !why.empty())
      return "option --screenshot cannot write " + o.screenshot + ": " + why;
  }
  // With an error code `is_directory` returns false and does not throw, so a folder that is
  // missing or cannot be examined gets the same message.
  std::error_code ec;
  if (!o.assets.empty() && !std::filesystem::is_directory(o.assets, ec))
    return "option --assets names no folder: " + o.assets;
  return "";
}

}  // namespace app
