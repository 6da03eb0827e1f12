// The threads that share the turning of a frame's pictures.

#include "platform/sdl/worker_group.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace plat::sdl {
namespace {

// Round after round, with more or fewer parts than threads, every part runs exactly once and
// all of them have run when Run returns.
TEST(WorkerGroupTest, RunsEveryPartOnceBeforeReturning) {
  for (std::size_t threads : {0u, 1u, 3u}) {
    WorkerGroup group(threads);
    for (std::size_t parts : {0u, 1u, 2u, 3u, 4u, 7u, 100u}) {
      for (int round = 0; round < 20; ++round) {
        std::vector<std::atomic<int>> runs(parts);
        group.Run(parts, [&](std::size_t i) { runs[i].fetch_add(1); });
        for (std::size_t i = 0; i < parts; ++i)
          ASSERT_EQ(runs[i].load(), 1) << threads << " threads, part " << i << " of " << parts;
      }
    }
  }
}

// Parts that take a while are shared: the group's threads take some while the caller runs one.
TEST(WorkerGroupTest, PartsThatWaitForEachOtherRunTogether) {
  WorkerGroup group(3);
  std::atomic<int> arrived{0};
  std::set<std::thread::id> ran;
  std::mutex m;
  // Each of the four parts waits until all four have started, which happens only if four
  // threads run them at once; a group that runs them one after another gives up waiting.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  group.Run(4, [&](std::size_t) {
    arrived.fetch_add(1);
    while (arrived.load() < 4 && std::chrono::steady_clock::now() < giveUp)
      std::this_thread::yield();
    std::lock_guard lock(m);
    ran.insert(std::this_thread::get_id());
  });
  EXPECT_EQ(ran.size(), 4u);
}

}  // namespace
}  // namespace plat::sdl
