#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "platform/recording_audio.h"
#include "presentation/smile_manager.h"
#include "presentation/spades_broken_manager.h"
#include "presentation/theme_manager.h"
#include "scenes/game_scene.h"
#include "scenes/results_player.h"
#include "scenes/seat_a_player.h"
#include "table/deck_manager.h"
#include "table/game_sequences.h"
#include "table/table_events.h"
#include "table/turn_manager.h"
#include "tests/scenes/test_table.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

plat::EngineConfig Config(std::uint64_t seed, plat::RecordingAudio** audio) {
  plat::EngineConfig config;
  config.seed = seed;
  auto recorder = std::make_unique<plat::RecordingAudio>();
  *audio = recorder.get();
  config.audio = std::move(recorder);
  return config;
}

// The real table with seat A played by the program, watched frame by frame: the runs of the
// spades-broken effect, the bubbles that open, when each bot's turn begins and when it plays.
struct WatchedTable {
  plat::RecordingAudio* audio;
  plat::Engine engine;
  scenes::SeatAPlayer player{engine};
  scenes::ResultsPlayer results{engine, "relax"};

  struct Run {
    double start, end = -1;
    int round;
  };
  struct BotPlay {
    int seat;
    double turnBegan, at;
  };
  std::vector<Run> runs;
  std::vector<BotPlay> botPlays;
  std::array<int, 4> bubblesOpened{};
  std::array<double, 4> turnBegan{};
  int rounds = 0;
  bool roundOver = false;

  WatchedTable(std::uint64_t seed, const char* mode, int masterVolume = 1)
      : engine(Config(seed, &audio)) {
    engine.Log().SetSink({});
    audio->SetClock([this] { return engine.Now(); });
    PlayerPrefs prefs(engine.Store());
    // Not the first start, so the stored settings stand and the first game starts by itself.
    prefs.SetAppSession();
    prefs.SetGameCount(5);
    prefs.SetGameFlow("clock");
    prefs.SetGameType(mode);
    prefs.SetGameVolume(masterVolume);
    auto& ev = table::Events(engine);
    ev.onDeal = [this](int, const std::array<std::vector<std::string>, 4>&) { rounds += 1; };
    ev.onPlay = [this](int seat, const std::string&) {
      if (seat != 0) botPlays.push_back({seat, turnBegan[seat], engine.Now()});
    };
    ev.onRoundEnd = [this] { roundOver = true; };
    engine.RegisterScene("Game", scenes::BuildGameScene);
    engine.LoadScene("Game");
  }

  presentation::SpadesBrokenManager& Effect() {
    return scenes_test::SceneManager<presentation::SpadesBrokenManager>(engine);
  }
  presentation::SmileManager& Smiles() {
    return scenes_test::SceneManager<presentation::SmileManager>(engine);
  }

  // Plays on for a while.
  void Run(double seconds) {
    double end = engine.Now() + seconds;
    while (engine.Now() < end) {
      engine.Frame();
      player.Act();
      results.Act();
    }
  }

  // Plays until the given number of rounds has ended or the time runs out.
  void PlayRounds(int count, double limit = 3000) {
    auto& turns = scenes_test::SceneManager<table::TurnManager>(engine);
    std::array<bool, 4> indicator{}, bubble{};
    bool protecting = Effect().animProtection;
    int ended = 0;
    double end = engine.Now() + limit;
    while (ended < count && engine.Now() < end) {
      engine.Frame();
      player.Act();
      results.Act();
      bool now = Effect().animProtection;
      if (now && !protecting) runs.push_back({engine.Now(), -1, rounds});
      if (!now && protecting && !runs.empty()) runs.back().end = engine.Now();
      protecting = now;
      for (int s = 0; s < 4; ++s) {
        bool shown = turns.turnIndicators[s]->ActiveSelf();
        if (shown && !indicator[s]) turnBegan[s] = engine.Now();
        indicator[s] = shown;
        bool open = Smiles().view.smileContainers[s]->ActiveSelf();
        if (open && !bubble[s]) bubblesOpened[s] += 1;
        bubble[s] = open;
      }
      if (roundOver) {
        roundOver = false;
        ended += 1;
      }
    }
    ASSERT_EQ(ended, count) << "the rounds did not end";
  }
};

TEST(TableEffects, BotsHoldTheirCardsWhileSpadesBrokenPlaysAndThenPlayAtOnce) {
  int waited = 0;
  for (std::uint64_t seed : {5u, 11u, 23u}) {
    WatchedTable t(seed, "team");
    t.PlayRounds(3);
    ASSERT_FALSE(t.runs.empty()) << "seed " << seed;
    std::vector<int> perRound(t.rounds + 1, 0);
    for (const auto& run : t.runs) {
      ASSERT_GT(run.end, run.start);
      // The effect runs for about 1.6 s: 0.25 + 1.2 + 0.15.
      EXPECT_NEAR(run.end - run.start, 1.6, kFrame + 1e-9);
      perRound[run.round] += 1;
      for (const auto& play : t.botPlays) {
        // The card that breaks spades is played at the run's start; no bot plays after it
        // until the run is over.
        EXPECT_FALSE(play.at > run.start + 1e-9 && play.at < run.end - 1e-9)
            << "seed " << seed << ": seat " << play.seat << " played at " << play.at
            << " during the effect " << run.start << ".." << run.end;
        // A bot whose turn began while the effect ran, and whose own 0.5 s wait was over
        // before the effect, plays within 0.1 s of the flag clearing.
        if (play.turnBegan >= run.start && play.turnBegan + 0.5 < run.end - 1e-9 &&
            play.at >= run.end - 1e-9 && play.at < run.end + 1.0) {
          EXPECT_LE(play.at - run.end, 0.1 + kFrame + 1e-9) << "seed " << seed;
          waited += 1;
        }
      }
    }
    for (int r = 1; r <= t.rounds; ++r)
      EXPECT_LE(perRound[r], 1) << "seed " << seed << " round " << r;
    // Each run is heard once: the crack and the smash.
    int cracks = 0;
    for (const auto& p : t.audio->Plays())
      cracks += p.clip == "spadesBroken";
    EXPECT_EQ(cracks, static_cast<int>(t.runs.size()));
  }
  EXPECT_GT(waited, 0) << "no bot ever waited for the effect";
}

