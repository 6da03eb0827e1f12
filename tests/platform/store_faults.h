#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/fault_vfs.h"
#include "platform/log.h"

// A log that keeps its lines without printing them.
struct SilentLog : plat::Log {
  SilentLog() { SetSink({}); }
};

// Runs SQL on a file through SQLite's own default layer, as another program would.
inline void RawSql(const std::filesystem::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  char* error = nullptr;
  sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  if (!message.empty()) throw std::runtime_error(message);
}

// Every test starts and ends with a fault layer that lets everything through.
struct FaultLayer {
  FaultLayer() {
    plat::FaultVfs::Install();
    plat::FaultVfs::SetPlan({});
  }
  ~FaultLayer() { plat::FaultVfs::SetPlan({}); }
};
