/*
 * Plays whole games without a window and checks, from the event file the run writes, that each
 * round end from the second game on makes one advert request.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/headless.h"
#include "tests/app/event_lines.h"
#include "tests/temp_folder.h"

namespace {

using namespace event_lines;

TEST(HeadlessAdverts, EveryRoundEndFromTheSecondGameOnRequestsOneAdvert) {
  struct Case {
    const char* ads;
    const char* result;
  };
  for (Case c : {Case{"none", "\"result\":\"not ready\""}, Case{"house", "\"result\":\"shown\""}}) {
    SCOPED_TRACE(c.ads);
    TempFolder folder;
    std::string events = (folder / "events.jsonl").string();
    ASSERT_EQ(app::RunHeadless({"--headless", "--games", "3", "--seed", "3", "--ads", c.ads,
                                "--events", events}),
              0);
    std::ifstream in(events);
    std::vector<std::pair<long, long>> rounds, adverts;
    std::string line;
    while (std::getline(in, line)) {
      if (Has(line, "{\"event\":\"round\""))
        rounds.emplace_back(Number(line, "game"), Number(line, "round"));
      if (Has(line, "{\"event\":\"ad\"")) {
        EXPECT_TRUE(Has(line, c.result)) << line;
        adverts.emplace_back(Number(line, "game"), Number(line, "round"));
      }
    }
    // The last game's end asks too: the run presses its button before it finishes.
    std::vector<std::pair<long, long>> expected;
    // Rounds of game 1 are left out; the rest must match the adverts in game, round and order, so
    // a missing or doubled request fails.
    for (const auto& r : rounds)
      if (r.first >= 2) expected.push_back(r);
    // Without this, a run with no such rounds would compare two empty lists and pass.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(adverts, expected);
  }
}

TEST(HeadlessAdverts, RejectsAnUnknownNetwork) {
  // A bad argument value gives exit code 2, where a finished run returns 0.
  EXPECT_EQ(app::RunHeadless({"--headless", "--ads", "some"}), 2);
}

}  // namespace
