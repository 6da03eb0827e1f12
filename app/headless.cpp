#include "app/headless.h"
#include "app/goals_log.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "model/game_settings.h"
#include "model/player_prefs.h"
#include "platform/engine.h"
#include "platform/folder_lock.h"
#include "platform/random.h"
#include "progress/goals_player.h"
#include "scenes/game_scene.h"
#include "scenes/headless_table.h"
#include "scenes/results_player.h"
#include "scenes/results_scene.h"
#include "scenes/seat_a_player.h"
#include "scoring/result_events.h"
#include "scoring/scoring_rules.h"
#include "services/ads_manager.h"
#include "services/service_set.h"
#include "services/service_setup.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/table_events.h"
#include "table/turn_manager.h"

#ifndef SPADES_ASSET_DIR
#define SPADES_ASSET_DIR "assets"
#endif

namespace app {
namespace {

struct RunOptions {
  long rounds = 1;
  long games = 0;  // whole games to play; 0 plays --rounds rounds instead
  std::uint64_t seed = 0;
  bool seedGiven = false;
  bool help = false;
  std::string dataDir;
  std::string mode = "team";
  int length = 0;
  std::string turnPath = "clock";
  std::string difficulty = "relax";
  std::string events;
  bool noSkip = false;
  // The device's local date and time at the start, moving on with the virtual clock.
  bool startGiven = false;
  plat::LocalDateTime start;
  // Seat A also claims the ready goals and unlocks the ready badges at every round end.
  bool claim = false;
  services::AdMode ads = services::AdMode::None;
};

int Fail(const std::string& message) {
  std::cerr << "spades: " << message << "\n";
  return 2;
}

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

// Reads the options after --headless; returns an error message, or "" when they are good.
std::string ParseRunOptions(const std::vector<std::string>& args, RunOptions& o) {
  for (const std::string& a : args)
    if (a == "--help") {
      o.help = true;
      return "";
    }
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--headless") continue;
    if (a == "--no-skip") {
      o.noSkip = true;
      continue;
    }
    if (a == "--claim") {
      o.claim = true;
      continue;
    }
    if (a.rfind("--", 0) != 0) return "unknown option " + a;
    if (!IsValue(args, i + 1)) return "option " + a + " needs a value";
    const std::string& v = args[++i];
    if (a == "--games") {
      if (!ParseNumber(v, o.games) || o.games < 1) return "bad value for --games: " + v;
    } else if (a == "--rounds") {
      if (!ParseNumber(v, o.rounds) || o.rounds < 1) return "bad value for --rounds: " + v;
    } else if (a == "--seed") {
      if (!ParseNumber(v, o.seed)) return "bad value for --seed: " + v;
      o.seedGiven = true;
    } else if (a == "--data-dir") {
      o.dataDir = v;
    } else if (a == "--mode") {
      if (v != "team" && v != "solo") return "bad value for --mode: " + v;
      o.mode = v;
    } else if (a == "--length") {
      if (v != "0" && v != "1") return "bad value for --length: " + v;
      o.length = v == "1";
    } else if (a == "--turn-path") {
      if (v != "clock" && v != "anticlock") return "bad value for --turn-path: " + v;
      o.turnPath = v;
    } else if (a == "--difficulty") {
      if (v != "relax" && v != "competative") return "bad value for --difficulty: " + v;
      o.difficulty = v;
    } else if (a == "--events") {
      o.events = v;
    } else if (a == "--start-time") {
      if (!plat::ParseLocalDateTime(v, o.start))
        return "bad value for --start-time (YYYY-MM-DDTHH:MM): " + v;
      o.startGiven = true;
    } else if (a == "--ads") {
      if (!services::ParseAdMode(v, o.ads)) return "bad value for --ads: " + v;
    } else {
      return "unknown option " + a;
    }
  }
  return "";
}

std::string Quoted(const std::string& s) {
  return "\"" + s + "\"";
}

std::string NumberList(const std::vector<int>& values) {
  std::string out = "[";
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ',';
    out += std::to_string(values[i]);
  }
  out += ']';
  return out;
}

