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
#include "platform/engine.h"
#include "platform/sdl/desktop.h"
#include "presentation/launch_scene.h"
#include "presentation/lobby_scene.h"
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

// Opens the store in a folder; a store that cannot use its file says so on screen once.
void OpenStore(plat::Engine& engine, const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  engine.ReplaceStore(plat::SettingsStore::OpenFile(dir / "settings.db", &engine.Log()));
  // The store has logged the problem already; the player sees it too.
  if (engine.Store().Degraded()) presentation::ShowToast(engine, engine.Store().Problem());
}

// What the program does by itself between the frames of a screenshot's run: it plays, and it
// presses the asked buttons once each when their moment has come and they take input.
struct SelfPlay {
  SelfPlay(plat::Engine& engine, const app::Options& o)
      : player(engine),
        results(engine, "relax"),
        presses(o.presses),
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
  table::SeatAPlayer player;
  scoring::ResultsPlayer results;
  std::vector<app::TimedPress> presses;
  bool autoplay;
  std::string show;
  long roundEnds = 0;
};

void RegisterScenes(plat::Engine& engine, const std::string& first) {
  engine.RegisterScene("Launch", presentation::BuildLaunchScene);
  engine.RegisterScene("Game", BuildGameScene);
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
  if (o.headless) return app::RunHeadless(args);

  bool shot = !o.screenshot.empty();
  plat::sdl::DesktopConfig config;
  config.width = o.width ? o.width : shot ? kShotWidth : kWindowWidth;
  config.height = o.height ? o.height : shot ? kShotHeight : kWindowHeight;
  config.seed = o.seed;
  config.resizeWidth = o.resizeWidth;
  config.resizeHeight = o.resizeHeight;
  config.resizeAt = o.resizeAt;
  config.assets =
      o.assets.empty() ? std::filesystem::path(SPADES_ASSET_DIR) : std::filesystem::path(o.assets);
  // A screenshot leaves the player's own settings alone unless a folder is named.
  bool useStore = !shot || !o.dataDir.empty();
  config.setup = [&o, useStore, shot](plat::Engine& engine) {
    if (useStore) {
      std::filesystem::path dir = DataDir(o);
      if (dir.empty()) {
        engine.Log().Error("no folder for the settings; they will not be kept");
        presentation::ShowToast(engine, "Your settings cannot be saved on this device.");
      } else {
        OpenStore(engine, dir);
      }
    }
    // A run that only draws a frame schedules no real reminders.
    services::InstallDesktopServices(engine, shot ? services::DesktopReminders::Scripted
                                                  : services::DesktopReminders::UserTimers);
    RegisterScenes(engine, o.scene);
  };
  std::unique_ptr<SelfPlay> self;
  if (o.autoplay || !o.presses.empty() || !o.show.empty()) {
    config.afterFrame = [&self, &o](plat::Engine& engine) {
      if (!self) self = std::make_unique<SelfPlay>(engine, o);
      self->Act(engine);
    };
  }
  if (shot) return plat::sdl::RunScreenshot(config, o.screenshot, o.at);
  return plat::sdl::RunWindow(config, started);
}
