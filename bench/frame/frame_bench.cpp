// The cost of one frame at the busiest moments of a round, drawn by SDL's software renderer into
// memory (what a machine without a graphics card draws with): recorded and painted, rasterising
// included, without the copy to a window; and the game thread's share alone, the recording.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/canvas_view.h"
#include "platform/sdl/picture_preparer.h"
#include "platform/sdl/renderer.h"
#include "presentation/launch_scene.h"
#include "scenes/game_scene.h"
#include "scenes/results_player.h"
#include "scenes/seat_a_player.h"
#include "scoring/result_events.h"

#ifndef SPADES_ASSET_DIR
#define SPADES_ASSET_DIR "assets"
#endif

namespace {

enum class Moment { AfterDeal, MidTrick, RoundEndPopup };

// A table played by the program up to a moment, and a software renderer to draw it.
struct Table {
  Table(int width, int height, Moment moment) {
    SDL_Init(0);
    TTF_Init();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    plat::sdl::CanvasView view{static_cast<float>(width), static_cast<float>(height)};
    plat::EngineConfig config;
    config.seed = 5;
    config.screenSize = view.CanvasSize();
    config.assetRoot = SPADES_ASSET_DIR;
    engine = std::make_unique<plat::Engine>(std::move(config));
    engine->RegisterScene("Launch", presentation::BuildLaunchScene);
    engine->RegisterScene("Game", scenes::BuildGameScene);
    engine->LoadScene("Launch");
    scenes::SeatAPlayer player(*engine);
    scenes::ResultsPlayer results(*engine, "relax");
    bool roundEnded = false;
    scoring::Results(*engine).onRound = [&roundEnded](const scoring::RoundReport&) {
      roundEnded = true;
    };
    // The moments, in seconds of the program's clock: the cards have just landed in the hands;
    // the second trick is on the table; the round end's popup has come in.
    double until = moment == Moment::AfterDeal ? 4.0 : moment == Moment::MidTrick ? 12.0 : 600;
    while (engine->Now() < until && !roundEnded) {
      engine->Frame();
      player.Act();
      results.Act();
    }
    engine->Advance(moment == Moment::RoundEndPopup ? 1.5 : 0);
    scoring::Results(*engine).onRound = nullptr;
    drawer = std::make_unique<plat::sdl::Renderer>(sdl, engine->Assets());
    // As the window does: the scene's pictures decoded (and a full-screen one stretched) ahead.
    pictures = std::make_unique<plat::sdl::PicturePreparer>();
    pictures->Attach(drawer->Recorder());
    pictures->Prepare(*engine, drawer->Recorder(), drawer->View());
  }
  ~Table() {
    pictures.reset();
    drawer.reset();
    engine.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<plat::Engine> engine;
  std::unique_ptr<plat::sdl::Renderer> drawer;
  std::unique_ptr<plat::sdl::PicturePreparer> pictures;
};

// One frame as the window draws it while a card moves: a step of the clock, the tree drawn.
// The table stands still between the frames here (its state is the moment's), as it does for
// most of a round's frames.
void BM_Frame(benchmark::State& state, Moment moment) {
  Table t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), moment);
  t.drawer->DrawFrame(*t.engine);  // the pictures and texts are loaded before timing
  SDL_RenderPresent(t.sdl);
  for (auto _ : state) {
    t.engine->MarkDirty();
    t.drawer->DrawFrame(*t.engine);
    SDL_RenderPresent(t.sdl);
  }
}

// The game thread's share of such a frame in the window: the tree recorded into drawings, which
// the window's own thread then paints.
void BM_FrameRecorded(benchmark::State& state, Moment moment) {
  Table t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), moment);
  t.drawer->DrawFrame(*t.engine);  // the pictures and texts are loaded before timing
  const plat::sdl::CanvasView view = t.drawer->View();
  for (auto _ : state) {
    t.engine->MarkDirty();
    plat::sdl::RecordedFrame frame = t.drawer->Recorder().Record(*t.engine, view);
    benchmark::DoNotOptimize(frame.ops.data());
  }
}

// A frame in which the first card of each hand named moves and nothing else does, drawn as the
// window draws in software: only the parts of the screen the cards left and entered are drawn
// again (two hands at opposite ends of the table: two small parts, not the screen between).
void BM_FrameCardsMove(benchmark::State& state, std::vector<const char*> hands) {
  Table t(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), Moment::MidTrick);
  t.drawer->SetPartialRedraw(true);
  std::vector<plat::Element*> cards;
  for (const char* name : hands) {
    plat::Element* hand = t.engine->CurrentScene()->Root()->Find(name);
    if (!hand || hand->ChildCount() == 0) {
      state.SkipWithError("a hand named has no card");
      return;
    }
    cards.push_back(hand->Child(0));
  }
  for (int i = 0; i < 3; ++i) {
    t.drawer->DrawFrame(*t.engine);
    SDL_RenderPresent(t.sdl);
  }
  float step = 4;
  for (auto _ : state) {
    for (plat::Element* card : cards)
      card->SetLocalPosition(card->LocalPosition() + plat::Vec2{step, 0});
    step = -step;
    t.drawer->DrawFrame(*t.engine);
    SDL_RenderPresent(t.sdl);
  }
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->Args({1920, 1080})->Args({2400, 1080})->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_Frame, AfterDeal, Moment::AfterDeal)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Frame, MidTrick, Moment::MidTrick)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_Frame, RoundEndPopup, Moment::RoundEndPopup)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FrameCardsMove, OneCard, std::vector<const char*>{"PlayerC"})->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FrameCardsMove, TwoFarApart, std::vector<const char*>{"PlayerC", "PlayerA"})
    ->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FrameRecorded, AfterDeal, Moment::AfterDeal)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FrameRecorded, MidTrick, Moment::MidTrick)->Apply(Sizes);
BENCHMARK_CAPTURE(BM_FrameRecorded, RoundEndPopup, Moment::RoundEndPopup)->Apply(Sizes);

}  // namespace
