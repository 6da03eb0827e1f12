/*
 * Checks that the PlayerPrefs accessors read and write the right entries of a SettingsStore.
 * Pairs() lists getter and setter couples with their expected key and value form, and two tests
 * loop over that table: one writes a single pair into a fresh store and looks for stray writes,
 * the other fills every pair and then resets some. The session counter has no plain setter, so it
 * is tested separately.
 */
#include "model/player_prefs.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/store.h"

namespace {

using plat::SettingsStore;

// One get/set pair of the accessor with the key and value form it must use in the store.
struct Pair {
  const char* key;
  // True when the value is stored as a string, false when it is stored as an integer.
  bool text;
  // Takes an int even for text settings, so that one loop can drive both kinds; the text form
  // converts it with std::to_string.
  std::function<void(PlayerPrefs&, int)> set;
  std::function<std::string(const PlayerPrefs&)> get;
};

// Pastes the name after Set and Get, so a row fails to compile if either accessor is absent. The
// getter's integer is turned into text to give both kinds one return type.
#define INT_PAIR(name, key)                                                \
  Pair {                                                                   \
    key, false, [](PlayerPrefs& p, int v) { p.Set##name(v); },             \
        [](const PlayerPrefs& p) { return std::to_string(p.Get##name()); } \
  }
#define TEXT_PAIR(name, key)                                                  \
  Pair {                                                                      \
    key, true, [](PlayerPrefs& p, int v) { p.Set##name(std::to_string(v)); }, \
        [](const PlayerPrefs& p) { return p.Get##name(); }                    \
  }

// Built once and returned by reference, so the address of a row stays the same between calls; the
// loop that skips the current pair depends on that.
const std::vector<Pair>& Pairs() {
  static const std::vector<Pair> pairs = {
      TEXT_PAIR(PlayerName, "Player Name"),
      TEXT_PAIR(PlayerAvatar, "Player Avatar"),
      TEXT_PAIR(CardStyle, "Card Style"),
      TEXT_PAIR(GameBg, "Game Bg"),
      TEXT_PAIR(CardColor, "Card Color"),
      TEXT_PAIR(GameFlow, "Game Flow"),
      INT_PAIR(DeckLine, "Deck Line"),
      INT_PAIR(CardOrder, "Card Order"),
      INT_PAIR(GameVolume, "Master Volume"),
      INT_PAIR(MercyRule, "Mercy Rule"),
      INT_PAIR(GameLenght, "Game Lenght"),
      TEXT_PAIR(GameType, "Game Type"),
      INT_PAIR(Support, "Support Us"),
      INT_PAIR(GameCount, "Game Count"),
      INT_PAIR(WinCount, "Win Count"),
      INT_PAIR(WinRoundCount, "Win Bid"),
      INT_PAIR(BidCount, "Bid Count"),
      INT_PAIR(BidWinCount, "Bid Win Count"),
      INT_PAIR(NilCount, "Nil Count"),
      INT_PAIR(GoalCount, "Goal Count"),
      INT_PAIR(StarCount, "Star Count"),
      INT_PAIR(Score, "Player Score"),
      INT_PAIR(WinStreakCount, "Win Streak"),
      INT_PAIR(PreWinStreak, "Win Streak Pre"),
      TEXT_PAIR(LastGame, "Last Game"),
      TEXT_PAIR(LastMatches, "Last Matches"),
      INT_PAIR(PreviousLevel, "Previous Level"),
      INT_PAIR(DailyWin, "Daily Win"),
      INT_PAIR(DailyBidWin, "Daily BidWin"),
      INT_PAIR(DailyNil, "Daily Nil"),
      INT_PAIR(DailyComplete, "Daily Complete"),
      TEXT_PAIR(GoalList, "Goal List"),
      INT_PAIR(GoalDay, "Goal Day"),
      TEXT_PAIR(BadgeList, "Badge List"),
  };
  return pairs;
}

struct QuietLog : plat::Log {
  QuietLog() { SetSink({}); }
};

// Every pair reads its default when absent and writes exactly its own key, in its own form.
TEST(PlayerPrefs, EveryPairUsesItsOwnKeyAndForm) {
  // Declared before the store that receives its address, so it is destroyed after it.
  QuietLog log;
  for (std::size_t i = 0; i < Pairs().size(); ++i) {
    const Pair& pair = Pairs()[i];
    SCOPED_TRACE(pair.key);
    // A new store for each pair, so that any other key found later must have been written by this
    // pair's setter.
    auto store = SettingsStore::InMemory(&log);
    PlayerPrefs prefs(*store);
    EXPECT_EQ(pair.get(prefs), pair.text ? "" : "0");

    // Differs for every row: -7 for the first, 993 for the second, 1993 for the third.
    const int value = -7 + static_cast<int>(i) * 1000;
    pair.set(prefs, value);
    EXPECT_EQ(pair.get(prefs), std::to_string(value));
    if (pair.text) {
      EXPECT_EQ(store->GetString(pair.key), std::to_string(value));
      // Reading a value in the other form gives that form's default, which shows how the setter
      // stored it.
      EXPECT_EQ(store->GetInt(pair.key), 0);
    } else {
      EXPECT_EQ(store->GetInt(pair.key), value);
      EXPECT_EQ(store->GetString(pair.key), "");
    }
    for (const Pair& other : Pairs()) {
      if (&other == &pair) continue;
      EXPECT_FALSE(store->HasKey(other.key)) << "also wrote " << other.key;
    }
    EXPECT_FALSE(store->HasKey("App Session"));
  }
}

TEST(PlayerPrefs, SetAppSessionCountsOneMoreStart) {
  QuietLog log;
  auto store = SettingsStore::InMemory(&log);
  PlayerPrefs prefs(*store);
  EXPECT_EQ(prefs.GetAppSession(), 0);
  prefs.SetAppSession();
  EXPECT_EQ(store->GetInt("App Session"), 1);
  prefs.SetAppSession();
  EXPECT_EQ(prefs.GetAppSession(), 2);

  // At the very top the count stays put instead of wrapping round to a negative number.
  store->SetInt("App Session", std::numeric_limits<std::int32_t>::max());
  prefs.SetAppSession();
  EXPECT_EQ(prefs.GetAppSession(), std::numeric_limits<std::int32_t>::max());
}

TEST(PlayerPrefs, SetAppSessionPersistsAcrossReopening) {
  QuietLog log;
  auto store = SettingsStore::InMemory(&log);
  PlayerPrefs(*store).SetAppSession();
  PlayerPrefs(*store).SetAppSession();
  EXPECT_EQ(PlayerPrefs(*store).GetAppSession(), 2) << "the accessor keeps no copy of its own";
}

// The reset puts back the ten appearance and rule settings and touches nothing else.
TEST(PlayerPrefs, RestartThemesResetsTheTenSettingsOnly) {
  QuietLog log;
  auto store = SettingsStore::InMemory(&log);
  PlayerPrefs prefs(*store);
  // Values start at 40, so none matches a default such as 0 or 1 and a setting that was not reset
  // stands out.
  for (std::size_t i = 0; i < Pairs().size(); ++i)
    Pairs()[i].set(prefs, 40 + static_cast<int>(i));
  prefs.SetGameType("solo");
  prefs.SetAppSession();

  prefs.RestartThemes();

  // A null text marks an integer setting, checked through value; otherwise value is ignored.
  struct Reset {
    const char* key;
    const char* text;
    int value;
  };
  const Reset resets[] = {
      {"Card Style", "New", 0},      {"Game Bg", "Green", 0},    {"Card Color", "Blue", 0},
      {"Master Volume", nullptr, 1}, {"Mercy Rule", nullptr, 1}, {"Game Lenght", nullptr, 0},
      {"Game Flow", "clock", 0},     {"Deck Line", nullptr, 0},  {"Card Order", nullptr, 0},
      {"Game Type", "team", 0},
  };
  for (const Reset& r : resets) {
    SCOPED_TRACE(r.key);
    if (r.text)
      EXPECT_EQ(store->GetString(r.key), r.text);
    else
      EXPECT_EQ(store->GetInt(r.key), r.value);
  }
  for (std::size_t i = 0; i < Pairs().size(); ++i) {
    const Pair& pair = Pairs()[i];
    bool isReset = false;
    // Compares the keys as std::string, because comparing two char pointers would test addresses
    // and not the letters.
    for (const Reset& r : resets)
      isReset = isReset || std::string(r.key) == pair.key;
    if (isReset) continue;
    SCOPED_TRACE(pair.key);
    // Settings outside the reset list must still hold the number written from their row index,
    // such as 40 for Player Name.
    EXPECT_EQ(pair.get(prefs), std::to_string(40 + static_cast<int>(i)));
  }
  EXPECT_EQ(prefs.GetAppSession(), 1);
}

}  // namespace