TEST(TableEffects, TheBotsReactOnlyInTeamGamesAndSeatANeverReactsByItself) {
  WatchedTable team(11, "team");
  team.PlayRounds(4);
  EXPECT_EQ(team.bubblesOpened[0], 0);
  EXPECT_GT(team.bubblesOpened[1] + team.bubblesOpened[2] + team.bubblesOpened[3], 0);

  WatchedTable solo(11, "solo");
  solo.PlayRounds(4);
  for (int s = 0; s < 4; ++s)
    EXPECT_EQ(solo.bubblesOpened[s], 0) << s;
  // The player's own reactions work in both modes.
  solo.Smiles().SmileBAction();
  EXPECT_TRUE(solo.Smiles().view.smileContainers[0]->ActiveSelf());
}

TEST(TableEffects, ANewGameEndsTheEffectUnderWayAndTheGameGoesOn) {
  WatchedTable t(5, "team");
  t.Run(12.0);  // the first trick is under way
  auto& effect = t.Effect();
  effect.StartSequence(effect.SpadesBrokenAnim());
  t.Run(0.4);
  ASSERT_TRUE(effect.animProtection);
  ASSERT_NE(effect.RunningCopy(), nullptr);
  scenes_test::SceneManager<table::DeckManager>(t.engine).StartNewGame();
  EXPECT_FALSE(effect.animProtection);
  t.Run(0.1);
  EXPECT_EQ(effect.RunningCopy(), nullptr);
  t.PlayRounds(1);
}

TEST(TableEffects, TheTableTakesItsStoredColourAtTheStartAndAtEveryNewGame) {
  plat::RecordingAudio* audio = nullptr;
  plat::Engine engine(Config(3, &audio));
  engine.Log().SetSink({});
  PlayerPrefs prefs(engine.Store());
  prefs.SetAppSession();
  prefs.SetGameCount(5);
  prefs.SetGameBg("Red");
  engine.RegisterScene("Game", scenes::BuildGameScene);
  engine.LoadScene("Game");
  plat::Element* table = scenes_test::SceneManager<presentation::ThemeManager>(engine).gameBg;
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->ImageColor(), plat::Color::Rgb255(151, 40, 58));
  // A change shows at the next game, not before.
  prefs.SetGameBg("Black");
  engine.Advance(3.0);
  EXPECT_EQ(table->ImageColor(), plat::Color::Rgb255(151, 40, 58));
  scenes_test::SceneManager<table::DeckManager>(engine).StartNewGame();
  engine.Advance(0.1);
  EXPECT_EQ(table->ImageColor(), plat::Color::Rgb255(50, 54, 68));
}

TEST(TableEffects, ARoundWithSoundOffIsSilentAndWithSoundOnPlaysTheTableClips) {
  WatchedTable off(7, "team", /*masterVolume=*/0);
  off.PlayRounds(1);
  EXPECT_TRUE(off.audio->Plays().empty());

  WatchedTable on(7, "team");
  on.PlayRounds(1);
  auto count = [&](const char* clip) {
    int n = 0;
    for (const auto& p : on.audio->Plays())
      n += p.clip == clip;
    return n;
  };
  // Thirteen cards laid out, 52 played and 39 gathered (every card of a trick but its winner).
  EXPECT_EQ(count("throwingCard"), 13 + 52 + 39);
  EXPECT_EQ(count("cardLanded"), 13);
  // Four bids and the four pops at the end of the bidding, at least.
  EXPECT_GE(count("popSound"), 8);
}

}  // namespace

namespace {

TEST(TableEffects, LeavingTheSceneMidReactionAndMidEffectLeavesNothingRunning) {
  WatchedTable t(5, "team");
  t.Run(3.0);
  auto& smiles = t.Smiles();
  auto& effect = t.Effect();
  // The nil handling starts the reaction as a sequence of the game; the effect runs on its own.
  table::StartGameSequence(t.engine, smiles.NilFailSmile(1));
  effect.StartSequence(effect.SpadesBrokenAnim());
  smiles.SmileAAction();
  t.Run(0.7);
  t.engine.RegisterScene("Lobby", [](plat::Scene&) {});
  t.engine.LoadScene("Lobby");
  t.engine.Advance(4.0);
  EXPECT_EQ(t.engine.Sequences().RunningCount(), 0);
  EXPECT_EQ(t.engine.Tweens().ActiveCount(), 0);
  // Back at the table, nothing of the effect holds the bots.
  t.engine.LoadScene("Game");
  EXPECT_FALSE(t.Effect().animProtection);
  EXPECT_FALSE(t.Smiles().smileSpamProtector);
  for (auto* bubble : t.Smiles().view.smileContainers)
    EXPECT_FALSE(bubble->ActiveSelf());
}

}  // namespace
