// Turned pictures drawn in one pass, against SDL's software renderer.

#include "platform/sdl/turned_picture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace plat::sdl {
namespace {

constexpr int kSize = 400;

// Where a drawing's opacity lies: its sum and its centre.
struct Coverage {
  double alpha = 0, x = 0, y = 0;
};

// The mean difference of two drawings over nothing, channel by channel, weighed by opacity.
double MeanDifference(SDL_Surface* a, SDL_Surface* b) {
  double sum = 0;
  for (int y = 0; y < a->h; ++y) {
    auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
    auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
    for (int x = 0; x < a->w; ++x)
      for (int shift = 0; shift < 32; shift += 8) {
        double pa = ((ra[x] >> shift) & 255) * (ra[x] >> 24) / 255.0;
        double pb = ((rb[x] >> shift) & 255) * (rb[x] >> 24) / 255.0;
        sum += std::abs(pa - pb);
      }
  }
  return sum / (a->w * a->h * 4.0);
}

Coverage Measure(SDL_Surface* s) {
  Coverage c;
  for (int y = 0; y < s->h; ++y) {
    auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      double a = row[x] >> 24;
      c.alpha += a;
      c.x += a * (x + 0.5);
      c.y += a * (y + 0.5);
    }
  }
  if (c.alpha > 0) {
    c.x /= c.alpha;
    c.y /= c.alpha;
  }
  return c;
}

struct Case {
  double angle;
  SDL_RendererFlip flip;
  SDL_FRect dst;
};

class TurnedPictureTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    SDL_Init(0);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // A face with a corner index, so a turn or a mirroring the wrong way moves its centre.
    std::string file = std::string(SPADES_ASSET_DIR) + "/Images/Cards/New/H12.png";
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr);
    picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    bySdl = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    inOnePass = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  }
  void TearDown() override {
    SDL_FreeSurface(picture);
    SDL_FreeSurface(bySdl);
    SDL_FreeSurface(inOnePass);
  }
  SDL_Surface* picture = nullptr;
  SDL_Surface* bySdl = nullptr;
  SDL_Surface* inOnePass = nullptr;
};

// Over nothing, the one-pass drawing covers the same pixels as SDL's and shows the same: the
// same opacity in all, centred on the same point, for turns either way, mirrored or not, scaled
// and between pixels.
TEST_P(TurnedPictureTest, CoversWhatSdlCovers) {
  const Case& c = GetParam();
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(bySdl);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(sdl, picture);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
  SDL_RenderClear(sdl);
  SDL_RenderCopyExF(sdl, texture, nullptr, &c.dst, c.angle, nullptr, c.flip);
  SDL_RenderPresent(sdl);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(sdl);

  float w = std::floor(c.dst.w), h = std::floor(c.dst.h);
  Turn turn{{0, 0, picture->w, picture->h},
            w,
            h,
            c.angle,
            c.flip,
            {255, 255, 255, 255},
            std::floor(c.dst.x) + w / 2,
            std::floor(c.dst.y) + h / 2};
  DrawTurned(static_cast<const Uint32*>(picture->pixels), picture->pitch, turn,
             static_cast<Uint32*>(inOnePass->pixels), inOnePass->pitch, kSize, kSize);

  Coverage expected = Measure(bySdl), got = Measure(inOnePass);
  ASSERT_GT(expected.alpha, 0);
  EXPECT_NEAR(got.alpha / expected.alpha, 1.0, 0.02);
  EXPECT_NEAR(got.x, expected.x, 1.0);
  EXPECT_NEAR(got.y, expected.y, 1.0);
  // And it looks alike: a turn the other way differs by 8 or more (except at 90 degrees,
  // where the face looks nearly the same turned either way).
  EXPECT_LT(MeanDifference(bySdl, inOnePass), 1.25);
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnedPictureTest,
                         ::testing::Values(Case{17.5, SDL_FLIP_NONE, {120.3f, 90.6f, 100, 140}},
                                           Case{-12, SDL_FLIP_NONE, {101.8f, 77.2f, 150, 210}},
                                           Case{90, SDL_FLIP_NONE, {130, 100, 120.5f, 168.7f}},
                                           Case{200, SDL_FLIP_VERTICAL, {110.4f, 95.5f, 100, 140}},
                                           Case{33, SDL_FLIP_HORIZONTAL, {120, 90, 100, 140}}));

// The tint multiplies every channel, and the opacity with it.
TEST(TurnedPicture, IsTintedAndFaded) {
  Uint32 white[4] = {0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff};
  Uint32 out[256] = {};
  Turn turn{{0, 0, 2, 2}, 8, 8, 45, SDL_FLIP_NONE, {255, 128, 0, 128}, 8, 8};
  DrawTurned(white, 8, turn, out, 16 * 4, 16, 16);
  Uint32 middle = out[8 * 16 + 8];
  EXPECT_EQ(middle >> 24, 128u);
  EXPECT_EQ((middle >> 16) & 255, 255u);
  EXPECT_EQ((middle >> 8) & 255, 128u);
  EXPECT_EQ(middle & 255, 0u);
  // The corners lie outside the turned square.
  EXPECT_EQ(out[0], 0u);
}

}  // namespace
}  // namespace plat::sdl
