#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine.h"
#include "platform/instance.h"
#include "platform/sdl/canvas_view.h"
#include "platform/sdl/renderer.h"
#include "presentation/spades_broken_manager.h"
#include "scenes/game_scene.h"

namespace {

// The table scene of a 1920x1080 screen drawn in software, as the screenshots draw it: the cost
// of a frame on the CPU, the engine's update and the drawing together. Drawn into a smaller
// picture, the same walk and the same draw calls fill far fewer pixels, which is close to what
// the CPU does for a frame when a graphics card fills them.
struct DrawnTable {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<plat::Engine> engine;
  std::unique_ptr<plat::sdl::Renderer> drawer;

  DrawnTable(int pixelWidth, int pixelHeight) {
    SDL_Init(0);
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    surface =
        SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    plat::EngineConfig config;
    config.seed = 11;
    config.assetRoot = SPADES_ASSET_DIR;
    config.screenSize = plat::sdl::CanvasView{1920, 1080}.CanvasSize();
    engine = std::make_unique<plat::Engine>(std::move(config));
    engine->Log().SetSink({});
    engine->RegisterScene("Game", BuildGameScene);
    engine->LoadScene("Game");
    engine->Advance(4.0);  // the deal has landed
    drawer = std::make_unique<plat::sdl::Renderer>(renderer, engine->Assets());
    drawer->DrawFrame(*engine);  // every picture loaded once
  }
  ~DrawnTable() {
    drawer.reset();
    engine.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
  }
  void Frame() {
    engine->Frame();
    drawer->DrawFrame(*engine);
  }
};

void BM_TableFrame(benchmark::State& state) {
  DrawnTable t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state)
    t.Frame();
}
BENCHMARK(BM_TableFrame)->Args({1920, 1080})->Args({480, 270})->Unit(benchmark::kMillisecond);

// Frames between 0.55 s and 1.45 s of the spades-broken effect: the spade cracking, the caption
// shown and the particles flying. The effect is started again, untimed, when it leaves them.
void BM_TableFrameDuringSpadesBroken(benchmark::State& state) {
  DrawnTable t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  auto& effect = plat::InstanceOf<presentation::SpadesBrokenManager>(*t.engine);
  double started = 0;
  auto restart = [&] {
    effect.NewGame();
    started = t.engine->Now();
    effect.StartSequence(effect.SpadesBrokenAnim());
    t.engine->Advance(0.55);
    t.drawer->DrawFrame(*t.engine);
  };
  restart();
  for (auto _ : state) {
    t.Frame();
    if (t.engine->Now() - started > 1.44) {
      state.PauseTiming();
      restart();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_TableFrameDuringSpadesBroken)
    ->Args({1920, 1080})
    ->Args({480, 270})
    ->Unit(benchmark::kMillisecond);

}  // namespace
