/*
 * Keeps settings as integers or texts in a map, backed by a SQLite file when one can be opened.
 * Reads are answered from the map alone; a write changes the map first and then goes to the file,
 * at once or when the outermost Begin/Commit pair closes. A failure while opening the file or
 * writing a value goes through GiveUpFile, which closes the database and leaves the store working
 * from memory. DeleteAll differs: its failure is logged and the values stay as they were.
 */
#include "platform/store.h"

#include <sqlite3.h>

#include <ctime>
#include <limits>
#include <system_error>

#include "platform/log.h"

namespace plat {

namespace fs = std::filesystem;

namespace {

constexpr const char* kKept = "; progress is kept in memory only";

int Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Extended result codes carry the primary code in their low byte, so the mask catches the variants
// too: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
bool Corruption(int code) {
  return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// Asks SQLite to read every page of the file. A file it finds damaged, or not a database at
// all, gives SQLITE_CORRUPT or SQLITE_NOTADB; any other failure (a read that fails, a full disk,
// a lock) says nothing about the file's content and is passed on as it is.
int Check(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
  if (rc != SQLITE_OK) return sqlite3_extended_errcode(db);
  rc = sqlite3_step(st);
  int result = SQLITE_OK;
  if (rc == SQLITE_ROW) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    // A sound file gives a single row reading "ok"; a damaged one gives descriptions of problems
    // instead, so the first row is enough to decide.
    if (!text || std::string_view(text) != "ok") result = SQLITE_CORRUPT;
  } else {
    result = sqlite3_extended_errcode(db);
  }
  sqlite3_finalize(st);
  return result;
}

// Clamps instead of letting the cast drop the high bits: 3000000000 in the file is read as
// 2147483647, not as a negative number.
std::int32_t Nearest32(sqlite3_int64 v) {
  if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

// Stops at the first statement that fails. The value column has no declared type, so SQLite stores
// integers and texts as they were bound, and Load can tell them apart by column type.
int Setup(sqlite3* db) {
  // WAL with full sync: a commit is on disk before it returns, and a kill at any moment leaves
  // the last committed state.
  for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
                          "CREATE TABLE IF NOT EXISTS settings("
                          "key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID"}) {
    if (Exec(db, sql) != SQLITE_OK) return sqlite3_extended_errcode(db);
  }
  return SQLITE_OK;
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
  // Two files set aside within the same second would share a name, so -1, -2 and so on is appended
  // until the name is free; a rename onto an existing file would replace it.
  for (int n = 1; fs::exists(target, ec); ++n) {
    target = file;
    target += ".damaged-" + Stamp() + "-" + std::to_string(n);
  }
  fs::rename(file, target, ec);
  if (ec) return {};
  // SQLite finds these files by the database's name. They take the new name with the same suffix,
  // so they stay paired with the damaged file and are not picked up by a new one under the old
  // name.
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

// Reads every row of the settings table into `values`. A file without the table holds nothing
// yet; a table this store cannot read belongs to something else.
int SettingsStore::Load(sqlite3* db, Values& values) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db,
                              "SELECT count(*) FROM sqlite_schema "
                              "WHERE type = 'table' AND name = 'settings'",
                              -1, &st, nullptr);
  if (rc != SQLITE_OK) return sqlite3_extended_errcode(db);
  rc = sqlite3_step(st);
  bool present = rc == SQLITE_ROW && sqlite3_column_int(st, 0) > 0;
  sqlite3_finalize(st);
  if (rc != SQLITE_ROW) return sqlite3_extended_errcode(db);
  if (!present) return SQLITE_OK;

  rc = sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &st, nullptr);
  if (rc != SQLITE_OK) return sqlite3_extended_errcode(db);
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT) continue;
    // The length comes from SQLite rather than from a terminator, so a key with a zero byte inside
    // is kept whole.
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)),
                    static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
    Value v;
    int type = sqlite3_column_type(st, 1);
    if (type == SQLITE_INTEGER) {
      v.form = Form::Int;
      v.number = Nearest32(sqlite3_column_int64(st, 1));
    } else if (type == SQLITE_TEXT) {
      v.form = Form::Text;
      v.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                    static_cast<std::size_t>(sqlite3_column_bytes(st, 1)));
    }
    values[std::move(key)] = std::move(v);
  }
  sqlite3_finalize(st);
  // The loop ends on any result other than a row; only SQLITE_DONE means that the whole table was
  // read.
  return rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
}

