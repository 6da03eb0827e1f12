// A run given no seed draws one, says which in its log, and can be played again from it.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>

#include "tests/app/child_run.h"
#include "tests/temp_folder.h"

namespace {

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The seed a run wrote to its log, or "" when it wrote none.
std::string LoggedSeed(const ChildRun& run) {
  std::smatch m;
  return std::regex_search(run.errors, m, std::regex("(^|\n)seed ([0-9]+)\n")) ? m[2].str() : "";
}

TEST(Seed, EachRunWithoutASeedDealsItsOwnGameAndLogsTheSeedThatReplaysIt) {
  TempFolder folder;
  auto events = [&](int n) { return (folder / ("run" + std::to_string(n) + ".jsonl")).string(); };
  ChildRun first = RunInChild({"--headless", "--rounds", "1", "--events", events(1)});
  ChildRun second = RunInChild({"--headless", "--rounds", "1", "--events", events(2)});
  ASSERT_EQ(first.status, 0) << first.errors;
  ASSERT_EQ(second.status, 0) << second.errors;
  const std::string seed = LoggedSeed(first);
  ASSERT_FALSE(seed.empty()) << first.errors;
  EXPECT_NE(seed, LoggedSeed(second));
  ASSERT_FALSE(Read(events(1)).empty());
  EXPECT_NE(Read(events(1)), Read(events(2))) << "two starts dealt the same game";

  ChildRun replay =
      RunInChild({"--headless", "--rounds", "1", "--seed", seed, "--events", events(3)});
  ASSERT_EQ(replay.status, 0) << replay.errors;
  EXPECT_EQ(LoggedSeed(replay), seed);
  EXPECT_EQ(Read(events(3)), Read(events(1))) << "the logged seed replays the game";
}

}  // namespace
