#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "scenes/headless_table.h"
#include "table/table_events.h"

namespace {

// Plays rounds on the headless table and writes down every event with the time it came at.
std::vector<std::string> PlayRounds(std::uint64_t seed, bool skip, int rounds,
                                    std::uint64_t* frames) {
  plat::Engine engine(plat::EngineConfig{.seed = seed,
                                         .screenSize = {1920, 1080},
                                         .assetRoot = {},
                                         .store = nullptr,
                                         .audio = nullptr,
                                         .host = nullptr});
  std::vector<std::string> log;
  auto at = [&] { return " @" + std::to_string(engine.FrameCount() ? engine.Now() : 0.0); };
  auto& ev = table::Events(engine);
  ev.onDeal = [&](int pick, const std::array<std::vector<std::string>, 4>& hands) {
    std::string line = "deal " + std::to_string(pick);
    for (const auto& h : hands)
      for (const auto& c : h)
        line += " " + c;
    log.push_back(line + at());
  };
  ev.onBid = [&](int seat, int bid) {
    log.push_back("bid " + std::to_string(seat) + " " + std::to_string(bid) + at());
  };
  ev.onPlay = [&](int seat, const std::string& card) {
    log.push_back("play " + std::to_string(seat) + " " + card + at());
  };
  ev.onTrick = [&](int, const std::vector<std::string>&, int winner) {
    log.push_back("trick " + std::to_string(winner) + at());
  };
  // The first start: the program answers the hand-layout popup itself.
  scenes::HeadlessTable table(engine, skip);
  table.Open();
  for (int r = 0; r < rounds; ++r)
    EXPECT_EQ(table.PlayRound(), scenes::HeadlessTable::Result::RoundOver);
  *frames = engine.FrameCount();
  return log;
}

TEST(SkipEquivalence, SkippingGivesTheSameEventsAtTheSameTimesAsRunningEveryFrame) {
  for (std::uint64_t seed : {7u, 21u}) {
    std::uint64_t skippedFrames = 0, allFrames = 0;
    auto skipped = PlayRounds(seed, true, 4, &skippedFrames);
    auto every = PlayRounds(seed, false, 4, &allFrames);
    // Each round: the deal, four bids, 52 cards and 13 tricks.
    ASSERT_EQ(every.size(), 4u * (1 + 4 + 52 + 13)) << "seed " << seed;
    EXPECT_EQ(skipped, every) << "seed " << seed;
    // The point of skipping: most frames of a round only move tweens along.
    EXPECT_LT(skippedFrames * 2, allFrames) << "seed " << seed;
  }
}

}  // namespace
