#include "platform/store.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <system_error>

#include "platform/log.h"

namespace plat {

namespace fs = std::filesystem;

struct SettingsStore::Statements {
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* put = nullptr;
  ~Statements() {
    sqlite3_finalize(get);
    sqlite3_finalize(put);
  }
};

namespace {

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Asks SQLite to read every page of the file; a damaged or foreign file fails here.
bool Healthy(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) return false;
  bool ok = sqlite3_step(st) == SQLITE_ROW &&
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
  sqlite3_finalize(st);
  return ok;
}

bool Setup(sqlite3* db, bool onDisk) {
  // WAL with full sync: a commit is on disk before the set returns, and a kill at any moment
  // leaves the last committed state.
  if (onDisk && !Exec(db, "PRAGMA journal_mode=WAL")) return false;
  if (onDisk && !Exec(db, "PRAGMA synchronous=FULL")) return false;
  return Exec(db,
              "CREATE TABLE IF NOT EXISTS settings("
              "key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID");
}

std::string Stamp() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// Moves a damaged store file (and its journal files) aside under a name that tells when.
fs::path MoveAside(const fs::path& file) {
  std::error_code ec;
  fs::path target = file;
  target += ".damaged-" + Stamp();
  for (int n = 1; fs::exists(target, ec); ++n) {
    target = file;
    target += ".damaged-" + Stamp() + "-" + std::to_string(n);
  }
  fs::rename(file, target, ec);
  if (ec) return {};
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path side = file;
    side += suffix;
    if (fs::exists(side, ec)) {
      fs::path sideTarget = target;
      sideTarget += suffix;
      fs::rename(side, sideTarget, ec);
    }
  }
  return target;
}

}  // namespace

SettingsStore::SettingsStore(sqlite3* db, Log* log)
    : db_(db), log_(log), stmts_(std::make_unique<Statements>()) {
  Prepare();
}

SettingsStore::~SettingsStore() {
  stmts_.reset();
  sqlite3_close(db_);
}

void SettingsStore::Prepare() {
  sqlite3_prepare_v2(db_, "SELECT value FROM settings WHERE key = ?1", -1, &stmts_->get, nullptr);
  sqlite3_prepare_v2(db_,
                     "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                     "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, &stmts_->put, nullptr);
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory(Log* log) {
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  Setup(db, false);
  return std::unique_ptr<SettingsStore>(new SettingsStore(db, log));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const fs::path& file, Log* log) {
  auto fallback = [&](const std::string& problem) {
    if (log) log->Error(problem);
    auto store = InMemory(log);
    store->degraded_ = true;
    store->problem_ = problem;
    store->file_ = file;
    return store;
  };

  std::error_code ec;
  if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
  if (ec)
    return fallback("Settings folder " + file.parent_path().string() +
                    " cannot be made; progress is kept in memory only");

  // The error-code forms keep a folder we may not look into from throwing out of the start-up.
  bool existed = fs::exists(file, ec);
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK && (!existed || Healthy(db)) && Setup(db, true)) {
    auto store = std::unique_ptr<SettingsStore>(new SettingsStore(db, log));
    store->file_ = file;
    return store;
  }
  int code = db ? sqlite3_errcode(db) : rc;
  sqlite3_close(db);

  // A file we may not open is left alone; any other failure of an existing file means its
  // content is not a healthy store.
  bool damaged = existed && code != SQLITE_CANTOPEN && code != SQLITE_PERM &&
                 code != SQLITE_READONLY && code != SQLITE_BUSY && code != SQLITE_LOCKED;
  if (damaged) {
    fs::path aside = MoveAside(file);
    if (!aside.empty())
      return fallback("Settings file " + file.string() + " is damaged; moved to " + aside.string() +
                      "; progress is kept in memory only");
  }
  return fallback("Settings file " + file.string() + " cannot be opened (" + sqlite3_errstr(code) +
                  "); progress is kept in memory only");
}

const SettingsStore::Cached& SettingsStore::Read(std::string_view key) const {
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  sqlite3_stmt* st = stmts_->get;
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  Cached value;
  if (sqlite3_step(st) == SQLITE_ROW) {
    value.found = true;
    value.type = sqlite3_column_type(st, 0);
    if (value.type == SQLITE_INTEGER) value.number = sqlite3_column_int64(st, 0);
    if (value.type == SQLITE_TEXT)
      value.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
  }
  sqlite3_reset(st);
  return cache_.emplace(std::string(key), std::move(value)).first->second;
}

void SettingsStore::Remember(std::string_view key, Cached value) {
  auto it = cache_.find(key);
  if (it == cache_.end())
    cache_.emplace(std::string(key), std::move(value));
  else
    it->second = std::move(value);
}

std::int32_t SettingsStore::GetInt(std::string_view key) const {
  const Cached& c = Read(key);
  return c.type == SQLITE_INTEGER ? static_cast<std::int32_t>(c.number) : 0;
}

std::string SettingsStore::GetString(std::string_view key) const {
  const Cached& c = Read(key);
  return c.type == SQLITE_TEXT ? c.text : std::string();
}

bool SettingsStore::HasKey(std::string_view key) const {
  return Read(key).found;
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
  sqlite3_stmt* st = stmts_->put;
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_int64(st, 2, value);
  bool saved = sqlite3_step(st) == SQLITE_DONE;
  sqlite3_reset(st);
  // A value that could not be saved is read again from the file, which holds the old one.
  if (saved) {
    Remember(key, Cached{true, SQLITE_INTEGER, value, {}});
  } else {
    if (auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
    Fail(key);
  }
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  sqlite3_stmt* st = stmts_->put;
  sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
  sqlite3_bind_text(st, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
  bool saved = sqlite3_step(st) == SQLITE_DONE;
  sqlite3_reset(st);
  if (saved) {
    Remember(key, Cached{true, SQLITE_TEXT, 0, std::string(value)});
  } else {
    if (auto it = cache_.find(key); it != cache_.end()) cache_.erase(it);
    Fail(key);
  }
}

bool SettingsStore::DeleteAll() {
  bool done =
      Exec(db_, "BEGIN IMMEDIATE") && Exec(db_, "DELETE FROM settings") && Exec(db_, "COMMIT");
  if (!done) {
    Exec(db_, "ROLLBACK");
    if (log_)
      log_->Error(std::string("Settings store could not delete its values: ") +
                  sqlite3_errmsg(db_));
  }
  // Whatever happened, the file is the truth from here on.
  cache_.clear();
  return done;
}

void SettingsStore::Fail(std::string_view key) const {
  if (log_)
    log_->Error("Settings store could not save \"" + std::string(key) +
                "\": " + sqlite3_errmsg(db_));
}

}  // namespace plat
