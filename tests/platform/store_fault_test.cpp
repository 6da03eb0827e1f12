// The settings store under faults of the file system, driven through the fault layer below it:
// what it does with a file it cannot use at opening, with a set it cannot write, with a file
// another connection holds, and with integers stored outside 32 bits.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/fault_vfs.h"
#include "platform/store.h"
#include "tests/platform/store_faults.h"
#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using plat::FaultPlan;
using plat::FaultVfs;
using plat::SettingsStore;

// Reads in binary mode so that two snapshots of a file can be compared byte for byte. A file that
// cannot be opened gives an empty string, not an error.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A store of five games, written and closed by the store itself.
void WriteFiveGames(const fs::path& file) {
  // The store is closed when this function returns, so a test that calls it starts with a finished
  // file and no open connection.
  auto store = SettingsStore::OpenFile(file, nullptr);
  store->SetString("Player Name", "Robin");
  store->SetInt("Game Count", 5);
  store->SetInt("Win Count", 3);
  store->SetString("Last Matches", "W,L,W,W,L");
}

// The same progress in a file kept with a rollback journal rather than a write-ahead log, so
// that opening it has to write.
void WriteFiveGamesWithRollbackJournal(const fs::path& file) {
  // Holds the same four values as WriteFiveGames, so the checks in TransientOpenFault fit either
  // file.
  RawSql(file,
         "PRAGMA journal_mode=DELETE;"
         "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
         "INSERT INTO settings VALUES('Player Name', 'Robin'), ('Game Count', 5),"
         "('Win Count', 3), ('Last Matches', 'W,L,W,W,L');");
}

