// The desktop program: reads the command line, opens the settings store and starts the game in a
// window, or draws one frame into a PNG, or hands over to the headless runner.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/headless.h"
#include "app/options.h"
#include "app/press_check.h"
#include "app/store_notice.h"
#include "platform/engine.h"
#include "platform/folder_lock.h"
#include "platform/random.h"
#include "platform/sdl/desktop.h"
#include "presentation/launch_scene.h"
#include "presentation/lobby_scene.h"
#include "presentation/smile_manager.h"
#include "presentation/spades_broken_manager.h"
#include "presentation/toast.h"
#include "scenes/game_scene.h"
#include "scenes/results_player.h"
#include "scenes/seat_a_player.h"
#include "scoring/result_events.h"
#include "services/ads_manager.h"
#include "services/service_set.h"
#include "services/service_setup.h"

#ifndef SPADES_ASSET_DIR
#define SPADES_ASSET_DIR "assets"
#endif

namespace {

constexpr int kWindowWidth = 1280, kWindowHeight = 720;
constexpr int kShotWidth = 1920, kShotHeight = 1080;

// The folder of the settings store: the chosen one, or the platform's preference folder.
std::filesystem::path DataDir(const app::Options& o) {
  if (!o.dataDir.empty()) return o.dataDir;
  std::filesystem::path dir;
  if (char* pref = SDL_GetPrefPath("Spades", "Spades")) {
    dir = pref;
    SDL_free(pref);
  }
  return dir;
}

// What the program does by itself between the frames of a screenshot's run: it plays, and it
// presses the asked buttons once each when their moment has come and they take input.
struct SelfPlay {
  SelfPlay(plat::Engine& engine, const app::Options& o)
      : player(engine),
        results(engine, "relax"),
        presses(o.presses),
        effects(o.effects),
        autoplay(o.autoplay),
        show(o.show) {
    if (!o.autoplay || o.autoplayStop.empty()) return;
    // Self-play stops at the round end asked for, and its popup stays open.
    std::string stop = o.autoplayStop;
    scoring::Results(engine).onRound = [this, stop](const scoring::RoundReport& r) {
      roundEnds += 1;
      if (stop == r.gameEnd || (stop != "win" && stop != "lose" && std::stol(stop) == roundEnds))
        autoplay = false;
    };
  }
  void Act(plat::Engine& engine) {
    ShowAsked(engine);
    if (autoplay) {
      player.Act();
      results.Act();
    }
    for (auto it = presses.begin(); it != presses.end();) {
      plat::Scene* scene = engine.CurrentScene();
      plat::Element* button =
          engine.Now() >= it->at - 1e-9 && scene ? scene->Root()->Find(it->path) : nullptr;
      if (button && button->ActiveInHierarchy() && button->Interactable() && button->Click()) {
        it = presses.erase(it);
      } else {
        ++it;
      }
    }
    for (auto it = effects.begin(); it != effects.end();) {
      if (engine.Now() >= it->at - 1e-9 && StartEffect(engine, it->path))
        it = effects.erase(it);
      else
        ++it;
    }
  }
  // Starts a table effect; false while the table scene is not there yet.
  static bool StartEffect(plat::Engine& engine, const std::string& kind) {
    plat::Scene* scene = engine.CurrentScene();
    auto* smiles = scene ? scene->FindManager<presentation::SmileManager>() : nullptr;
    auto* spades = scene ? scene->FindManager<presentation::SpadesBrokenManager>() : nullptr;
    if (!smiles || !spades) return false;
    if (kind == "spadesBroken") {
      spades->StartSequence(spades->SpadesBrokenAnim());
    } else {
      for (int seat = 0; seat < 4; ++seat)
        smiles->StartSequence(smiles->BubbleAction(seat, seat % 2 ? "good" : "bad", seat % 3));
    }
    return true;
  }
  // Puts up the asked advert or rating dialog once the table scene is there.
  void ShowAsked(plat::Engine& engine) {
    plat::Scene* scene = engine.CurrentScene();
    if (show.empty() || !scene || scene->Name() != "Game") return;
    if (show == "advert") {
      if (auto* ads = services::Ads(engine).Instance) ads->ShowAd();
    } else {
      (void)services::Review(engine).LaunchReviewFlow({"rating-dialog"});
    }
    show.clear();
  }
  scenes::SeatAPlayer player;
  scenes::ResultsPlayer results;
  std::vector<app::TimedPress> presses;
  std::vector<app::TimedPress> effects;
  bool autoplay;
  std::string show;
  long roundEnds = 0;
};

void RegisterScenes(plat::Engine& engine, const std::string& first) {
  engine.RegisterScene("Launch", presentation::BuildLaunchScene);
  engine.RegisterScene("Game", scenes::BuildGameScene);
  engine.RegisterScene("Lobby", presentation::BuildLobbyScene);
  engine.LoadScene(first);
}

}  // namespace

