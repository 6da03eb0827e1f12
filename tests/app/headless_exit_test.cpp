// How the headless runner ends when its output or its store fails during play, and when
// another program has its data folder.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

#include "platform/fault_vfs.h"
#include "platform/folder_lock.h"
#include "platform/store.h"
#include "tests/app/child_run.h"
#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A file that cannot be opened reads as an empty string, so the checks on its text fail instead of
// the test crashing.
std::string Read(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(HeadlessExit, AnEventFileThatStopsTakingWritesEndsWithStatusOne) {
  TempFolder folder;
  const std::string events = (folder / "out.jsonl").string();
  ChildRun run = RunInChild({"--headless", "--games", "1", "--seed", "3", "--events", events}, [] {
    // The file may grow to 8 KiB, far less than a game's events.
    ::signal(SIGXFSZ, SIG_IGN);
    // Going past this limit raises SIGXFSZ, which by default kills the process and would show up
    // as a status above 128. With the signal ignored the write fails with an error instead, and
    // the runner gets to choose its own exit status. The limit is set after the fork, so the test
    // process keeps its own.
    rlimit limit{8192, 8192};
    ::setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(run.status, 1) << run.errors;
  auto messages = run.Messages();
  ASSERT_EQ(messages.size(), 1u) << run.errors;
  EXPECT_TRUE(Contains(messages[0], events)) << messages[0];
  EXPECT_LE(fs::file_size(events), 8192u);
}

// A store whose writes fail from the n-th on: the run plays on in memory, applies its options
// there, and ends with status 1 and one line naming the folder.
class HeadlessStoreFailure : public testing::TestWithParam<int> {};

TEST_P(HeadlessStoreFailure, EndsWithStatusOneNamingTheFolder) {
  TempFolder folder;
  const std::string dir = (folder / "data").string();
  const std::string events = (folder / "out.jsonl").string();
  const int failFrom = GetParam();
  ChildRun run = RunInChild({"--headless", "--games", "1", "--seed", "4", "--mode", "solo",
                             "--data-dir", dir, "--events", events},
                            [failFrom] {
                              // This runs in the child before the runner starts, so the faults are
                              // in place when the store is opened and the test process never sees
                              // them.
                              plat::FaultVfs::Install(true);
                              plat::FaultPlan p;
                              p.failWriteAt = failFrom;
                              plat::FaultVfs::SetPlan(p);
                            });
  EXPECT_EQ(run.status, 1) << run.errors;
  auto messages = run.Messages();
  // However many writes fail, the runner reports the trouble once.
  ASSERT_EQ(messages.size(), 1u) << run.errors;
  EXPECT_TRUE(Contains(messages[0], dir)) << messages[0];
  // The options of the command line held for the game all the same.
  std::string played = Read(events);
  // The events go to a file outside the data folder and show what was really played: the mode
  // asked for on the command line, although the store could not keep it.
  EXPECT_TRUE(Contains(played, "\"event\":\"game\"") && Contains(played, "\"mode\":\"solo\""))
      << played.substr(0, 300);
  EXPECT_TRUE(Contains(played, "\"event\":\"result\""));
}

// With 1 no write succeeds, while 40 lets 39 through first, so the failure comes at different
// depths of the run.
INSTANTIATE_TEST_SUITE_P(, HeadlessStoreFailure, testing::Values(1, 3, 40));

// The counterpart of the failure cases: with no fault plan the same seed gives status 0 and no
// message.
TEST(HeadlessExit, AStoreThatWorksEndsWithStatusZero) {
  TempFolder folder;
  const std::string dir = (folder / "data").string();
  ChildRun run = RunInChild({"--headless", "--games", "1", "--seed", "4", "--data-dir", dir});
  EXPECT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(run.Messages().empty()) << run.errors;
}

TEST(HeadlessExit, ASecondProgramOnOneDataFolderEndsWithStatusTwo) {
  TempFolder folder;
  const fs::path dir = folder / "data";
  plat::FolderLock::Outcome outcome;
  // The test process plays the first program, and holds the folder for as long as this object
  // lives.
  auto held = plat::FolderLock::Take(dir, outcome);
  ASSERT_EQ(outcome, plat::FolderLock::Outcome::Taken);

  const std::string events = (folder / "out.jsonl").string();
  ChildRun run =
      RunInChild({"--headless", "--games", "1", "--data-dir", dir.string(), "--events", events});
  EXPECT_EQ(run.status, 2) << run.errors;
  auto messages = run.Messages();
  ASSERT_EQ(messages.size(), 1u) << run.errors;
  EXPECT_TRUE(Contains(messages[0], dir.string())) << messages[0];
  EXPECT_FALSE(fs::exists(events)) << "nothing was played";
  // With no settings file either, the runner must have given up before it created a store in the
  // folder.
  EXPECT_FALSE(fs::exists(dir / "settings.db"));

  // Once the first program is gone, the folder is free again.
  held.reset();
  EXPECT_EQ(RunInChild({"--headless", "--games", "1", "--data-dir", dir.string()}).status, 0);
}

TEST(FolderLock, IsHeldUntilTheProgramEndsHoweverItEnds) {
  TempFolder folder;
  // The pipe tells the parent when the child has tried for the lock. Without that wait the parent
  // could take the folder first and the test would depend on timing.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  if (child == 0) {
    plat::FolderLock::Outcome outcome;
    auto lock = plat::FolderLock::Take(folder.Path(), outcome);
    char c = outcome == plat::FolderLock::Outcome::Taken ? 'y' : 'n';
    if (::write(ready[1], &c, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char c = 0;
  // Blocks until the child reports. The child then sleeps in pause with the lock in hand, so the
  // attempt below meets a living holder.
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');
  plat::FolderLock::Outcome outcome;
  EXPECT_EQ(plat::FolderLock::Take(folder.Path(), outcome), nullptr);
  EXPECT_EQ(outcome, plat::FolderLock::Outcome::HeldElsewhere);

  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // SIGKILL runs no destructors, so the lock can only have been released by the system as the
  // process ended. The waitpid before this makes sure that the end has come.
  auto lock = plat::FolderLock::Take(folder.Path(), outcome);
  EXPECT_NE(lock, nullptr);
  EXPECT_EQ(outcome, plat::FolderLock::Outcome::Taken);
  ::close(ready[0]);
  ::close(ready[1]);
}

}  // namespace