// One row of the opening faults. The test calls write first and applies plan afterwards, so the
// fault meets a complete file.
struct OpenFault {
  const char* name;
  void (*write)(const fs::path& file);
  FaultPlan plan;
  bool valuesRead;  // whether the store can still read the progress it holds
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// the raw bytes of the struct.
void PrintTo(const OpenFault& f, std::ostream* os) {
  *os << f.name;
}

FaultPlan OneFailedRead() {
  FaultPlan p;
  p.failReadAt = 1;
  p.failReads = 1;
  return p;
}

// Leaves failReads at its default, where OneFailedRead limits it to 1. The table uses n = 1 for a
// failure from the first read and n = 2 to let one read through first.
FaultPlan ReadsFailFrom(int n) {
  FaultPlan p;
  p.failReadAt = n;
  return p;
}

// Leaves writeError and failWrites at their defaults; the rows of kPlayFaults start from this plan
// and change only those fields.
FaultPlan FullDisk() {
  FaultPlan p;
  p.failWriteAt = 1;
  return p;
}

// The negative count stands for a lock that never frees, in contrast to the finite 4 in the
// BusyStore test.
FaultPlan AlwaysBusy() {
  FaultPlan p;
  p.busyLocks = -1;
  return p;
}

// In the first four rows the store gets nothing out of the file, so valuesRead is false. In the
// last one only writes fail, so the store is degraded but must still return the saved progress.
const OpenFault kOpenFaults[] = {
    {"OneFailedRead", WriteFiveGames, OneFailedRead(), false},
    {"EveryReadFails", WriteFiveGames, ReadsFailFrom(1), false},
    {"ReadsFailAfterTheHeader", WriteFiveGames, ReadsFailFrom(2), false},
    {"LockedByAnotherProgram", WriteFiveGames, AlwaysBusy(), false},
    {"FullDiskWithRollbackJournal", WriteFiveGamesWithRollbackJournal, FullDisk(), true},
};

// Members are destroyed in reverse order, so the log and the folder go before layer_ clears the
// plan. Stores are locals of the test body and are gone before any of them, which keeps the log
// pointer they were given valid.
class TransientOpenFault : public testing::TestWithParam<OpenFault> {
 protected:
  FaultLayer layer_;
  TempFolder folder_;
  SilentLog log_;
};

// Opens an intact file under a passing fault, plays on, then opens it again without the fault. The
// progress must be back, because a fault that may pass is no reason to move or rewrite the file.
TEST_P(TransientOpenFault, LeavesTheFileForTheNextStart) {
  const fs::path file = folder_ / "settings.db";
  GetParam().write(file);
  const std::string before = Bytes(file);

  FaultVfs::SetPlan(GetParam().plan);
  {
    auto store = SettingsStore::OpenFile(file, &log_, FaultVfs::kName);
    EXPECT_TRUE(store->Degraded());
    EXPECT_FALSE(store->Notice().empty());
    // An assertion rather than an expectation, because the next lines index the first entry.
    ASSERT_EQ(log_.Lines().size(), 1u);
    // The word "damaged" belongs to files that are moved aside, as DamagedStore in store_test.cpp
    // expects; a fault of the moment must not be reported that way.
    EXPECT_EQ(log_.Lines()[0].find("damaged"), std::string::npos) << log_.Lines()[0];
    EXPECT_NE(log_.Lines()[0].find(file.string()), std::string::npos) << log_.Lines()[0];
    if (GetParam().valuesRead) {
      EXPECT_EQ(store->GetInt("Game Count"), 5);
      EXPECT_EQ(store->GetString("Player Name"), "Robin");
    }
    // The game plays on in memory.
    store->SetInt("Game Count", 6);
    EXPECT_EQ(store->GetInt("Game Count"), 6);
  }
  // Compared after the store is closed, so a write made while closing would show up too.
  EXPECT_EQ(Bytes(file), before) << "the file is where it was, untouched";

  FaultVfs::SetPlan({});
  auto next = SettingsStore::OpenFile(file, &log_, FaultVfs::kName);
  EXPECT_FALSE(next->Degraded()) << next->Problem();
  // The 6 set under the fault lived only in memory, so the file still answers 5.
  EXPECT_EQ(next->GetInt("Game Count"), 5);
  EXPECT_EQ(next->GetInt("Win Count"), 3);
  EXPECT_EQ(next->GetString("Last Matches"), "W,L,W,W,L");
}

// The empty first argument leaves out the suite prefix. The generated names become part of the
// test names, so each must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, TransientOpenFault, testing::ValuesIn(kOpenFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// Faults that begin after the store has opened, and how the test starts each.
struct PlayFault {
  const char* name;
  // A plain function pointer, which the lambdas below convert to because they capture nothing.
  void (*start)(const fs::path& file);
};

void PrintTo(const PlayFault& f, std::ostream* os) {
  *os << f.name;
}

const PlayFault kPlayFaults[] = {
    {"FullDisk", [](const fs::path&) { FaultVfs::SetPlan(FullDisk()); }},
    {"WritesFailAsOnAReadOnlyDevice",
     [](const fs::path&) {
       FaultPlan p = FullDisk();
       p.writeError = SQLITE_READONLY;
       FaultVfs::SetPlan(p);
     }},
    {"DeviceFailsOneWrite",
     [](const fs::path&) {
       FaultPlan p = FullDisk();
       // Only one write fails here, so the device would accept the next ones. The test still
       // expects the store to stay in memory, since going back to the file would leave it without
       // the value that failed.
       p.failWrites = 1;
       p.writeError = SQLITE_IOERR_WRITE;
       FaultVfs::SetPlan(p);
     }},
    {"LockedByAnotherProgram", [](const fs::path&) { FaultVfs::SetPlan(AlwaysBusy()); }},
};

class FailedSet : public testing::TestWithParam<PlayFault> {
 protected:
  FaultLayer layer_;
  TempFolder folder_;
  SilentLog log_;
};

// Saves one value normally, starts the fault, and makes the next set fail. The store must then
// answer from memory with old, new and failed values alike, and report the change once through the
// callback and once in the log.
TEST_P(FailedSet, SwitchesToMemoryWithEveryValueAndSaysSoOnce) {
  const fs::path file = folder_ / "settings.db";
  WriteFiveGames(file);
  auto store = SettingsStore::OpenFile(file, &log_, FaultVfs::kName);
  ASSERT_FALSE(store->Degraded()) << store->Problem();
  int told = 0;
  // Registered while the store is healthy. The callback also checks that Degraded() is already
  // true by the time it is told.
  store->OnDegraded([&](const SettingsStore& s) {
    told += 1;
    EXPECT_TRUE(s.Degraded());
  });
  // Set before the fault begins, so this value must reach the file; the reopened store is asked
  // for it at the end.
  store->SetInt("Bid Count", 40);

  GetParam().start(file);
  store->SetInt("Game Count", 6);
  EXPECT_TRUE(store->Degraded());
  EXPECT_EQ(told, 1);
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_NE(log_.Lines()[0].find(file.string()), std::string::npos) << log_.Lines()[0];
  EXPECT_EQ(store->GetInt("Game Count"), 6) << "the failed value is kept";
  EXPECT_EQ(store->GetInt("Bid Count"), 40);
  // This key was neither set nor read through this store before the failure, so the switch to
  // memory has to bring along values the test never touched.
  EXPECT_EQ(store->GetString("Player Name"), "Robin");
  EXPECT_EQ(store->GetString("Last Matches"), "W,L,W,W,L");

  // Later sets stay in memory without another word.
  store->SetInt("Win Count", 4);
  store->SetString("Last Game", "finished");
  EXPECT_EQ(store->GetInt("Win Count"), 4);
  EXPECT_EQ(store->GetString("Last Game"), "finished");
  EXPECT_EQ(told, 1);
  EXPECT_EQ(log_.Lines().size(), 1u);
  // Closed while the plan is still set, and before the file is opened again for checking.
  store.reset();

  // The file holds what was saved before the failure.
  FaultVfs::SetPlan({});
  auto next = SettingsStore::OpenFile(file, &log_);
  EXPECT_FALSE(next->Degraded()) << next->Problem();
  EXPECT_EQ(next->GetInt("Bid Count"), 40);
  // The failed 6 and the later Win Count of 4 were kept in memory only, so the file still has 5
  // and 3.
  EXPECT_EQ(next->GetInt("Game Count"), 5);
  EXPECT_EQ(next->GetInt("Win Count"), 3);
}

INSTANTIATE_TEST_SUITE_P(, FailedSet, testing::ValuesIn(kPlayFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// The extra owner column is NOT NULL and has no default, so a row of only key and value is
// refused. Reading those two columns works, which is why the store returns 5 at first and degrades
// only when it sets a value.
TEST(FailingStore, ATableOfAnotherLayoutIsNotWrittenOver) {
  FaultLayer layer;
  TempFolder folder;
  SilentLog log;
  const fs::path file = folder / "settings.db";
  RawSql(file,
         "CREATE TABLE settings(key TEXT PRIMARY KEY, value, owner TEXT NOT NULL);"
         "INSERT INTO settings VALUES('Game Count', 5, 'other');");
  auto store = SettingsStore::OpenFile(file, &log);
  EXPECT_EQ(store->GetInt("Game Count"), 5);
  store->SetInt("Game Count", 6);
  EXPECT_TRUE(store->Degraded());
  EXPECT_EQ(store->GetInt("Game Count"), 6);
  EXPECT_EQ(log.Lines().size(), 1u);
  store.reset();
  auto again = SettingsStore::OpenFile(file, &log);
  EXPECT_EQ(again->GetInt("Game Count"), 5);
}

TEST(FailingStore, AFileHeldByAnotherConnectionIsWaitedForAndThenGivenUp) {
  FaultLayer layer;
  TempFolder folder;
  SilentLog log;
  const fs::path file = folder / "settings.db";
  WriteFiveGames(file);
  auto store = SettingsStore::OpenFile(file, &log, FaultVfs::kName);
  ASSERT_FALSE(store->Degraded());

  sqlite3* other = nullptr;
  // Opened through SQLite's default layer, so the store meets a real lock of a second connection
  // instead of a planned busy answer.
  sqlite3_open(file.c_str(), &other);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  // Runs while the other connection holds its exclusive transaction, so the call returns only
  // after the store has given up waiting. The rollback comes too late for it.
  store->SetInt("Game Count", 6);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_TRUE(store->Degraded());
  EXPECT_EQ(store->GetInt("Game Count"), 6);
  // The store waited about its busy timeout (on the layer's clock, not a real one).
  EXPECT_GE(FaultVfs::Counts().sleptSeconds, SettingsStore::kBusyTimeoutMs / 1000.0 * 0.9);
}

TEST(BusyStore, IsWaitedForNotReportedAsAFailure) {
  FaultLayer layer;
  TempFolder folder;
  SilentLog log;
  const fs::path file = folder / "settings.db";
  WriteFiveGames(file);
  // The first round meets the busy lock while opening, the second only when setting a value. Both
  // must see exactly 4 busy answers, so the count has to start over between rounds and not reach
  // 8.
  for (bool atOpen : {true, false}) {
    FaultPlan p;
    p.busyLocks = 4;
    if (atOpen) FaultVfs::SetPlan(p);
    auto store = SettingsStore::OpenFile(file, &log, FaultVfs::kName);
    if (!atOpen) FaultVfs::SetPlan(p);
    store->SetInt("Game Count", atOpen ? 6 : 7);
    EXPECT_FALSE(store->Degraded()) << store->Problem();
    EXPECT_EQ(FaultVfs::Counts().busyAnswers, 4);
    EXPECT_GT(FaultVfs::Counts().sleptSeconds, 0);
  }
  EXPECT_TRUE(log.Lines().empty());
  // The second round wrote 7 over the 6 of the first, so 7 proves that both waits ended in a saved
  // value.
  EXPECT_EQ(SettingsStore::OpenFile(file, &log)->GetInt("Game Count"), 7);
}

TEST(StoredIntegers, OutsideThirtyTwoBitsReadAsTheNearestValue) {
  TempFolder folder;
  const fs::path file = folder / "settings.db";
  struct Case {
    const char* stored;
    std::int32_t read;
  };
  const std::int32_t max = std::numeric_limits<std::int32_t>::max();
  const std::int32_t min = std::numeric_limits<std::int32_t>::min();
  // Values are clamped, not cut to their low 32 bits. Cutting would turn 4294967297 and
  // -4294967295 both into 1, while clamping gives the maximum and the minimum. The two limits
  // themselves and -7 must pass unchanged.
  const Case cases[] = {
      {"2147483647", max},          {"2147483648", max},           {"4294967297", max},
      {"9223372036854775807", max}, {"-2147483648", min},          {"-2147483649", min},
      {"-4294967295", min},         {"-9223372036854775808", min}, {"-7", -7},
  };
  std::string sql =
      "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;";
  // The numbers go into the SQL without quotes, so SQLite stores integers and not text. The index
  // forms the key: 4294967297, at index 2, is stored under k2 and read back by the same name.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    sql += "INSERT INTO settings VALUES('k" + std::to_string(i) + "', " + cases[i].stored + ");";
  RawSql(file, sql);
  auto store = SettingsStore::OpenFile(file, nullptr);
  ASSERT_FALSE(store->Degraded()) << store->Problem();
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(store->GetInt("k" + std::to_string(i)), cases[i].read) << cases[i].stored;
}

}  // namespace
