#include <benchmark/benchmark.h>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "scenes/headless_table.h"

namespace {

// CPU time of one whole round of the headless table, deal to the 13th trick gathered, seat A
// played by the program. Rounds follow each other in one program, games included, as in the
// runner.
void RunRounds(benchmark::State& state, bool skip) {
  plat::EngineConfig config;
  config.seed = 7;
  plat::Engine engine(std::move(config));
  PlayerPrefs(engine.Store()).SetGameCount(1);
  scenes::HeadlessTable table(engine, skip);
  table.Open();
  for (auto _ : state) {
    if (table.PlayRound() != scenes::HeadlessTable::Result::RoundOver) {
      state.SkipWithError("the round did not end");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_HeadlessRound(benchmark::State& state) {
  RunRounds(state, true);
}
BENCHMARK(BM_HeadlessRound)->Unit(benchmark::kMicrosecond);

// The same rounds with every frame run, for comparison.
void BM_HeadlessRoundEveryFrame(benchmark::State& state) {
  RunRounds(state, false);
}
BENCHMARK(BM_HeadlessRoundEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
