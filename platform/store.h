#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

class Log;

// The persistent settings store: 32-bit integers and texts by key, in SQLite. A key never written
// reads 0 or "". Every set is committed before it returns, or, inside a transaction, when the
// transaction ends, so a value whose set has returned survives the process being killed at any
// later moment, and the values of one transaction reach the file together or not at all.
//
// The store reads the whole file when it opens and keeps the values in memory. When the file
// cannot be used, the store runs on those values in memory so the game still plays, and says so
// once: at opening, a file SQLite finds damaged is moved aside (never deleted) and any other
// failure leaves the file where it is for the next start; during play, the first set that cannot
// be written switches the store to memory with every value it holds, the failed one included.
class SettingsStore {
 public:
  // A store in memory only (tests).
  static std::unique_ptr<SettingsStore> InMemory(Log* log);
  // The store in the given file; created when absent. `vfs` names the SQLite file layer to use
  // (null: the default one).
  static std::unique_ptr<SettingsStore> OpenFile(const std::filesystem::path& file, Log* log,
                                                 const char* vfs = nullptr);
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // An integer stored outside 32 bits reads as the nearest 32-bit value.
  std::int32_t GetInt(std::string_view key) const;
  std::string GetString(std::string_view key) const;
  void SetInt(std::string_view key, std::int32_t value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  // Removes every stored value in one transaction: afterwards every key reads 0 or "" as on a
  // new install. Returns false, keeping every value, when the file refuses the change.
  bool DeleteAll();

  // Opens a transaction: the sets until the matching Commit are written to the file together.
  // Transactions nest; only the outermost Commit writes.
  void Begin();
  void Commit();

  // True when the store runs in memory because its file could not be used.
  bool Degraded() const { return degraded_; }
  // What went wrong with the file, for the log, when degraded; else "".
  const std::string& Problem() const { return problem_; }
  // The same for the player, in a sentence short enough for a toast; else "".
  const std::string& Notice() const { return notice_; }
  const std::filesystem::path& File() const { return file_; }
  // Called once when the store gives up its file during play, after the log line.
  void OnDegraded(std::function<void(const SettingsStore&)> handler) {
    onDegraded_ = std::move(handler);
  }

  // How long a set waits for a file that another connection holds, in milliseconds.
  static constexpr int kBusyTimeoutMs = 3000;

 private:
  enum class Form { Int, Text, Other };
  struct Value {
    Form form = Form::Other;
    std::int32_t number = 0;
    std::string text;
  };
  using Values = std::map<std::string, Value, std::less<>>;

  explicit SettingsStore(Log* log) : log_(log) {}
  void Set(std::string_view key, Value value);
  bool Write(const Values& values, std::string& error);
  void GiveUpFile(const std::string& problem, const std::string& notice);
  void CloseFile();
  static int Load(sqlite3* db, Values& values);

  Values values_;
  Values pending_;  // set inside the open transaction, not yet written
  int depth_ = 0;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* put_ = nullptr;
  Log* log_;
  bool degraded_ = false;
  std::string problem_;
  std::string notice_;
  std::filesystem::path file_;
  std::function<void(const SettingsStore&)> onDegraded_;
};

// Groups the sets made during its lifetime into one transaction of the store: the statistics of
// one event reach the file together. Hold one only within a step, never across a wait of a timed
// sequence, so each set is on disk when the step that made it returns.
class StoreTransaction {
 public:
  explicit StoreTransaction(SettingsStore& store) : store_(store) { store_.Begin(); }
  ~StoreTransaction() { store_.Commit(); }
  StoreTransaction(const StoreTransaction&) = delete;
  StoreTransaction& operator=(const StoreTransaction&) = delete;

 private:
  SettingsStore& store_;
};

}  // namespace plat
