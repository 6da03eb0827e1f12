#include <benchmark/benchmark.h>

#include <string>

#include "app/headless.h"

namespace {

// Whole games of the headless runner on the virtual clock, with the settings store in memory and
// no event log: the CPU per game of a full table (deal, bidding, play, round ends, results).
void BM_HeadlessWholeGame(benchmark::State& state) {
  const int games = 20;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    int rc = app::RunHeadless(
        {"--headless", "--games", std::to_string(games), "--seed", std::to_string(seed++)});
    if (rc != 0) state.SkipWithError("the runner failed");
  }
  // Games per second of CPU; its inverse is the CPU time per whole game.
  state.SetItemsProcessed(state.iterations() * games);
}
BENCHMARK(BM_HeadlessWholeGame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
