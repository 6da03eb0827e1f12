#include "app/options.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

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

bool ParseSeconds(const std::string& text, double& seconds) {
  std::size_t used = 0;
  try {
    seconds = std::stod(text, &used);
  } catch (...) {
    return false;
  }
  return used == text.size() && std::isfinite(seconds) && seconds >= 0 && seconds <= 86400;
}

bool ParseSeed(const std::string& text, std::uint64_t& seed) {
  auto [p, e] = std::from_chars(text.data(), text.data() + text.size(), seed);
  return e == std::errc() && p == text.data() + text.size();
}

}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  Options o;
  bool atGiven = false;
  for (const std::string& a : args) {
    // The headless runner reads its own options.
    if (a == "--headless") {
      o.headless = true;
      return {o, ""};
    }
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (name == "--autoplay") {
      o.autoplay = true;
      continue;
    }
    if (name == "--data-dir" || name == "--screenshot" || name == "--assets" || name == "--at" ||
        name == "--size" || name == "--seed" || name == "--press" || name == "--autoplay-stop" ||
        name == "--scene" || name == "--resize" || name == "--show") {
      if (!value(v)) return {std::nullopt, "option " + name + " needs a value"};
    } else {
      return {std::nullopt, "unknown option " + name};
    }
    if (name == "--data-dir") {
      o.dataDir = v;
    } else if (name == "--screenshot") {
      o.screenshot = v;
    } else if (name == "--assets") {
      o.assets = v;
    } else if (name == "--at") {
      if (!ParseSeconds(v, o.at))
        return {std::nullopt, "option --at needs a number of seconds, not \"" + v + "\""};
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
      bool count = e == std::errc() && p == v.data() + v.size() && rounds > 0;
      if (!count && v != "win" && v != "lose")
        return {std::nullopt,
                "option --autoplay-stop needs a number of rounds, win or lose, not \"" + v + "\""};
      o.autoplay = true;
      o.autoplayStop = v;
    } else if (name == "--resize") {
      auto sep = v.rfind('@');
      if (sep == std::string::npos || !ParseSize(v.substr(0, sep), o.resizeWidth, o.resizeHeight) ||
          !ParseSeconds(v.substr(sep + 1), o.resizeAt))
        return {std::nullopt, "option --resize needs WIDTHxHEIGHT@SECONDS, not \"" + v + "\""};
    } else if (name == "--scene") {
      if (v != "Launch" && v != "Game" && v != "Lobby")
        return {std::nullopt, "option --scene needs Launch, Game or Lobby, not \"" + v + "\""};
      o.scene = v;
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
    }
  }
  if (o.screenshot.empty() && (o.autoplay || !o.presses.empty()))
    return {std::nullopt, "options --autoplay and --press need --screenshot"};
  if (o.screenshot.empty() && !o.show.empty())
    return {std::nullopt, "option --show needs --screenshot"};
  if (atGiven && o.screenshot.empty()) return {std::nullopt, "option --at needs --screenshot"};
  if (o.resizeWidth > 0 && o.screenshot.empty())
    return {std::nullopt, "option --resize needs --screenshot"};
  return {o, ""};
}

}  // namespace app
