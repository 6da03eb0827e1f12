// The cost of one settings set on a store file: the end of a round writes several counters in a
// row, each committed to disk before it returns, so the tail of this figure is what a player
// may feel. Each set is timed on its own and the percentiles are reported as counters.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/store.h"

namespace {

namespace fs = std::filesystem;

// A store file in a fresh temporary folder, removed afterwards.
class TempStore {
 public:
  explicit TempStore(const char* name)
      : folder_(fs::temp_directory_path() /
                ("spades-bench-" + std::to_string(::getpid()) + "-" + name)) {
    fs::remove_all(folder_);
    log_.SetSink({});
    store_ = plat::SettingsStore::OpenFile(folder_ / "settings.db", &log_);
  }
  ~TempStore() {
    store_.reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  plat::SettingsStore& Store() { return *store_; }

 private:
  fs::path folder_;
  plat::Log log_;
  std::unique_ptr<plat::SettingsStore> store_;
};

void ReportPercentiles(benchmark::State& state, std::vector<double>& ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
  state.counters["p50_ms"] = at(0.50);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = ms.back();
}

// Times each call of `step` on a fresh store file and reports the percentiles of one set.
template <class Step>
void TimeEachStep(benchmark::State& state, const char* name, Step step) {
  TempStore temp(name);
  if (temp.Store().Degraded()) {
    state.SkipWithError(temp.Store().Problem().c_str());
    return;
  }
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    step(temp.Store());
    auto end = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  ReportPercentiles(state, ms);
}

// Keys of the real game, so the table holds the rows it will hold in play.
const char* const kCounterKeys[] = {"Game Count",    "Win Count", "Win Bid",       "Bid Count",
                                    "Bid Win Count", "Nil Count", "Player Score",  "Win Streak",
                                    "Daily Win",     "Daily Nil", "Daily Complete"};

void BM_StoreSetInt(benchmark::State& state) {
  std::int32_t value = 0;
  std::size_t key = 0;
  TimeEachStep(state, "set-int", [&](plat::SettingsStore& store) {
    store.SetInt(kCounterKeys[key], ++value);
    key = (key + 1) % std::size(kCounterKeys);
  });
}
BENCHMARK(BM_StoreSetInt)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void BM_StoreSetString(benchmark::State& state) {
  const std::string results[] = {"W", "W,L", "W,L,L", "W,L,L,W", "W,L,L,W,W"};
  std::size_t n = 0;
  TimeEachStep(state, "set-string", [&](plat::SettingsStore& store) {
    store.SetString("Last Matches", results[n++ % std::size(results)]);
  });
}
BENCHMARK(BM_StoreSetString)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// The statistics of a won game's last round end, as one transaction: a dozen sets, one commit.
void BM_StoreRoundEndTransaction(benchmark::State& state) {
  std::int32_t value = 0;
  TimeEachStep(state, "round-end", [&](plat::SettingsStore& store) {
    plat::StoreTransaction event(store);
    ++value;
    for (const char* key : kCounterKeys)
      store.SetInt(key, value);
    store.SetString("Last Matches", value % 2 ? "W,L" : "W,L,W");
    store.SetString("Last Game", "finished");
  });
}
BENCHMARK(BM_StoreRoundEndTransaction)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// A read, for comparison: reads are served from the values the store keeps in memory.
void BM_StoreGetInt(benchmark::State& state) {
  TempStore temp("get-int");
  temp.Store().SetInt("Game Count", 5);
  for (auto _ : state)
    benchmark::DoNotOptimize(temp.Store().GetInt("Game Count"));
}
BENCHMARK(BM_StoreGetInt);

}  // namespace
