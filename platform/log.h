#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

enum class LogLevel { Info, Error };

// The information and error log. Lines go to the sink (standard error by default) and the most
// recent ones are kept for the screen and for tests.
class Log {
 public:
  void Info(std::string_view line) { Write(LogLevel::Info, line); }
  void Error(std::string_view line) { Write(LogLevel::Error, line); }
  void Write(LogLevel level, std::string_view line);
  // Replaces the sink; an empty function silences the log.
  void SetSink(std::function<void(LogLevel, std::string_view)> sink);
  const std::vector<std::string>& Lines() const { return lines_; }
  // Whether some kept line contains the text.
  bool Contains(std::string_view text) const;

 private:
  bool sinkSet_ = false;
  std::function<void(LogLevel, std::string_view)> sink_;
  std::vector<std::string> lines_;
};

}  // namespace plat