// Plays the table until the rounds or games asked for have ended: the program plays seat A and
// presses the round end's popups as a player would, so every round's bookkeeping runs in full;
// each round end is logged with, at a game's end, its result. The run stops once the last round's
// popup takes input, its statistics and level stored. `loaded` runs once the table scene is
// loaded; `gameEnded` when a game has ended, before the next one is dealt.
template <class Emit>
scenes::HeadlessTable::Result PlayTable(plat::Engine& engine, const RunOptions& o,
                                        const std::function<void()>& loaded,
                                        const std::function<void()>& gameEnded, const Emit& emit,
                                        const long& game) {
  long gamesDone = 0, roundsDone = 0;
  scoring::Results(engine).onRound = [&](const scoring::RoundReport& r) {
    emit("{\"event\":\"round\",\"game\":" + std::to_string(game) +
         ",\"round\":" + std::to_string(r.round) + ",\"bids\":" + NumberList(r.bids) +
         ",\"tricks\":" + NumberList(r.tricks) + ",\"roundScores\":" + NumberList(r.roundScores) +
         ",\"totals\":" + NumberList(r.totals) + ",\"gameEnd\":" + Quoted(r.gameEnd) + "}");
    roundsDone += 1;
    if (r.gameEnd.empty()) return;
    emit("{\"event\":\"result\",\"game\":" + std::to_string(game) +
         ",\"result\":" + Quoted(r.gameEnd) + ",\"rounds\":" + std::to_string(r.round) +
         ",\"totals\":" + NumberList(r.totals) + "}");
    gamesDone += 1;
    gameEnded();
  };
  auto enough = [&] { return o.games > 0 ? gamesDone >= o.games : roundsDone >= o.rounds; };
  scenes::HeadlessTable runner(engine, !o.noSkip);
  progress::GoalsPlayer goals(engine);
  if (o.claim) {
    // The goals are visited at each round end, before its popup's button deals the next round.
    auto& results = scoring::Results(engine);
    results.onRound = [&goals, inner = results.onRound](const scoring::RoundReport& r) {
      goals.Arm();
      inner(r);
    };
  }
  runner.Open();
  loaded();
  scenes::ResultsPlayer results(engine, o.difficulty);
  // Every shown advert is closed by its button as soon as the button works; the goals are visited
  // before the round end's button is pressed.
  runner.AlsoAct([&] {
    if (goals.Act()) return true;
    if (goals.Busy()) return false;
    return (!enough() && results.Act()) || services::CloseShownAdvert(engine);
  });
  return runner.PlayUntil([&] { return enough() && !goals.Busy() && results.FinalButtonReady(); });
}

// The last game's end asks for an advert too, from the second game on: its popup's button is
// pressed once it takes input, and the run goes on until the request has its outcome (or, on a
// table that never lets it, for at most a minute of play).
void PressLastRoundEnd(plat::Engine& engine, const std::vector<std::string>& adRequests) {
  if (!scoring::AdDueAtRoundEnd(PlayerPrefs(engine.Store()).GetGameCount())) return;
  plat::Scene* scene = engine.CurrentScene();
  plat::Element* button =
      scene ? scene->Root()->Find(scenes::results_names::kFinalButton) : nullptr;
  if (!button) return;
  double until = engine.Now() + 60;
  bool pressed = false;
  while (engine.Now() < until) {
    if (!pressed && button->ActiveInHierarchy() && button->Interactable())
      pressed = button->Click();
    if (pressed && adRequests.empty()) return;
    engine.Frame();
  }
}

// The exit status of a run that ended so, with its one line of explanation.
int Finish(scenes::HeadlessTable::Result result) {
  if (result == scenes::HeadlessTable::Result::RoundOver) return 0;
  std::cerr << (result == scenes::HeadlessTable::Result::Stalled
                    ? "spades: no round ended within 600 s of play\n"
                    : "spades: the table waits for input that the runner cannot give\n");
  return 1;
}

std::string CodeList(const std::vector<std::string>& codes) {
  std::string out = "[";
  for (size_t i = 0; i < codes.size(); ++i) {
    if (i) out += ',';
    out += Quoted(codes[i]);
  }
  out += ']';
  return out;
}

}  // namespace

