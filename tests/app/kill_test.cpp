// A headless run of a few games killed at every write of its store: the store opens after each
// kill, and its statistics are those of a whole number of the game's events, as an uninterrupted
// run of the same games passes through them.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "platform/fault_vfs.h"
#include "platform/store.h"
#include "scenes/headless_table.h"
#include "scenes/results_player.h"
#include "scoring/result_events.h"
#include "table/table_events.h"
#include "tests/platform/store_faults.h"
#include "tests/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using plat::FaultPlan;
using plat::FaultVfs;
using plat::SettingsStore;

const char* const kStatistics[] = {
    "Game Count",    "Win Count",     "Win Streak",     "Win Bid",    "Bid Count",
    "Bid Win Count", "Nil Count",     "Goal Count",     "Star Count", "Player Score",
    "Last Game",     "Last Matches",  "Previous Level", "Daily Win",  "Daily BidWin",
    "Daily Nil",     "Daily Complete"};

using Statistics = std::vector<std::string>;

Statistics Read(const SettingsStore& s) {
  Statistics out;
  for (const char* key : kStatistics)
    out.push_back(std::to_string(s.GetInt(key)) + "|" + s.GetString(key));
  return out;
}

std::string Describe(const Statistics& stats) {
  std::string out;
  for (std::size_t i = 0; i < stats.size(); ++i)
    out += std::string(kStatistics[i]) + "=" + stats[i] + " ";
  return out;
}

// The games of a run: how many, of which mode, dealt from which seed.
struct GamesRun {
  const char* mode;
  int games;
  std::uint64_t seed;
};

void PrintTo(const GamesRun& r, std::ostream* os) {
  *os << r.games << " " << r.mode << " games, seed " << r.seed;
}

// Plays the games on a store file through the fault layer. `quiet` is called between every two
// steps of the table: no event of the statistics is under way there, since each is set within
// one step.
void PlayGames(const GamesRun& run, const fs::path& file,
               const std::function<void(const SettingsStore&)>& quiet) {
  plat::EngineConfig config;
  config.seed = run.seed;
  config.store = SettingsStore::OpenFile(file, nullptr, FaultVfs::kName);
  plat::Engine engine(std::move(config));
  engine.Log().SetSink({});
  // One fixed day, so the daily goals draw the same in every run.
  engine.Clock().Fix({2026, 5, 14, 12, 0, 0, 4});
  int done = 0;
  scoring::Results(engine).onRound = [&](const scoring::RoundReport& r) {
    if (!r.gameEnd.empty()) done += 1;
  };
  scenes::HeadlessTable runner(engine, true);
  // The mode is stored again once the scene's first start has written its defaults, before the
  // first game is dealt.
  PlayerPrefs(engine.Store()).SetGameType(run.mode);
  runner.Open();
  PlayerPrefs(engine.Store()).SetGameType(run.mode);
  scenes::ResultsPlayer results(engine, "relax");
  runner.AlsoAct([&results] { return results.Act(); });
  runner.PlayUntil([&] {
    quiet(engine.Store());
    return done >= run.games;
  });
  quiet(engine.Store());
}

class KilledHeadlessRun : public testing::TestWithParam<GamesRun> {};

TEST_P(KilledHeadlessRun, LeavesTheStatisticsOfWholeEvents) {
  FaultLayer layer;
  const GamesRun& run = GetParam();
  std::set<Statistics> whole;
  std::vector<Statistics> order;
  int writes = 0;
  {
    TempFolder dry;
    FaultPlan p;
    p.skipSyncs = true;
    FaultVfs::SetPlan(p);
    whole.insert(Read(*SettingsStore::InMemory(nullptr)));
    PlayGames(run, dry / "settings.db", [&](const SettingsStore& s) {
      if (whole.insert(Read(s)).second) order.push_back(Read(s));
    });
    writes = FaultVfs::Counts().writes;
  }
  ASSERT_GT(order.size(), 10u);
  ASSERT_GT(writes, 60);

  int between = 0;
  std::map<std::string, int> found;  // the last quiet state reached, by games finished
  // A few children run at once; each is killed at its own write.
  constexpr int kAtOnce = 6;
  for (int first = 1; first <= writes; first += kAtOnce) {
    std::vector<std::pair<int, std::unique_ptr<TempFolder>>> batch;
    for (int killAt = first; killAt < first + kAtOnce && killAt <= writes; ++killAt) {
      auto folder = std::make_unique<TempFolder>();
      const fs::path file = *folder / "settings.db";
      pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        FaultPlan p;
        p.skipSyncs = true;
        p.tornWrites = killAt % 2 == 0;
        p.beforeWrite = [killAt](int n) {
          if (n == killAt) ::_exit(9);
        };
        FaultVfs::SetPlan(std::move(p));
        PlayGames(run, file, [](const SettingsStore&) {});
        ::_exit(0);
      }
      batch.emplace_back(child, std::move(folder));
    }
    int killAt = first;
    for (auto& [child, folder] : batch) {
      int status = 0;
      ::waitpid(child, &status, 0);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9) << "kill at write " << killAt;
      SilentLog log;
      auto store = SettingsStore::OpenFile(*folder / "settings.db", &log);
      ASSERT_FALSE(store->Degraded()) << "kill at write " << killAt << ": " << store->Problem();
      Statistics stats = Read(*store);
      if (!whole.count(stats)) {
        between += 1;
        ADD_FAILURE() << "kill at write " << killAt << " left " << Describe(stats);
      } else {
        found["after " + std::to_string(store->GetInt("Daily Complete")) + " whole games"] += 1;
      }
      killAt += 1;
    }
  }
  std::cout << run.mode << ": " << writes << " kill points, " << order.size()
            << " distinct whole states; " << between << " kills left a state between events;";
  for (auto& [kind, n] : found)
    std::cout << " " << n << " x " << kind << ";";
  std::cout << "\n";
}

INSTANTIATE_TEST_SUITE_P(, KilledHeadlessRun,
                         testing::Values(GamesRun{"team", 3, 21}, GamesRun{"solo", 3, 8}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
