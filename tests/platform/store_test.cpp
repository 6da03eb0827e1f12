/*
 * Checks the settings store from the outside: what reads return, what survives closing or a kill,
 * and what happens to a file that cannot be used. Tests shared by the file and memory kinds run
 * through one fixture, while the damage tests take their broken files from a table. Most file
 * tests follow the same path: prepare a file, open a store on it, look at Degraded() and the log,
 * then close and open again to see what the disk holds. A degraded store must still keep values
 * for the current run.
 */
#include "platform/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/log.h"
#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using plat::Log;
using plat::SettingsStore;

// A log that keeps its lines without printing them.
struct QuietLog : Log {
  QuietLog() { SetSink({}); }
};

// Lists one level only, folders included, in no particular order, so callers rely on the count or
// on there being a single entry.
std::vector<fs::path> FilesIn(const fs::path& dir) {
  std::vector<fs::path> out;
  for (auto& e : fs::directory_iterator(dir))
    out.push_back(e.path());
  return out;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole content. The stream closes on return, so the bytes are in the file before a
// store opens it.
void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Both kinds of store must agree on what a read returns.
class StoreKinds : public ::testing::TestWithParam<bool> {
 protected:
  // The parameter picks the kind: true opens a file, false stays in memory. The store is given a
  // pointer to log_, which outlives it because each test keeps the store in a local variable.
  std::unique_ptr<SettingsStore> Make() {
    return GetParam() ? SettingsStore::OpenFile(folder_ / "settings.db", &log_)
                      : SettingsStore::InMemory(&log_);
  }
  TempFolder folder_;
  QuietLog log_;
};

// The key is read before it is first set, so this also catches a store that remembers the earlier
// miss and keeps answering 0 after the 3 is written.
TEST_P(StoreKinds, KeysNeverWrittenReadZeroAndEmpty) {
  auto store = Make();
  ASSERT_FALSE(store->Degraded()) << store->Problem();
  EXPECT_EQ(store->GetInt("Game Count"), 0);
  EXPECT_EQ(store->GetString("Player Name"), "");
  EXPECT_FALSE(store->HasKey("Game Count"));
  store->SetInt("Game Count", 3);
  EXPECT_EQ(store->GetInt("Game Count"), 3);
  EXPECT_EQ(store->GetInt("Game count"), 0) << "keys are case-sensitive";
  EXPECT_TRUE(log_.Lines().empty());
}

// Nothing is converted between the two forms: the text "12" read as an integer gives 0, not 12,
// and the integer 1 read as text gives an empty string. Only HasKey shows that a value is there.
TEST_P(StoreKinds, AValueOfTheOtherFormReadsTheDefault) {
  auto store = Make();
  store->SetString("Player Avatar", "12");
  store->SetInt("Deck Line", 1);
  EXPECT_EQ(store->GetInt("Player Avatar"), 0);
  EXPECT_EQ(store->GetString("Deck Line"), "");
  EXPECT_TRUE(store->HasKey("Player Avatar"));

  // Writing the other form replaces the value and its form.
  store->SetInt("Player Avatar", 7);
  EXPECT_EQ(store->GetInt("Player Avatar"), 7);
  EXPECT_EQ(store->GetString("Player Avatar"), "");
}

TEST_P(StoreKinds, KeepsExtremeIntegersAndAnyText) {
  auto store = Make();
  const std::int32_t ints[] = {std::numeric_limits<std::int32_t>::min(), -1, 0,
                               std::numeric_limits<std::int32_t>::max()};
  // The same key is overwritten each time, so a stale value from the previous round would fail the
  // check.
  for (std::int32_t v : ints) {
    store->SetInt("Player Score", v);
    EXPECT_EQ(store->GetInt("Player Score"), v);
  }
  // The length 3 is given because a string built from the bare literal would end at the null
  // character and hold only "a". The 5000 characters are more than one 4096-byte page can hold.
  const std::string texts[] = {"", "W,L,L", "Élodie ♠", std::string("a\0b", 3),
                               std::string(5000, 'x')};
  for (const std::string& t : texts) {
    store->SetString("Player Name", t);
    EXPECT_EQ(store->GetString("Player Name"), t);
  }
}

// Turns the flag into a readable test name, Memory for false and File for true.
INSTANTIATE_TEST_SUITE_P(, StoreKinds, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(SettingsStoreFile, ValuesSurviveClosingAndReopening) {
  TempFolder folder;
  QuietLog log;
  // Neither of the two inner folders exists yet, so opening the store has to create them.
  const fs::path file = folder / "nested" / "deeper" / "settings.db";
  {
    auto store = SettingsStore::OpenFile(file, &log);
    ASSERT_FALSE(store->Degraded()) << store->Problem();
    store->SetString("Player Name", "Robin");
    store->SetInt("App Session", 1);
    // Overwrites the 1 from the line before; the reopened store must return the last value set.
    store->SetInt("App Session", 2);
    store->SetInt("Player Score", -40);
    store->SetString("Last Matches", "");
  }
  auto store = SettingsStore::OpenFile(file, &log);
  ASSERT_FALSE(store->Degraded()) << store->Problem();
  EXPECT_EQ(store->File(), file);
  EXPECT_EQ(store->GetString("Player Name"), "Robin");
  EXPECT_EQ(store->GetInt("App Session"), 2);
  EXPECT_EQ(store->GetInt("Player Score"), -40);
  // GetString returns an empty string for a missing key as well, so only HasKey proves that the
  // empty value was saved.
  EXPECT_TRUE(store->HasKey("Last Matches"));
  EXPECT_EQ(store->GetInt("Game Count"), 0);
  EXPECT_TRUE(log.Lines().empty());
}

// A child process sets many values and reports each set that returned through a pipe; it is
// killed without warning part way. Every reported value must be in the file afterwards.
TEST(SettingsStoreFile, NoReturnedSetIsLostWhenTheProcessIsKilled) {
  TempFolder folder;
  const fs::path file = folder / "settings.db";
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  // The fork comes before any store is open, since an SQLite connection must not be carried across
  // a fork. The child opens its own.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    auto store = SettingsStore::OpenFile(file, nullptr);
    // _exit skips the exit handlers and stream flushing that the child inherited from the test
    // process. An exit code also differs from death by signal, so the parent can tell that the
    // child stopped by itself.
    if (store->Degraded()) ::_exit(2);
    for (std::int32_t i = 0; i < 1'000'000; ++i) {
      store->SetInt("k" + std::to_string(i), i);
      store->SetInt("latest", i);
      store->SetString("text", std::to_string(i));
      // Sent only after all three sets have returned, so a number in the pipe promises that its
      // values are saved.
      if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(3);
    }
    ::_exit(0);
  }
  ::close(fds[1]);

  std::vector<std::int32_t> reported;
  // Returns false at the end of the pipe or on a short read. The end is seen only because the
  // parent closed its own copy of the writing end; otherwise the read would block after the
  // child's death.
  auto readOne = [&] {
    std::int32_t v;
    if (::read(fds[0], &v, sizeof v) != sizeof v) return false;
    reported.push_back(v);
    return true;
  };
  // Let the child get well into its sets, then kill it in the middle of one.
  while (reported.size() < 200 && readOne()) {
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Reports written before the kill may still wait in the pipe. They are promises too, so they are
  // collected before the file is checked.
  while (readOne()) {
  }
  ::close(fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself with status " << status;
  ASSERT_GE(reported.size(), 200u);

  QuietLog log;
  auto store = SettingsStore::OpenFile(file, &log);
  ASSERT_FALSE(store->Degraded()) << store->Problem();
  for (std::int32_t i : reported)
    ASSERT_EQ(store->GetInt("k" + std::to_string(i)), i);
  // The child may have been killed after a set but before its report. If the last report was 250,
  // the file may hold 250 or already 251, but never less.
  EXPECT_GE(store->GetInt("latest"), reported.back());
  EXPECT_GE(std::stoi(store->GetString("text")), reported.back());
}

// Writes a healthy store with enough values to span several pages, then closes it.
void WriteHealthyStore(const fs::path& file) {
  auto store = SettingsStore::OpenFile(file, nullptr);
  // 400 values of 100 characters make at least 40,000 bytes, so damage from the second or third
  // 4096-byte page onward hits real content.
  for (int i = 0; i < 400; ++i)
    store->SetString("key " + std::to_string(i), std::string(100, 'v'));
}

// One way to spoil a store file. apply starts from an empty folder and must leave a closed file at
// the given path.
struct Damage {
  const char* name;
  void (*apply)(const fs::path& file);
};

const Damage kDamages[] = {
    {"Garbage",
     [](const fs::path& file) {
       // The fixed seed makes the garbage the same in every run, so a failure can be repeated.
       std::mt19937 rng(7);
       std::string bytes(8192, '\0');
       for (char& c : bytes)
         c = static_cast<char>(rng());
       WriteAll(file, bytes);
     }},
    {"TextFile", [](const fs::path& file) { WriteAll(file, "Player Name=You\nGame Count=3\n"); }},
    {"TruncatedToHalf",
     [](const fs::path& file) {
       WriteHealthyStore(file);
       // The header and the first pages stay as they were; what is lost is the rest of the pages
       // the database still refers to.
       fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"TruncatedInsideTheHeader",
     [](const fs::path& file) {
       WriteHealthyStore(file);
       // An SQLite header takes 100 bytes, so 60 cut it off in the middle.
       fs::resize_file(file, 60);
     }},
    {"OnePageZeroed",
     [](const fs::path& file) {
       WriteHealthyStore(file);
       std::string bytes = ReadAll(file);
       // Clears bytes 8192 to 12287, the third page when pages are 4096 bytes. The header is
       // intact, so the damage shows only to a check that goes beyond it. The size test keeps the
       // loop inside a shorter file.
       for (std::size_t i = 2 * 4096; i < 3 * 4096 && i < bytes.size(); ++i)
         bytes[i] = 0;
       WriteAll(file, bytes);
     }},
    {"HeaderMagicChanged",
     [](const fs::path& file) {
       WriteHealthyStore(file);
       std::string bytes = ReadAll(file);
       // Changes the first letter of the signature that starts every SQLite database; all the
       // values behind it are still intact.
       bytes[0] = 'X';
       WriteAll(file, bytes);
     }},
    {"PagesOverwritten",
     [](const fs::path& file) {
       WriteHealthyStore(file);
       std::string bytes = ReadAll(file);
       // Starts after the first 4096 bytes, so the header survives and the file still looks like a
       // database from its beginning.
       for (std::size_t i = 4096; i < bytes.size(); ++i)
         bytes[i] = static_cast<char>(0xA5);
       WriteAll(file, bytes);
     }},
};

void PrintTo(const Damage& damage, std::ostream* os) {
  *os << damage.name;
}

class DamagedStore : public ::testing::TestWithParam<Damage> {};

// Opens a spoiled file and expects it to be renamed, not deleted or repaired, while the run
// continues in memory. A later start must find the name free and begin an empty store there.
TEST_P(DamagedStore, IsMovedAsideAndTheGameRunsInMemory) {
  TempFolder folder;
  const fs::path file = folder / "settings.db";
  GetParam().apply(file);
  // Taken before the store opens, to prove later that moving the file aside did not change its
  // content.
  const std::string damagedBytes = ReadAll(file);

  QuietLog log;
  {
    auto store = SettingsStore::OpenFile(file, &log);
    EXPECT_TRUE(store->Degraded());
    EXPECT_FALSE(store->Problem().empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("damaged"), std::string::npos) << log.Lines()[0];

    // The damaged file is kept, under a name that says so, with its bytes untouched.
    EXPECT_FALSE(fs::exists(file));
    auto files = FilesIn(folder.Path());
    // Exactly one entry means that the file was moved, not copied, and that no journal file was
    // left beside it.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].filename().string().find("damaged"), std::string::npos);
    EXPECT_EQ(ReadAll(files[0]), damagedBytes);

    // The store still keeps values for this run.
    store->SetInt("Game Count", 4);
    EXPECT_EQ(store->GetInt("Game Count"), 4);
    EXPECT_EQ(log.Lines().size(), 1u);
  }

  // The next start begins a fresh file beside the kept one.
  auto fresh = SettingsStore::OpenFile(file, &log);
  EXPECT_FALSE(fresh->Degraded()) << fresh->Problem();
  EXPECT_EQ(fresh->GetInt("Game Count"), 0);
  fresh->SetInt("Game Count", 1);
  EXPECT_EQ(fresh->GetInt("Game Count"), 1);
  // At least two, because an open store may keep journal files next to its database in addition to
  // the damaged file that was kept.
  EXPECT_EQ(FilesIn(folder.Path()).size() >= 2, true);
  // Still the one line from the first start: beginning a fresh file is not reported as a problem.
  EXPECT_EQ(log.Lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStoreFile, AFolderThatCannotBeMadeFallsBackToMemory) {
  TempFolder folder;
  // A plain file stands where a parent folder is needed, so creating the path fails whatever
  // rights the test runs with.
  WriteAll(folder / "occupied", "a file where the folder should be");
  const fs::path file = folder / "occupied" / "settings" / "settings.db";
  QuietLog log;
  auto store = SettingsStore::OpenFile(file, &log);
  EXPECT_TRUE(store->Degraded());
  EXPECT_FALSE(store->Problem().empty());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(ReadAll(folder / "occupied"), "a file where the folder should be");
  store->SetString("Player Name", "Robin");
  EXPECT_EQ(store->GetString("Player Name"), "Robin");
}

// A folder under the store's name cannot be opened as a database, but it must not be moved aside
// as a damaged one either.
TEST(SettingsStoreFile, AFileThatIsAFolderIsLeftAlone) {
  TempFolder folder;
  const fs::path file = folder / "settings.db";
  fs::create_directories(file / "inside");
  QuietLog log;
  auto store = SettingsStore::OpenFile(file, &log);
  EXPECT_TRUE(store->Degraded());
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(fs::is_directory(file / "inside")) << "a folder is not a damaged store";
  store->SetInt("Game Count", 2);
  EXPECT_EQ(store->GetInt("Game Count"), 2);
}

// A log file of the last writes that is garbage is not the store's content: SQLite checks each
// of its frames and ignores what does not check out, so the store opens with what it holds.
TEST(SettingsStoreFile, AGarbageWriteAheadLogLosesNothingCommitted) {
  TempFolder folder;
  const fs::path file = folder / "settings.db";
  {
    auto store = SettingsStore::OpenFile(file, nullptr);
    store->SetInt("Game Count", 5);
  }
  std::mt19937 rng(11);
  std::string bytes(40000, '\0');
  for (char& c : bytes)
    c = static_cast<char>(rng());
  // SQLite looks for its write-ahead log under the database name with "-wal" added, so the next
  // opening finds this garbage. The store was closed first, which left the 5 in the main file.
  WriteAll(fs::path(file.string() + "-wal"), bytes);
  QuietLog log;
  auto store = SettingsStore::OpenFile(file, &log);
  EXPECT_FALSE(store->Degraded()) << store->Problem();
  EXPECT_EQ(store->GetInt("Game Count"), 5);
  // Writing after the garbage was met shows that new values are not lost behind it; the next
  // opening must read 6.
  store->SetInt("Game Count", 6);
  store.reset();
  EXPECT_EQ(SettingsStore::OpenFile(file, &log)->GetInt("Game Count"), 6);
  EXPECT_TRUE(log.Lines().empty());
}

// A database of another program under the store's name is left as it is.
TEST(SettingsStoreFile, ADatabaseOfAnotherLayoutIsLeftAlone) {
  TempFolder folder;
  const fs::path file = folder / "settings.db";
  {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // The table has the expected name but neither a key nor a value column, so unlike the table
    // with an extra column in store_fault_test.cpp, it cannot even be read.
    sqlite3_exec(db, "CREATE TABLE settings(name TEXT, setting INTEGER)", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
  }
  const std::string before = ReadAll(file);
  QuietLog log;
  {
    auto store = SettingsStore::OpenFile(file, &log);
    EXPECT_TRUE(store->Degraded());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].find("damaged"), std::string::npos) << log.Lines()[0];
    store->SetInt("Game Count", 1);
    EXPECT_EQ(store->GetInt("Game Count"), 1);
  }
  // Compared after the store has closed, so neither the opening, the set nor the closing may have
  // touched the foreign database.
  EXPECT_EQ(ReadAll(file), before);
}

// Memory chosen on purpose is a normal state. Degraded() marks a store that wanted a file and
// could not use it.
TEST(SettingsStoreMemory, IsNotDegraded) {
  QuietLog log;
  auto store = SettingsStore::InMemory(&log);
  EXPECT_FALSE(store->Degraded());
  EXPECT_EQ(store->Problem(), "");
}

}  // namespace
