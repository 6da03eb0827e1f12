/*
 * Plays whole games or a fixed number of rounds in team and solo mode, and holds two records of
 * the run against each other. The event file is read line by line, checking the rules of each
 * round and result while adding up the player's own figures, which stand at index 0 of each array.
 * The settings store is then opened and its statistics must equal those sums. The events are
 * therefore the reference, and a statistic counted twice or missed shows up as a difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/headless.h"
#include "model/player_prefs.h"
#include "platform/log.h"
#include "platform/store.h"
#include "profile/level_rules.h"
#include "tests/app/event_lines.h"

namespace {

using namespace event_lines;

// Whole games, or a number of rounds, of one mode on a fresh store.
struct GamesCase {
  // Names the test and its data folder, so it must be unique among the cases and hold only
  // characters that GoogleTest allows in a test name.
  std::string name;
  std::string mode;
  std::string count;  // "--games" or "--rounds"
  int n;
  std::uint64_t seed;
};

// GoogleTest finds this by argument lookup and uses it to print the parameter when a case fails.
void PrintTo(const GamesCase& c, std::ostream* os) {
  *os << c.count << " " << c.n << " " << c.mode << ", seed " << c.seed;
}

// The number after a key on one event line: "game":3.
long Number(const std::string& line, const std::string& key) {
  auto at = line.find("\"" + key + "\":");
  if (at == std::string::npos) return -1;
  // The 3 covers the two quotes and the colon: for "game":3 the key has 4 characters, so the
  // number starts 7 after the match.
  return std::stol(line.substr(at + key.size() + 3));
}

class HeadlessGames : public testing::TestWithParam<GamesCase> {};

TEST_P(HeadlessGames, TheStoreAgreesWithTheEvents) {
  const GamesCase& c = GetParam();
  const bool solo = c.mode == "solo";
  const bool wholeGames = c.count == "--games";
  auto dir = std::filesystem::path(SPADES_BINARY_DIR) / ("headless_games_test_" + c.name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto events = (dir / "out.jsonl").string();
  // A fixed start keeps the day's counters of the run whole, whenever the test runs.
  ASSERT_EQ(app::RunHeadless({"--headless", c.count, std::to_string(c.n), "--seed",
                              std::to_string(c.seed), "--mode", c.mode, "--events", events,
                              "--data-dir", dir.string(), "--start-time", "2026-12-24T10:00"}),
            0);

  int games = 0, results = 0, wins = 0, bids = 0, tricks = 0, made = 0, nils = 0, score = 0;
  int rounds = 0;
  bool lastRoundEndedAGame = false;
  std::vector<std::string> played;  // "W" or "L" per game, in order of play
  std::ifstream in(events);
  for (std::string line; std::getline(in, line);) {
    if (Has(line, "\"event\":\"game\"")) {
      ++games;
      EXPECT_TRUE(Has(line, "\"mode\":\"" + c.mode + "\"")) << line;
      EXPECT_EQ(Number(line, "game"), games) << "games are numbered in order: " << line;
      EXPECT_GE(Number(line, "firstSeat"), 0) << line;
    } else if (const long game = Number(line, "game"); game >= 0) {
      EXPECT_EQ(game, games) << "every event of a game belongs to the game under way: " << line;
    }
    if (Has(line, "\"event\":\"round\"")) {
      ++rounds;
      // An empty gameEnd means that the game goes on after this round.
      lastRoundEndedAGame = !Has(line, "\"gameEnd\":\"\"");
      auto b = Numbers(line, "bids"), t = Numbers(line, "tricks");
      auto r = Numbers(line, "roundScores");
      ASSERT_EQ(b.size(), 4u);
      ASSERT_EQ(r.size(), solo ? 4u : 2u) << "a round score per side";
      EXPECT_EQ(t[0] + t[1] + t[2] + t[3], 13) << line;
      ++bids;
      tricks += t[0];
      // A bid is made by taking at least as many tricks, but a bid of 0 only by taking none. Bid 4
      // with 5 tricks counts; bid 0 with 1 trick does not, although 1 is at least 0.
      if (t[0] >= b[0] && (b[0] != 0 || t[0] == 0)) ++made;
      if (b[0] == 0 && t[0] == 0) ++nils;
      if (r[0] > 0) score += r[0];
    }
    if (Has(line, "\"event\":\"result\"")) {
      ++results;
      bool won = Has(line, "\"result\":\"win\"");
      wins += won;
      played.push_back(won ? "W" : "L");
      auto totals = Numbers(line, "totals");
      ASSERT_EQ(totals.size(), solo ? 4u : 2u);
      int best = *std::max_element(totals.begin(), totals.end());
      int worst = *std::min_element(totals.begin(), totals.end());
      // Together with the next check, that the best total is held by one side only, this makes a
      // win mean strictly ahead of every other side.
      EXPECT_EQ(won, totals[0] == best) << line;
      EXPECT_EQ(std::count(totals.begin(), totals.end(), best), 1) << "a game never ends tied";
      // A solo game needs a best total above 120, so 120 itself is not enough. A team game ends at
      // 250 or more, or when a side has fallen to -200 or less.
      if (solo)
        EXPECT_GT(best, 120) << line;
      else
        EXPECT_TRUE(best >= 250 || worst <= -200) << line;
    }
  }
  if (wholeGames) {
    EXPECT_EQ(games, c.n);
    EXPECT_EQ(results, c.n);
  } else {
    EXPECT_EQ(rounds, c.n);
    // A game that ends starts the next one; the run may end in the middle of one.
    EXPECT_GT(results, 0) << "the rounds asked for finish at least one game";
    // If 3 games have results and the last round left another one open, 4 games must have started.
    EXPECT_EQ(games, results + (lastRoundEndedAGame ? 0 : 1));
  }

  plat::Log log;
  log.SetSink({});
  auto store = plat::SettingsStore::OpenFile(dir / "settings.db", &log);
  PlayerPrefs prefs(*store);
  EXPECT_EQ(prefs.GetGameType(), c.mode);
  // This statistic counts games started, while the daily one below counts games finished, so the
  // two differ by one when a run stops in mid-game.
  EXPECT_EQ(prefs.GetGameCount(), games);
  EXPECT_EQ(prefs.GetWinCount(), wins);
  EXPECT_EQ(prefs.GetDailyComplete(), results);
  EXPECT_EQ(prefs.GetBidCount(), bids);
  // Despite its name this holds the tricks taken, not the number of bids won.
  EXPECT_EQ(prefs.GetBidWinCount(), tricks);
  EXPECT_EQ(prefs.GetWinRoundCount(), made);
  EXPECT_EQ(prefs.GetNilCount(), nils);
  EXPECT_EQ(prefs.GetScore(), score);
  // The five most recent results are kept, oldest first.
  std::string lastMatches;
  // The size is unsigned, so it is compared with 5 before subtracting; 4 - 5 would wrap round.
  // With 6 games the loop starts at index 1 and drops the oldest.
  for (std::size_t k = played.size() > 5 ? played.size() - 5 : 0; k < played.size(); ++k)
    lastMatches += (lastMatches.empty() ? "" : ",") + played[k];
  EXPECT_EQ(prefs.GetLastMatches(), lastMatches);
  EXPECT_EQ(prefs.GetLastGame(), lastRoundEndedAGame ? "finished" : "started");
  int level = prefs.GetPreviousLevel();
  // The stored level must be the highest one whose threshold the score has reached: its own is not
  // above the score, and the next one is.
  EXPECT_LE(profile::CalculateLevelScore(level), score);
  EXPECT_GT(profile::CalculateLevelScore(level + 1), score);
}

INSTANTIATE_TEST_SUITE_P(Modes, HeadlessGames,
                         testing::Values(GamesCase{"team", "team", "--games", 6, 11},
                                         GamesCase{"solo", "solo", "--games", 4, 5},
                                         GamesCase{"teamRounds", "team", "--rounds", 40, 7},
                                         GamesCase{"soloRounds", "solo", "--rounds", 45, 3}),
                         [](const testing::TestParamInfo<GamesCase>& info) {
                           return info.param.name;
                         });

}  // namespace
