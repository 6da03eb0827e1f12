// A frame of the table while the spades-broken effect shows its cracking spade, its caption and
// its particles, drawn in software like the other frame benchmarks: the engine's step and the
// drawing, rasterising included.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/engine.h"
#include "platform/sdl/canvas_view.h"
#include "platform/sdl/renderer.h"
#include "presentation/launch_scene.h"
#include "presentation/spades_broken_manager.h"
#include "scenes/game_scene.h"
#include "scenes/results_player.h"
#include "scenes/seat_a_player.h"

namespace {

// The table played by the program into its second trick, drawn by a software renderer.
struct DrawnTable {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<plat::Engine> engine;
  std::unique_ptr<plat::sdl::Renderer> drawer;

  DrawnTable(int width, int height) {
    SDL_Init(0);
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(surface);
    plat::sdl::CanvasView view{static_cast<float>(width), static_cast<float>(height)};
    plat::EngineConfig config;
    config.seed = 5;
    config.assetRoot = SPADES_ASSET_DIR;
    config.screenSize = view.CanvasSize();
    engine = std::make_unique<plat::Engine>(std::move(config));
    engine->Log().SetSink({});
    engine->RegisterScene("Launch", presentation::BuildLaunchScene);
    engine->RegisterScene("Game", scenes::BuildGameScene);
    engine->LoadScene("Launch");
    scenes::SeatAPlayer player(*engine);
    scenes::ResultsPlayer results(*engine, "relax");
    while (engine->Now() < 12.0) {
      engine->Frame();
      player.Act();
      results.Act();
    }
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

// The same table without the effect, for comparison.
void BM_TableFrameWithoutEffect(benchmark::State& state) {
  DrawnTable t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state)
    t.Frame();
}

// Frames between 0.55 s and 1.45 s of the effect. The effect is started again, untimed, when it
// leaves them; the table's own sequences wait for it meanwhile, as the bots do.
void BM_TableFrameDuringSpadesBroken(benchmark::State& state) {
  DrawnTable t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  auto& effect = *t.engine->CurrentScene()->FindManager<presentation::SpadesBrokenManager>();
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

void Sizes(benchmark::internal::Benchmark* b) {
  b->Args({1920, 1080})->Args({2400, 1080})->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_TableFrameWithoutEffect)->Apply(Sizes);
BENCHMARK(BM_TableFrameDuringSpadesBroken)->Apply(Sizes);

}  // namespace
