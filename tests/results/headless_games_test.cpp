/*
 * Plays six headless games from a fixed seed into a fresh directory, then checks the saved
 * settings against the event log of the same run. One pass over the log's lines tallies the first
 * seat's bids, tricks, nils and gains along with the game results. The settings file is then
 * opened through PlayerPrefs and its counters are compared with those tallies. The run has to come
 * first, because it writes both the log and the settings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/headless.h"
#include "platform/log.h"
#include "platform/store.h"
#include "profile/level_rules.h"
#include "profile/player_prefs.h"

namespace {

// The numbers of a JSON array that follows a key on one event line: "tricks":[5,4,2,2].
std::vector<int> Numbers(const std::string& line, const std::string& key) {
  std::vector<int> out;
  auto at = line.find("\"" + key + "\":[");
  if (at == std::string::npos) return out;
  // Steps over two quotes, a colon and a bracket besides the key itself: for "tricks" that is 6 +
  // 4 = 10 characters, which lands on the first number.
  at += key.size() + 4;
  while (line[at] != ']') {
    std::size_t used = 0;
    out.push_back(std::stoi(line.substr(at), &used));
    at += used;
    if (line[at] == ',') ++at;
  }
  return out;
}

bool Has(const std::string& line, const std::string& text) {
  return line.find(text) != std::string::npos;
}

TEST(HeadlessGames, TheStoreAgreesWithTheEventsOfWholeGames) {
  auto dir = std::filesystem::path(SPADES_BINARY_DIR) / "headless_games_test";
  // Counters saved by an earlier run would add to this one's and no longer match the tallies.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto events = (dir / "out.jsonl").string();
  ASSERT_EQ(app::RunHeadless({"--headless", "--games", "6", "--seed", "11", "--events", events,
                              "--data-dir", dir.string()}),
            0);

  int games = 0, results = 0, wins = 0, bids = 0, tricks = 0, made = 0, nils = 0, score = 0;
  std::string lastMatches;
  std::ifstream in(events);
  for (std::string line; std::getline(in, line);) {
    if (Has(line, "\"event\":\"game\"")) ++games;
    if (Has(line, "\"event\":\"round\"")) {
      auto b = Numbers(line, "bids"), t = Numbers(line, "tricks");
      auto r = Numbers(line, "roundScores");
      ASSERT_EQ(b.size(), 4u);
      ASSERT_EQ(r.size(), 2u) << "a team game reports two round scores";
      EXPECT_EQ(t[0] + t[1] + t[2] + t[3], 13) << line;
      ++bids;
      tricks += t[0];
      // Extra tricks still make a bid, except a bid of zero, which needs exactly zero: 4 tricks on
      // a bid of 3 count, 1 trick on a bid of 0 does not.
      if (t[0] >= b[0] && (b[0] != 0 || t[0] == 0)) ++made;
      if (b[0] == 0 && t[0] == 0) ++nils;
      if (r[0] > 0) score += r[0];
    }
    if (Has(line, "\"event\":\"result\"")) {
      ++results;
      bool won = Has(line, "\"result\":\"win\"");
      wins += won;
      // Builds a list such as W,L,W,W,L,W. An entry and its comma take two characters, so dropping
      // the first two further down removes the oldest of six.
      lastMatches += std::string(lastMatches.empty() ? "" : ",") + (won ? "W" : "L");
      auto totals = Numbers(line, "totals");
      ASSERT_EQ(totals.size(), 2u);
      EXPECT_EQ(won, totals[0] > totals[1]) << line;
      EXPECT_TRUE(std::max(totals[0], totals[1]) >= 250 || std::min(totals[0], totals[1]) <= -200)
          << line;
    }
  }
  EXPECT_EQ(games, 6);
  EXPECT_EQ(results, 6);

  plat::Log log;
  log.SetSink({});
  auto store = plat::SettingsStore::OpenFile(dir / "settings.db", &log);
  PlayerPrefs prefs(*store);
  EXPECT_EQ(prefs.GetGameCount(), games);
  EXPECT_EQ(prefs.GetWinCount(), wins);
  EXPECT_EQ(prefs.GetDailyComplete(), results);
  EXPECT_EQ(prefs.GetBidCount(), bids);
  EXPECT_EQ(prefs.GetBidWinCount(), tricks);
  EXPECT_EQ(prefs.GetWinRoundCount(), made);
  EXPECT_EQ(prefs.GetNilCount(), nils);
  EXPECT_EQ(prefs.GetScore(), score);
  // Six results, of which the five most recent are kept, oldest first.
  EXPECT_EQ(prefs.GetLastMatches(), lastMatches.substr(2));
  EXPECT_EQ(prefs.GetLastGame(), "finished");
  int level = prefs.GetPreviousLevel();
  // The level's threshold is inclusive and the next one's is not: a score exactly on a threshold
  // belongs to the level that starts there.
  EXPECT_LE(profile::CalculateLevelScore(level), score);
  EXPECT_GT(profile::CalculateLevelScore(level + 1), score);
}

}  // namespace