int RunHeadless(const std::vector<std::string>& args) {
  RunOptions o;
  if (auto error = ParseRunOptions(args, o); !error.empty()) return Fail(error);
  if (o.help) {
    std::fputs(UsageText(), stdout);
    return 0;
  }

  // Everything the options name is checked before any play.
  plat::EngineConfig config;
  const std::uint64_t seed = o.seedGiven ? o.seed : plat::EntropySeed();
  config.seed = seed;
  std::unique_ptr<plat::FolderLock> folderLock;
  // The house adverts are pictures of the game's art.
  config.assetRoot = SPADES_ASSET_DIR;
  if (!o.dataDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(o.dataDir, ec);
    auto probe = std::filesystem::path(o.dataDir) / ".write-test";
    std::ofstream test(probe);
    if (ec || !test) return Fail("cannot write to the data folder " + o.dataDir);
    test.close();
    std::filesystem::remove(probe, ec);
    // One data folder has one program: two would each overwrite the other's progress.
    plat::FolderLock::Outcome outcome;
    folderLock = plat::FolderLock::Take(o.dataDir, outcome);
    if (outcome == plat::FolderLock::Outcome::HeldElsewhere)
      return Fail("the data folder " + o.dataDir + " is in use by another copy of the game");
  }
  std::FILE* events = nullptr;
  if (!o.events.empty()) {
    if (auto why = CheckWritable(o.events); !why.empty())
      return Fail("cannot write the event file " + o.events + ": " + why);
    events = std::fopen(o.events.c_str(), "w");
    if (!events) return Fail("cannot write the event file " + o.events);
  }
  auto engine = std::make_unique<plat::Engine>(std::move(config));
  // The seed goes to the log, so that any run can be played again with --seed.
  engine->Log().Info("seed " + std::to_string(seed));
  if (o.startGiven) {
    plat::Engine* e = engine.get();
    engine->Clock().Follow(o.start, [e] { return e->Now(); });
  }
  if (!o.dataDir.empty()) {
    // A store that cannot use its file is reported once, at the end of the run.
    engine->ReplaceStore(
        plat::SettingsStore::OpenFile(std::filesystem::path(o.dataDir) / "settings.db", nullptr));
  }

  // The rules of the games to play. A first start stores its own defaults when the table scene
  // starts, and the first game waits for the hand-layout popup then, so the rules are stored
  // again once the scene is loaded: before that popup is answered.
  auto applyRules = [&o](plat::SettingsStore& store) {
    PlayerPrefs prefs(store);
    prefs.SetGameType(o.mode);
    prefs.SetGameLenght(o.length);
    prefs.SetGameFlow(o.turnPath);
  };
  applyRules(engine->Store());
  model::Settings(*engine).gameDiff = model::DifficultyFromText(o.difficulty);

  long game = 0, round = 0, trick = 0;
  bool eventsFailed = false;
  auto emit = [&](const std::string& line) {
    if (events && std::fputs((line + "\n").c_str(), events) < 0) eventsFailed = true;
  };
  auto head = [&](const char* kind) {
    return std::string("{\"event\":\"") + kind + "\",\"game\":" + std::to_string(game) +
           ",\"round\":" + std::to_string(round);
  };
  if (events) LogGoalEvents(*engine, emit);
  services::InstallHeadlessServices(*engine, o.ads);
  // Each advert request is logged with the round that asked for it, once its outcome is known.
  std::vector<std::string> adRequests;
  // A game's last round end asks after the round count was reset for the next game.
  long endedRound = 0;
  scoring::Results(*engine).onAdRequest = [&] {
    long asked = round;
    if (round == 0) round = endedRound;
    adRequests.push_back(head("ad"));
    round = asked;
  };
  services::Ads(*engine).onShowResult = [&](std::string_view result) {
    std::string line = adRequests.empty() ? head("ad") : adRequests.front();
    if (!adRequests.empty()) adRequests.erase(adRequests.begin());
    emit(line + ",\"result\":" + Quoted(std::string(result)) + "}");
  };
  services::Services(*engine).onReview = [&](std::string_view result) {
    emit("{\"event\":\"review\",\"result\":" + Quoted(std::string(result)) + "}");
  };
  auto& ev = table::Events(*engine);
  ev.onDeal = [&](int chosenPick, const std::array<std::vector<std::string>, 4>& hands) {
    if (model::Progress(*engine).endRoundCount == 0 && round == 0) {
      game += 1;
      auto& s = model::Settings(*engine);
      emit("{\"event\":\"game\",\"game\":" + std::to_string(game) +
           ",\"mode\":" + Quoted(std::string(model::TextOf(s.gameMode))) +
           ",\"difficulty\":" + Quoted(std::string(model::TextOf(s.gameDiff))) +
           ",\"length\":" + std::to_string(s.chosenScore) +
           ",\"turnPath\":" + Quoted(std::string(model::TextOf(table::Turn(*engine).turnPath))) +
           ",\"firstSeat\":" + std::to_string(table::Turn(*engine).playerTurn) + "}");
    }
    round += 1;
    trick = 0;
    emit(head("deal") + ",\"chosenPick\":" + std::to_string(chosenPick) + ",\"hands\":[" +
         CodeList(hands[0]) + "," + CodeList(hands[1]) + "," + CodeList(hands[2]) + "," +
         CodeList(hands[3]) + "]}");
  };
  ev.onBid = [&](int seat, int bid) {
    emit(head("bid") + ",\"seat\":" + std::to_string(seat) + ",\"bid\":" + std::to_string(bid) +
         "}");
  };
  ev.onPlay = [&](int seat, const std::string& card) {
    if (table::Trick(*engine).playCount == 0) trick += 1;
    emit(head("play") + ",\"trick\":" + std::to_string(trick) +
         ",\"seat\":" + std::to_string(seat) + ",\"card\":" + Quoted(card) + "}");
  };
  ev.onTrick = [&](int leader, const std::vector<std::string>& cards, int winner) {
    emit(head("trick") + ",\"trick\":" + std::to_string(trick) +
         ",\"leader\":" + std::to_string(leader) + ",\"cards\":" + CodeList(cards) +
         ",\"winner\":" + std::to_string(winner) + "}");
  };
  auto result = PlayTable(
      *engine, o, [&] { applyRules(engine->Store()); },
      [&] {
        endedRound = round;
        round = 0;
      },
      emit, game);
  // A run that stops at a game's end presses its popup's button too, as the player would.
  if (result == scenes::HeadlessTable::Result::RoundOver &&
      model::Progress(*engine).gameEnd != model::GameEnd::None)
    PressLastRoundEnd(*engine, adRequests);
  int status = Finish(result);
  if (events && (std::fclose(events) != 0 || eventsFailed)) {
    std::cerr << "spades: writing the event file " << o.events << " failed\n";
    status = 1;
  }
  if (engine->Store().Degraded()) {
    std::cerr << "spades: progress could not be saved in the data folder " << o.dataDir << ": "
              << engine->Store().Problem() << "\n";
    status = 1;
  }
  return status;
}

}  // namespace app