int main(int argc, char** argv) {
  auto started = std::chrono::steady_clock::now();
  std::vector<std::string> args(argv + 1, argv + argc);
  app::ParsedOptions parsed = app::ParseOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "spades: %s\n", parsed.error.c_str());
    return 2;
  }
  const app::Options& o = *parsed.options;
  if (o.help) {
    std::fputs(app::UsageText(), stdout);
    return 0;
  }
  if (o.headless) return app::RunHeadless(args);
  std::string bad = app::CheckPaths(o);
  if (bad.empty()) {
    if (std::string path = app::PressNamingNothing(o.presses); !path.empty())
      bad = "option --press names no element: " + path;
  }
  if (!bad.empty()) {
    std::fprintf(stderr, "spades: %s\n", bad.c_str());
    return 2;
  }

  bool shot = !o.screenshot.empty();
  plat::sdl::DesktopConfig config;
  config.width = o.width ? o.width : shot ? kShotWidth : kWindowWidth;
  config.height = o.height ? o.height : shot ? kShotHeight : kWindowHeight;
  const std::uint64_t seed = o.seedGiven ? o.seed : plat::EntropySeed();
  config.seed = seed;
  config.resizeWidth = o.resizeWidth;
  config.resizeHeight = o.resizeHeight;
  config.resizeAt = o.resizeAt;
  config.frameStats = o.frameStats;
  config.assets =
      o.assets.empty() ? std::filesystem::path(SPADES_ASSET_DIR) : std::filesystem::path(o.assets);
  // A screenshot leaves the player's own settings alone unless a folder is named.
  bool useStore = !shot || !o.dataDir.empty();
  std::filesystem::path dir = useStore ? DataDir(o) : std::filesystem::path();
  // One data folder has one program; a second one would overwrite the first one's progress.
  std::unique_ptr<plat::FolderLock> folderLock;
  if (!dir.empty()) {
    plat::FolderLock::Outcome outcome;
    folderLock = plat::FolderLock::Take(dir, outcome);
    if (outcome == plat::FolderLock::Outcome::HeldElsewhere) {
      std::fprintf(stderr, "spades: the game is already running (data folder %s)\n", dir.c_str());
      if (!shot)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Spades",
                                 "The game is already running.", nullptr);
      return 2;
    }
  }
  config.setup = [useStore, dir, seed, shot, first = o.scene](plat::Engine& engine) {
    // The seed goes to the log, so that any game can be played again with --seed.
    engine.Log().Info("seed " + std::to_string(seed));
    if (useStore) {
      if (dir.empty()) {
        engine.Log().Error("no folder for the settings; they will not be kept");
        presentation::ShowToast(engine, "Your settings cannot be saved on this device.");
      } else {
        app::OpenStoreWithNotice(engine, dir);
      }
    }
    // A run that only draws a frame schedules no real reminders.
    services::InstallDesktopServices(engine, shot ? services::DesktopReminders::Scripted
                                                  : services::DesktopReminders::UserTimers);
    RegisterScenes(engine, first);
  };
  std::unique_ptr<SelfPlay> self;
  if (o.autoplay || !o.presses.empty() || !o.effects.empty() || !o.show.empty()) {
    config.afterFrame = [&self, &o](plat::Engine& engine) {
      if (!self) self = std::make_unique<SelfPlay>(engine, o);
      self->Act(engine);
    };
  }
  if (shot) return plat::sdl::RunScreenshot(config, o.screenshot, o.at);
  return plat::sdl::RunWindow(config, started);
}
