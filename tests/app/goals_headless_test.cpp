/*
 * Plays 24 games that start at 22:30 on the last day of the year, then works out the goals,
 * counters and score a second time from the event file alone. The store the run left behind is
 * opened afterwards and must hold the same values. Totals such as score, claims and stars cover
 * the whole run, while the daily counters cover only what follows the last drawing of goals.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/headless.h"
#include "model/player_prefs.h"
#include "platform/log.h"
#include "platform/store.h"
#include "tests/app/event_lines.h"

namespace {

using namespace event_lines;

// Whole games with claims from late on the last day of a year into the next: the goals are drawn
// again after midnight, and the store agrees with the events.
TEST(HeadlessGoals, ClaimsAcrossAYearEndAndTheStoreAgreesWithTheEvents) {
  auto dir = std::filesystem::path(SPADES_BINARY_DIR) / "goals_headless_test";
  // Counts in a store left by an earlier run would be added to those of this one.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto events = (dir / "out.jsonl").string();
  ASSERT_EQ(app::RunHeadless({"--headless", "--games", "24", "--seed", "5", "--start-time",
                              "2026-12-31T22:30", "--claim", "--events", events, "--data-dir",
                              dir.string()}),
            0);

  std::vector<std::string> dates;
  std::string goals;  // the last goals drawn, with the claims since applied
  int score = 0, claims = 0, stars = 0;
  // Today's counters, from the last drawing on.
  int dailyTricks = 0, dailyNils = 0, dailyWins = 0, dailyGames = 0;
  std::string badges;
  std::ifstream in(events);
  for (std::string line; std::getline(in, line);) {
    if (Has(line, "\"event\":\"goals\"")) {
      dates.push_back(Text(line, "date"));
      // Adding 9 steps past the key and the bracket to the first opening quote. Each goal is three
      // characters, and the next one starts six further on, hence the offsets 1, 7 and 13.
      auto at = line.find("\"goals\":[") + 9;
      goals = line.substr(at + 1, 3) + "," + line.substr(at + 7, 3) + "," + line.substr(at + 13, 3);
      dailyTricks = dailyNils = dailyWins = dailyGames = 0;
    } else if (Has(line, "\"event\":\"round\"")) {
      auto b = Numbers(line, "bids"), t = Numbers(line, "tricks"), r = Numbers(line, "roundScores");
      // Only a round with a positive score adds to the player's score; a negative one takes
      // nothing away.
      if (r[0] > 0) score += r[0];
      dailyTricks += t[0];
      if (b[0] == 0 && t[0] == 0) ++dailyNils;
    } else if (Has(line, "\"event\":\"result\"")) {
      ++dailyGames;
      if (Has(line, "\"result\":\"win\"")) ++dailyWins;
    } else if (Has(line, "\"event\":\"claim\"")) {
      ++claims;
      std::string slot = Text(line, "slot");
      auto reward = line.find("\"reward\":") + 9;
      score += std::stoi(line.substr(reward));
      if (Has(line, "\"star\":true")) ++stars;
      // A claim sets the third character of its goal to 1. In the joined text, slot A is at index
      // 2, B at 6 and C at 10.
      goals[4 * (slot[0] - 'A') + 2] = '1';
    } else if (Has(line, "\"event\":\"badge\"")) {
      // The comma comes before each code, so a list that isn't empty begins with one.
      badges += "," + Text(line, "code");
    }
  }
  // Exactly two drawings prove that the run crossed midnight, without which the reset of the daily
  // counters would go untested.
  ASSERT_EQ(dates, (std::vector<std::string>{"2026-12-31", "2027-01-01"}));
  EXPECT_GT(claims, 0);

  plat::Log log;
  log.SetSink({});
  auto store = plat::SettingsStore::OpenFile(dir / "settings.db", &log);
  PlayerPrefs prefs(*store);
  EXPECT_EQ(prefs.GetGoalList(), goals);
  EXPECT_EQ(prefs.GetGoalDate(), "2027-01-01");
  EXPECT_EQ(prefs.GetGoalDay(), 1);
  EXPECT_EQ(prefs.GetDailyBidWin(), dailyTricks);
  EXPECT_EQ(prefs.GetDailyNil(), dailyNils);
  EXPECT_EQ(prefs.GetDailyWin(), dailyWins);
  EXPECT_EQ(prefs.GetDailyComplete(), dailyGames);
  EXPECT_EQ(prefs.GetGoalCount(), claims);
  EXPECT_EQ(prefs.GetStarCount(), stars);
  EXPECT_EQ(prefs.GetScore(), score);
  EXPECT_EQ(prefs.GetBadgeList(), badges);
}

}  // namespace
