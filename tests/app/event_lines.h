#pragma once

// Readers of the headless runner's event lines, one JSON object a line, for tests that compare
// a run's events with its store.

#include <string>
#include <vector>

namespace event_lines {

inline bool Has(const std::string& line, const std::string& text) {
  return line.find(text) != std::string::npos;
}

// The numbers of a JSON array that follows a key on one event line: "tricks":[5,4,2,2].
inline std::vector<int> Numbers(const std::string& line, const std::string& key) {
  std::vector<int> out;
  auto at = line.find("\"" + key + "\":[");
  if (at == std::string::npos) return out;
  at += key.size() + 4;
  while (line[at] != ']') {
    std::size_t used = 0;
    out.push_back(std::stoi(line.substr(at), &used));
    at += used;
    if (line[at] == ',') ++at;
  }
  return out;
}

// The number after a key on one event line: "game":2; -1 when the key is absent.
inline long Number(const std::string& line, const std::string& key) {
  auto at = line.find("\"" + key + "\":");
  return at == std::string::npos ? -1 : std::stol(line.substr(at + key.size() + 3));
}

// The text of a string field of an event line: "date":"2026-12-24".
inline std::string Text(const std::string& line, const std::string& key) {
  auto at = line.find("\"" + key + "\":\"");
  if (at == std::string::npos) return "";
  at += key.size() + 4;
  return line.substr(at, line.find('"', at) - at);
}

}  // namespace event_lines
