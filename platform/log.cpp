/*
 * Sends each line to standard error or a replacement sink, and keeps a bounded history for
 * Contains to search.
 */
#include "platform/log.h"

#include <cstdio>

namespace plat {

namespace {
constexpr std::size_t kKeptLines = 200;
}

void Log::Write(LogLevel level, std::string_view line) {
  std::string text = (level == LogLevel::Error ? "error: " : "") + std::string(line);
  if (!sinkSet_) {
    std::fprintf(stderr, "%s\n", text.c_str());
  } else if (sink_) {
    // The sink gets the bare line; only standard error and the history carry the prefix.
    sink_(level, line);
  }
  if (lines_.size() == kKeptLines) lines_.erase(lines_.begin());
  lines_.push_back(std::move(text));
}

void Log::SetSink(std::function<void(LogLevel, std::string_view)> sink) {
  sinkSet_ = true;
  sink_ = std::move(sink);
}

bool Log::Contains(std::string_view text) const {
  for (auto& l : lines_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace plat
