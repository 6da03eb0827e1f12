#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace plat {

class Log;

// The persistent settings store: 32-bit integers and texts by key, in SQLite. A key never written
// reads 0 or "". Every set is committed before it returns, so a value whose set has returned
// survives the process being killed at any later moment.
//
// When the file cannot be opened or is damaged, the store moves a damaged file aside (never
// deleting it), logs one line, and runs in memory so the game still plays; Degraded() tells the
// screen to say so.
class SettingsStore {
 public:
  // A store in memory only (tests).
  static std::unique_ptr<SettingsStore> InMemory(Log* log);
  // The store in the given file; created when absent.
  static std::unique_ptr<SettingsStore> OpenFile(const std::filesystem::path& file, Log* log);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  std::int32_t GetInt(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  void SetInt(std::string_view key, std::int32_t value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  // Removes every stored value in one transaction: afterwards every key reads 0 or "" as on a
  // new install. Returns false, keeping every value, when the file refuses the change.
  bool DeleteAll();

  // True when the store fell back to memory because its file could not be used.
  bool Degraded() const { return degraded_; }
  // A short explanation for the screen when degraded, else "".
  const std::string& Problem() const { return problem_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  SettingsStore(sqlite3* db, Log* log);
  void Prepare();
  void Fail(std::string_view what) const;
  // What the file holds for a key, read once and then kept: the game reads some keys (the
  // volume, the card style) on every sound and every card, and this store is the only writer.
  struct Cached {
    bool found = false;
    int type = 0;  // the column type of the value
    std::int64_t number = 0;
    std::string text;
  };
  const Cached& Read(std::string_view key) const;
  void Remember(std::string_view key, Cached value);
  mutable std::map<std::string, Cached, std::less<>> cache_;

  sqlite3* db_;
  Log* log_;
  bool degraded_ = false;
  std::string problem_;
  std::filesystem::path file_;
  struct Statements;
  std::unique_ptr<Statements> stmts_;
};

}  // namespace plat
