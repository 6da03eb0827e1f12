// The cost of drawing the table with its popups open, on SDL's software renderer: every pixel
// is filled by the processor, so these are upper bounds of a frame's processor time on a device
// whose renderer draws with its graphics chip.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "platform/sdl/canvas_view.h"
#include "platform/sdl/renderer.h"
#include "presentation/table_settings.h"
#include "scenes/game_scene.h"
#include "scenes/table_binding.h"

#ifndef SPADES_ASSET_DIR
#define SPADES_ASSET_DIR "assets"
#endif

namespace {

// The table scene with the settings pieces on it, drawn into a 1920x1080 picture in memory.
struct DrawnTable {
  explicit DrawnTable(int width = 1920, int height = 1080) {
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    plat::EngineConfig config;
    config.screenSize =
        plat::sdl::CanvasView{static_cast<float>(width), static_cast<float>(height)}.CanvasSize();
    config.assetRoot = SPADES_ASSET_DIR;
    engine = std::make_unique<plat::Engine>(std::move(config));
    engine->Log().SetSink({});
    PlayerPrefs prefs(engine->Store());
    prefs.SetAppSession();
    prefs.SetGameCount(1);
    engine->RegisterScene("Game", [this](plat::Scene& scene) {
      scenes::BuildGameScene(scene);
      settings = &presentation::AddTableSettings(
          scene, scenes::TableSettingsPlacesFor(scene.GetEngine().ScreenSize()));
    });
    engine->LoadScene("Game");
    engine->Advance(4);
    drawer = std::make_unique<plat::sdl::Renderer>(sdl, engine->Assets());
    Draw();
  }
  ~DrawnTable() {
    drawer.reset();
    engine.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void Draw() {
    engine->MarkDirty();
    drawer->DrawFrame(*engine);
    SDL_RenderPresent(sdl);
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<plat::Engine> engine;
  std::unique_ptr<plat::sdl::Renderer> drawer;
  presentation::TableSettings* settings = nullptr;
};

// One frame with the avatar popup's 36 tiles open over the table: the engine's frame and the
// drawing of the whole picture.
void BM_FrameWithAvatarPopup(benchmark::State& state) {
  DrawnTable t;
  t.settings->settings->SettingsToggle();
  t.engine->Advance(1.2);
  t.settings->avatars->AvatarPopupToggle();
  t.engine->Advance(1.2);
  t.Draw();
  for (auto _ : state) {
    t.engine->Frame();
    t.Draw();
  }
  state.counters["tiles"] = static_cast<double>(t.settings->avatars->Tiles().size());
}
BENCHMARK(BM_FrameWithAvatarPopup)->Unit(benchmark::kMillisecond);

// The table alone, for comparison.
void BM_FrameOfTheTable(benchmark::State& state) {
  DrawnTable t;
  for (auto _ : state) {
    t.engine->Frame();
    t.Draw();
  }
}
BENCHMARK(BM_FrameOfTheTable)->Unit(benchmark::kMillisecond);

// From the press of the settings button to its first frame drawn: the content refresh, the
// start of the bounce and one frame.
void BM_OpenSettingsToFirstFrame(benchmark::State& state) {
  DrawnTable t;
  auto& popup = *t.settings->settings;
  for (auto _ : state) {
    popup.SettingsToggle();
    t.engine->Frame();
    t.Draw();
    state.PauseTiming();
    popup.SettingsToggle();
    t.engine->Advance(1.2);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenSettingsToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
