// One card drawn turned, as the hands and the trick show them: SDL's software renderer against
// the renderer's own one-pass turning, which the copies of turned pictures are made with.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "platform/sdl/turned_picture.h"

#ifndef SPADES_ASSET_DIR
#define SPADES_ASSET_DIR "assets"
#endif

namespace {

struct Card {
  Card() {
    SDL_Init(0);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::string file = std::string(SPADES_ASSET_DIR) + "/Images/Cards/New/S12.png";
    SDL_Surface* loaded = IMG_Load(file.c_str());
    picture = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    out = SDL_CreateRGBSurfaceWithFormat(0, 400, 400, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(out);
    texture = picture ? SDL_CreateTextureFromSurface(sdl, picture) : nullptr;
  }
  ~Card() {
    if (texture) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(out);
    if (picture) SDL_FreeSurface(picture);
  }
  SDL_Surface* picture = nullptr;
  SDL_Surface* out = nullptr;
  SDL_Renderer* sdl = nullptr;
  SDL_Texture* texture = nullptr;
};

// The card at two thirds of its size (a 720-high window), turned as in a fan.
constexpr float kScale = 2.0f / 3;
constexpr double kAngle = 17.5;

void BM_TurnedCardBySdl(benchmark::State& state) {
  Card c;
  if (!c.texture) return state.SkipWithError("no card picture");
  SDL_FRect dst{100, 80, c.picture->w * kScale, c.picture->h * kScale};
  for (auto _ : state) {
    SDL_RenderCopyExF(c.sdl, c.texture, nullptr, &dst, kAngle, nullptr, SDL_FLIP_NONE);
    SDL_RenderFlush(c.sdl);
  }
}

void BM_TurnedCardInOnePass(benchmark::State& state) {
  Card c;
  if (!c.texture) return state.SkipWithError("no card picture");
  // The output is the turned card's bounding box, as the copies are.
  float w = c.picture->w * kScale, h = c.picture->h * kScale;
  double rad = kAngle * M_PI / 180;
  int bw = static_cast<int>(std::ceil(w * std::cos(rad) + h * std::sin(rad))) + 2;
  int bh = static_cast<int>(std::ceil(w * std::sin(rad) + h * std::cos(rad))) + 2;
  plat::sdl::Turn turn{{0, 0, c.picture->w, c.picture->h},
                       w,
                       h,
                       kAngle,
                       SDL_FLIP_NONE,
                       {255, 255, 255, 255},
                       bw / 2.0f,
                       bh / 2.0f};
  for (auto _ : state) {
    plat::sdl::DrawTurned(static_cast<const Uint32*>(c.picture->pixels), c.picture->pitch, turn,
                          static_cast<Uint32*>(c.out->pixels), c.out->pitch, bw, bh);
    benchmark::ClobberMemory();
  }
}

BENCHMARK(BM_TurnedCardBySdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnedCardInOnePass)->Unit(benchmark::kMicrosecond);

}  // namespace