SettingsStore::~SettingsStore() {
  // A batch still open at destruction is written, however deeply nested: with the depth set to 1,
  // this single Commit counts as the outermost.
  if (depth_ > 0) {
    depth_ = 1;
    Commit();
  }
  CloseFile();
}

void SettingsStore::CloseFile() {
  // The statement goes before the connection, because sqlite3_close refuses to close while a
  // prepared statement is left. Both calls accept null, so this also works without an open file.
  sqlite3_finalize(put_);
  put_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

std::unique_ptr<SettingsStore> SettingsStore::InMemory(Log* log) {
  return std::unique_ptr<SettingsStore>(new SettingsStore(log));
}

std::unique_ptr<SettingsStore> SettingsStore::OpenFile(const fs::path& file, Log* log,
                                                       const char* vfs) {
  auto store = std::unique_ptr<SettingsStore>(new SettingsStore(log));
  store->file_ = file;
  const std::string unreadable =
      "Your saved progress cannot be opened right now; what you play now will not be kept.";

  // The error-code forms keep a folder we may not look into from throwing out of the start-up.
  std::error_code ec;
  if (!file.parent_path().empty()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    store->GiveUpFile("Settings folder " + file.parent_path().string() + " cannot be made" + kKept,
                      unreadable);
    return store;
  }
  bool existed = fs::exists(file, ec);
  sqlite3* db = nullptr;
  int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
  if (code == SQLITE_OK) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Only a file that was there before the open is checked; one just created has no content to be
    // damaged.
    if (existed) code = Check(db);
    // The values are read before anything is written, so a file that can be read but not
    // written still gives the game its progress.
    if (code == SQLITE_OK) code = Load(db, store->values_);
    if (code == SQLITE_OK) code = Setup(db);
    if (code == SQLITE_OK &&
        sqlite3_prepare_v2(db,
                           "INSERT INTO settings(key, value) VALUES(?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                           -1, &store->put_, nullptr) != SQLITE_OK)
      code = sqlite3_extended_errcode(db);
    if (code == SQLITE_OK) {
      // The store gets the connection only after every step has succeeded, so a non-null db_ means
      // the table exists and put_ is ready.
      store->db_ = db;
      return store;
    }
  }
  // The message is copied before the close frees it. A failed open usually still yields a handle,
  // which has to be closed; without one, the text comes from the code alone.
  std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
  sqlite3_finalize(store->put_);
  store->put_ = nullptr;
  sqlite3_close(db);

  if (existed && Corruption(code)) {
    // Only what SQLite itself finds damaged is moved aside; what was read of it is not used.
    store->values_.clear();
    fs::path aside = MoveAside(file);
    const std::string notice =
        "Your saved progress was damaged and has been set aside; what you play now will not be "
        "kept.";
    if (!aside.empty())
      store->GiveUpFile(
          "Settings file " + file.string() + " is damaged; moved to " + aside.string() + kKept,
          notice);
    else
      store->GiveUpFile(
          "Settings file " + file.string() + " is damaged and cannot be moved aside" + kKept,
          notice);
    return store;
  }
  store->GiveUpFile("Settings file " + file.string() + " cannot be used (" + why + ")" + kKept,
                    unreadable);
  return store;
}

std::int32_t SettingsStore::GetInt(std::string_view key) const {
  auto it = values_.find(key);
  // A missing key and a key holding text both give 0; HasKey tells a stored 0 from a missing key.
  return it != values_.end() && it->second.form == Form::Int ? it->second.number : 0;
}

std::string SettingsStore::GetString(std::string_view key) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.form == Form::Text ? it->second.text : std::string();
}

bool SettingsStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void SettingsStore::SetInt(std::string_view key, std::int32_t value) {
  Set(key, Value{Form::Int, value, {}});
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, Value{Form::Text, 0, std::string(value)});
}

