/*
 * Runs a scene holding the two managers and checks what one start does to the settings store. Each
 * test builds an engine over an empty, seeded or file-backed store, loads "Game", steps one frame
 * and then reads the store, a PlayerPrefs over it, or the profile fields kept for the engine. A
 * start count that reads as zero means a first start, which writes the defaults; otherwise the
 * saved values stay, and in both cases the count goes up until it reaches the largest int. Loading
 * the scene again on one engine stands for a second start.
 */
#include "profile/player_prefs_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "profile/player_profile_manager.h"
#include "tests/temp_folder.h"

namespace {

using plat::Engine;
using plat::EngineConfig;
using plat::SettingsStore;

// Names which manager is added to the scene first; the first-start test runs once for each value.
enum class Order { PrefsFirst, ProfileFirst };

// The table scene as far as the saved settings go: the two managers, in either order, since
// no manager may depend on the order in which the others start.
void RegisterGame(Engine& engine, Order order) {
  // The lambda copies order because the engine keeps the builder and runs it at scene loads, after
  // this call has returned and its parameter is gone.
  engine.RegisterScene("Game", [order](plat::Scene& scene) {
    if (order == Order::PrefsFirst) {
      scene.AddManager<PlayerPrefsManager>();
      scene.AddManager<PlayerProfileManager>();
    } else {
      scene.AddManager<PlayerProfileManager>();
      scene.AddManager<PlayerPrefsManager>();
    }
  });
}

// Takes over the store and hands it to the engine. A null store is accepted: the tests that pass
// one still read and write through engine->Store() and find it empty at first.
std::unique_ptr<Engine> MakeEngine(std::unique_ptr<SettingsStore> store, Order order) {
  EngineConfig config;
  config.store = std::move(store);
  auto engine = std::make_unique<Engine>(std::move(config));
  // The sink is emptied before any scene is loaded, so the starts under test do not write to the
  // previous sink.
  engine->Log().SetSink({});
  RegisterGame(*engine, order);
  return engine;
}

// The parameter is the order of the managers, so the same expectations must hold whichever of the
// two starts first.
class FirstStart : public ::testing::TestWithParam<Order> {};

TEST_P(FirstStart, WritesTheTwelveValuesThenCountsTheStart) {
  auto engine = MakeEngine(nullptr, GetParam());
  // Set to a value other than the expected 60, so that the check further down proves that the
  // start changed it.
  engine->SetTargetFrameRate(30);
  engine->LoadScene("Game");
  // Loading is followed by one frame throughout these tests; the effects of a start are looked at
  // after that frame.
  engine->Frame();

  // The values are read by their raw key strings and not through PlayerPrefs, which pins the
  // stored key names too. A renamed key would lose the settings of existing stores.
  SettingsStore& store = engine->Store();
  EXPECT_EQ(store.GetString("Player Name"), "You");
  EXPECT_EQ(store.GetString("Player Avatar"), "1");
  EXPECT_EQ(store.GetString("Card Style"), "New");
  EXPECT_EQ(store.GetString("Game Bg"), "Green");
  EXPECT_EQ(store.GetString("Card Color"), "Blue");
  EXPECT_EQ(store.GetString("Game Flow"), "clock");
  EXPECT_EQ(store.GetString("Game Type"), "team");
  // A zero alone would not prove a write: GetGameCount further down also answers 0 while its key
  // is absent. HasKey tells the two apart.
  for (const char* key : {"Deck Line", "Card Order", "Game Lenght"}) {
    EXPECT_TRUE(store.HasKey(key)) << key;
    EXPECT_EQ(store.GetInt(key), 0) << key;
  }
  EXPECT_EQ(store.GetInt("Master Volume"), 1);
  EXPECT_EQ(store.GetInt("Mercy Rule"), 1);
  // The count is 1 and not 0 because the start is counted after the defaults are written.
  EXPECT_EQ(store.GetInt("App Session"), 1);

  // The profile was filled from the values just written, and the table runs at 60 frames.
  auto& profile = PlayerProfileManager::Fields(*engine);
  EXPECT_EQ(profile.playerName, "You");
  EXPECT_EQ(profile.playerAvatar, "1");
  EXPECT_EQ(engine->TargetFrameRate(), 60);

  // Counters and lists are not part of the first start.
  PlayerPrefs prefs(store);
  // The getters answer 0 for keys that the start left unwritten, as the HasKey loop then confirms.
  EXPECT_EQ(prefs.GetGameCount(), 0);
  EXPECT_EQ(prefs.GetPreviousLevel(), 0);
  for (const char* key : {"Last Game", "Last Matches", "Goal List", "Badge List", "Game Count"})
    EXPECT_FALSE(store.HasKey(key)) << key;
}

// The generator turns each enum value into a readable test name in place of an index.
INSTANTIATE_TEST_SUITE_P(, FirstStart, ::testing::Values(Order::PrefsFirst, Order::ProfileFirst),
                         [](const auto& info) {
                           return info.param == Order::PrefsFirst ? "PrefsFirst" : "ProfileFirst";
                         });

TEST(SecondStart, KeepsChangedSettingsAndCountsAgain) {
  auto engine = MakeEngine(nullptr, Order::PrefsFirst);
  engine->LoadScene("Game");
  engine->Frame();

  // This object is made before the second load yet reports the count of 2 after it, so it reads
  // through to the store and holds no snapshot.
  PlayerPrefs prefs(engine->Store());
  prefs.SetPlayerName("Robin");
  prefs.SetPlayerAvatar("17");
  prefs.SetCardStyle("Classic");
  // Each value set here differs from its first-start default, for example volume 0 against 1 and
  // length 1 against 0. A second writing of the defaults would therefore show.
  prefs.SetGameVolume(0);
  prefs.SetGameLenght(1);
  prefs.SetGameType("solo");
  prefs.SetDeckLine(1);

  engine->LoadScene("Game");
  engine->Frame();

  EXPECT_EQ(prefs.GetAppSession(), 2);
  EXPECT_EQ(prefs.GetPlayerName(), "Robin");
  EXPECT_EQ(prefs.GetPlayerAvatar(), "17");
  EXPECT_EQ(prefs.GetCardStyle(), "Classic");
  EXPECT_EQ(prefs.GetGameVolume(), 0);
  EXPECT_EQ(prefs.GetGameLenght(), 1);
  EXPECT_EQ(prefs.GetGameType(), "solo");
  EXPECT_EQ(prefs.GetDeckLine(), 1);
  // The class-wide profile is refreshed from the store at every start.
  EXPECT_EQ(PlayerProfileManager::Fields(*engine).playerName, "Robin");
  EXPECT_EQ(PlayerProfileManager::Fields(*engine).playerAvatar, "17");
}

// A real restart: the second program opens the file the first one wrote.
TEST(SecondStart, CountsStartsAcrossProgramRuns) {
  // Declared first and so destroyed last, after the engine that has the file open.
  TempFolder folder;
  const auto file = folder / "settings.db";
  // Lives outside the inner block because both stores are given its address.
  plat::Log log;
  log.SetSink({});
  {
    // The block ends the first engine, and the store it owns, before the same file is opened
    // again.
    auto engine = MakeEngine(SettingsStore::OpenFile(file, &log), Order::ProfileFirst);
    // Stops the test with the store's own message when the file could not be used; the count below
    // would mean nothing then.
    ASSERT_FALSE(engine->Store().Degraded()) << engine->Store().Problem();
    engine->LoadScene("Game");
    engine->Frame();
    // Written after the start has set the default of 1, so a 0 in the second run can come only
    // from the file.
    PlayerPrefs(engine->Store()).SetMercyRule(0);
  }
  auto engine = MakeEngine(SettingsStore::OpenFile(file, &log), Order::ProfileFirst);
  engine->LoadScene("Game");
  engine->Frame();
  PlayerPrefs prefs(engine->Store());
  EXPECT_EQ(prefs.GetAppSession(), 2);
  EXPECT_EQ(prefs.GetMercyRule(), 0);
  EXPECT_EQ(PlayerProfileManager::Fields(*engine).playerName, "You");
}

// A start count below 0 is a start that has happened: no later start is a first start, so the
// player's name and settings are never reset.
TEST(SecondStart, ANegativeStartCountIsNeverAFirstStart) {
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  // With -1, a plain increment would give 0, which reads as a first start.
  for (int stored : {-1, -2, -5, -2147483647 - 1}) {
    auto store = SettingsStore::InMemory(nullptr);
    store->SetInt("App Session", stored);
    store->SetString("Player Name", "Robin");
    store->SetString("Card Style", "Classic");
    auto engine = MakeEngine(std::move(store), Order::PrefsFirst);
    // Eight starts are enough for a plain increment from -5 to pass through 0: it would get there
    // on the fifth start, and the sixth would then reset the name. The count must be above 0 after
    // each one.
    for (int start = 0; start < 8; ++start) {
      engine->LoadScene("Game");
      engine->Frame();
      PlayerPrefs prefs(engine->Store());
      EXPECT_GT(prefs.GetAppSession(), 0) << stored << ", start " << start;
      EXPECT_EQ(prefs.GetPlayerName(), "Robin") << stored << ", start " << start;
      EXPECT_EQ(prefs.GetCardStyle(), "Classic") << stored << ", start " << start;
    }
  }
}

TEST(SecondStart, TheStartCountStopsAtTheLargestValue) {
  auto store = SettingsStore::InMemory(nullptr);
  // One more start would overflow the int and could turn the count negative, so it has to stay
  // where it is.
  store->SetInt("App Session", 2147483647);
  auto engine = MakeEngine(std::move(store), Order::PrefsFirst);
  engine->LoadScene("Game");
  engine->Frame();
  EXPECT_EQ(PlayerPrefs(engine->Store()).GetAppSession(), 2147483647);
}

TEST(SettingsReset, KeepsNameAvatarAndCountersAfterAStart) {
  auto engine = MakeEngine(nullptr, Order::PrefsFirst);
  engine->LoadScene("Game");
  engine->Frame();
  PlayerPrefs prefs(engine->Store());
  prefs.SetPlayerName("Robin");
  prefs.SetPlayerAvatar("5");
  prefs.SetGameCount(12);
  prefs.SetBadgeList("B1,B4");
  prefs.SetGameBg("Black");
  prefs.SetGameFlow("anticlock");
  prefs.SetGameType("solo");

  // Puts the look and the game choices back to their first-start values, here "Black" to "Green",
  // "anticlock" to "clock" and "solo" to "team", and leaves the player's identity and progress
  // alone.
  prefs.RestartThemes();

  EXPECT_EQ(prefs.GetPlayerName(), "Robin");
  EXPECT_EQ(prefs.GetPlayerAvatar(), "5");
  EXPECT_EQ(prefs.GetGameCount(), 12);
  EXPECT_EQ(prefs.GetBadgeList(), "B1,B4");
  // The reset is not a start: the count keeps the 1 from the only scene load.
  EXPECT_EQ(prefs.GetAppSession(), 1);
  EXPECT_EQ(prefs.GetGameBg(), "Green");
  EXPECT_EQ(prefs.GetGameFlow(), "clock");
  EXPECT_EQ(prefs.GetGameType(), "team");
}

TEST(PlayerProfileManager, BelongsToItsSceneAndLeavesWithIt) {
  auto engine = MakeEngine(nullptr, Order::PrefsFirst);
  // A scene with no managers, so a manager found after the switch could only be left over from
  // "Game".
  engine->RegisterScene("Lobby", [](plat::Scene&) {});
  engine->LoadScene("Game");
  engine->Frame();
  // The pointer is used only while "Game" is the current scene; after the switch the managers are
  // looked up afresh.
  auto* profile = engine->CurrentScene()->FindManager<PlayerProfileManager>();
  ASSERT_NE(profile, nullptr);
  EXPECT_NE(engine->CurrentScene()->FindManager<PlayerPrefsManager>(), nullptr);

  engine->LoadScene("Lobby");
  engine->Frame();
  EXPECT_EQ(engine->CurrentScene()->FindManager<PlayerProfileManager>(), nullptr);
  EXPECT_EQ(engine->CurrentScene()->FindManager<PlayerPrefsManager>(), nullptr);
  // The class-wide fields outlive the scene.
  EXPECT_EQ(PlayerProfileManager::Fields(*engine).playerName, "You");
}

}  // namespace
