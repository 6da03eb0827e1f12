// Transactions of the settings store: the sets of one transaction reach the file together, at
// its end, and a process killed at any write of the file leaves the store as it was before a
// transaction or as it is after it.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <map>
#include <string>

#include "platform/fault_vfs.h"
#include "platform/store.h"
#include "tests/platform/store_faults.h"
#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using plat::FaultPlan;
using plat::FaultVfs;
using plat::SettingsStore;
using plat::StoreTransaction;

// What another program reading the file sees of an integer key.
long long IntOnDisk(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  long long v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
  sqlite3_finalize(st);
  sqlite3_close(db);
  return v;
}

TEST(StoreTransactions, ReachTheFileTogetherAtTheOutermostCommit) {
  TempFolder folder;
  const fs::path file = folder / "settings.db";
  auto store = SettingsStore::OpenFile(file, nullptr);
  store->SetInt("Game Count", 1);
  {
    StoreTransaction outer(*store);
    store->SetInt("Game Count", 2);
    store->SetInt("Win Count", 1);
    EXPECT_EQ(store->GetInt("Game Count"), 2) << "a transaction reads its own sets";
    {
      StoreTransaction inner(*store);
      store->SetInt("Win Streak", 1);
    }
    EXPECT_EQ(IntOnDisk(file, "Game Count"), 1);
    EXPECT_EQ(IntOnDisk(file, "Win Count"), -1);
    EXPECT_EQ(IntOnDisk(file, "Win Streak"), -1) << "an inner commit writes nothing";
  }
  EXPECT_EQ(IntOnDisk(file, "Game Count"), 2);
  EXPECT_EQ(IntOnDisk(file, "Win Count"), 1);
  EXPECT_EQ(IntOnDisk(file, "Win Streak"), 1);
  EXPECT_FALSE(store->Degraded());
}

TEST(StoreTransactions, AFailedCommitKeepsTheValuesInMemoryAndNoneOnDisk) {
  FaultLayer layer;
  TempFolder folder;
  SilentLog log;
  const fs::path file = folder / "settings.db";
  auto store = SettingsStore::OpenFile(file, &log, FaultVfs::kName);
  store->SetInt("Game Count", 1);
  store->SetInt("Win Count", 0);
  {
    StoreTransaction t(*store);
    store->SetInt("Game Count", 2);
    store->SetInt("Win Count", 1);
    store->SetString("Last Matches", "W");
    FaultPlan p;
    p.failWriteAt = 2;  // the first page reaches the log, a later one does not
    FaultVfs::SetPlan(p);
  }
  EXPECT_TRUE(store->Degraded());
  EXPECT_GT(FaultVfs::Counts().failedWrites, 0);
  EXPECT_EQ(store->GetInt("Game Count"), 2);
  EXPECT_EQ(store->GetInt("Win Count"), 1);
  EXPECT_EQ(store->GetString("Last Matches"), "W");
  EXPECT_EQ(log.Lines().size(), 1u);
  store.reset();
  FaultVfs::SetPlan({});
  EXPECT_EQ(IntOnDisk(file, "Game Count"), 1);
  EXPECT_EQ(IntOnDisk(file, "Win Count"), 0);
}

// The work of the killed process: transactions of four keys that always agree, with a set of
// its own between them. Each finished step is reported on `report` (when >= 0).
constexpr int kSteps = 8;

void Work(const fs::path& file, int report) {
  auto store = SettingsStore::OpenFile(file, nullptr, FaultVfs::kName);
  if (store->Degraded()) ::_exit(3);
  for (int step = 1; step <= kSteps; ++step) {
    {
      StoreTransaction t(*store);
      store->SetInt("a", step);
      store->SetInt("b", step * 2);
      store->SetString("c", std::to_string(step));
      store->SetString("pad " + std::to_string(step), std::string(3000, 'x'));
      store->SetInt("d", -step);
    }
    store->SetInt("single", step);
    if (store->Degraded()) ::_exit(4);
    if (report >= 0 && ::write(report, &step, sizeof step) != sizeof step) ::_exit(5);
  }
}

// The step a store file holds: -1 when its values disagree.
int StepOnDisk(const SettingsStore& s) {
  int step = s.GetInt("a");
  bool agree = s.GetInt("b") == 2 * step && s.GetInt("d") == -step &&
               s.GetString("c") == (step ? std::to_string(step) : "") &&
               s.HasKey("pad " + std::to_string(step)) == (step > 0) &&
               !s.HasKey("pad " + std::to_string(step + 1));
  int single = s.GetInt("single");
  return agree && (single == step || single == step - 1) ? step : -1;
}

TEST(StoreTransactions, AKillAtAnyWriteLeavesWholeTransactions) {
  FaultLayer layer;
  int writes = 0;
  {
    TempFolder dry;
    Work(dry / "settings.db", -1);
    writes = FaultVfs::Counts().writes;
  }
  ASSERT_GT(writes, kSteps * 2);

  std::map<std::string, int> outcomes;  // how many kills ended in each kind of state
  for (bool torn : {false, true}) {
    for (int killAt = 1; killAt <= writes; ++killAt) {
      TempFolder folder;
      const fs::path file = folder / "settings.db";
      int fds[2];
      ASSERT_EQ(::pipe(fds), 0);
      pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        ::close(fds[0]);
        FaultPlan p;
        p.tornWrites = torn;
        p.skipSyncs = true;  // a killed process loses nothing it wrote, synced or not
        p.beforeWrite = [killAt](int n) {
          if (n == killAt) ::_exit(9);
        };
        FaultVfs::SetPlan(std::move(p));
        Work(file, fds[1]);
        ::_exit(0);
      }
      ::close(fds[1]);
      int reported = 0, step = 0;
      while (::read(fds[0], &step, sizeof step) == sizeof step)
        reported = step;
      ::close(fds[0]);
      int status = 0;
      ::waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9)
          << "kill at write " << killAt << ": status " << status;

      SilentLog log;
      auto store = SettingsStore::OpenFile(file, &log);
      ASSERT_FALSE(store->Degraded()) << "kill at write " << killAt << ": " << store->Problem();
      int found = StepOnDisk(*store);
      ASSERT_GE(found, 0) << "kill at write " << killAt << " left a partial transaction";
      ASSERT_TRUE(found == reported || found == reported + 1)
          << "kill at write " << killAt << ": reported step " << reported << ", file " << found;
      outcomes[std::string(torn ? "torn, " : "") +
               (found == reported ? "last reported step" : "step after the last reported")] += 1;
    }
  }
  std::cout << writes << " kill points, each with a whole and a torn write:";
  for (auto& [kind, n] : outcomes)
    std::cout << " " << n << " x " << kind << ";";
  std::cout << "\n";
}

}  // namespace