void SettingsStore::Set(std::string_view key, Value value) {
  // The value is kept whatever happens to the file, so the game plays on with it.
  auto it = values_.find(key);
  if (it == values_.end())
    it = values_.emplace(std::string(key), std::move(value)).first;
  else
    it->second = std::move(value);
  if (!db_) return;
  if (depth_ > 0) {
    // A key set again within the batch replaces its earlier pending value, so setting it to 1 and
    // then 2 writes only 2.
    pending_.insert_or_assign(it->first, it->second);
    return;
  }
  Values one;
  one.emplace(it->first, it->second);
  std::string error;
  if (!Write(one, error))
    GiveUpFile("Settings file " + file_.string() + " cannot be written (" + error + ")" + kKept,
               "Your progress can no longer be saved; it is kept only until you close the game.");
}

void SettingsStore::Begin() {
  depth_ += 1;
}

void SettingsStore::Commit() {
  if (depth_ == 0) return;
  // Only the outermost Commit writes: after two Begins, the first Commit lowers the depth to 1 and
  // returns, and the second reaches 0 and goes on.
  if (--depth_ > 0) return;
  Values values = std::move(pending_);
  pending_.clear();
  if (!db_ || values.empty()) return;
  std::string error;
  if (!Write(values, error))
    GiveUpFile("Settings file " + file_.string() + " cannot be written (" + error + ")" + kKept,
               "Your progress can no longer be saved; it is kept only until you close the game.");
}

// Writes all the values in one transaction, so the file takes either the whole batch or none of
// it.
bool SettingsStore::Write(const Values& values, std::string& error) {
  auto failed = [&] {
    // The message is taken before the rollback, whose own result would overwrite it. SQLite ends
    // the transaction by itself after some errors, so ROLLBACK is sent only if one is still open.
    error = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
    return false;
  };
  if (Exec(db_, "BEGIN IMMEDIATE") != SQLITE_OK) return failed();
  for (const auto& [key, v] : values) {
    // SQLITE_STATIC makes SQLite use the map's own bytes without a copy; they stay unchanged
    // through the step, and the bindings are cleared before the next pair.
    sqlite3_bind_text(put_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (v.form == Form::Int)
      sqlite3_bind_int64(put_, 2, v.number);
    else
      sqlite3_bind_text(put_, 2, v.text.data(), static_cast<int>(v.text.size()), SQLITE_STATIC);
    int rc = sqlite3_step(put_);
    sqlite3_reset(put_);
    sqlite3_clear_bindings(put_);
    if (rc != SQLITE_DONE) return failed();
  }
  if (Exec(db_, "COMMIT") != SQLITE_OK) return failed();
  return true;
}

void SettingsStore::GiveUpFile(const std::string& problem, const std::string& notice) {
  // Closing first makes db_ null, so later sets stop after updating the map. The callback comes
  // last and sees the store with its final state and messages.
  CloseFile();
  pending_.clear();
  degraded_ = true;
  problem_ = problem;
  notice_ = notice;
  if (log_) log_->Error(problem);
  if (onDegraded_) onDegraded_(*this);
}

bool SettingsStore::DeleteAll() {
  if (db_) {
    bool done = Exec(db_, "BEGIN IMMEDIATE") == SQLITE_OK &&
                Exec(db_, "DELETE FROM settings") == SQLITE_OK && Exec(db_, "COMMIT") == SQLITE_OK;
    if (!done) {
      std::string error = sqlite3_errmsg(db_);
      if (!sqlite3_get_autocommit(db_)) Exec(db_, "ROLLBACK");
      if (log_) log_->Error("Settings store could not delete its values: " + error);
      return false;
    }
  }
  // Reached only when the file's rows are gone or no file is open, so memory and file stay in
  // step. Clearing the pending values keeps an open batch from writing deleted ones back.
  values_.clear();
  pending_.clear();
  return true;
}

}  // namespace plat
