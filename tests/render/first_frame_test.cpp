// The window's first frame, drawn in memory before the window exists.

#include "platform/sdl/first_frame.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "platform/sdl/canvas_view.h"
#include "platform/sdl/renderer.h"
#include "presentation/launch_scene.h"

namespace plat::sdl {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

class FirstFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_Init(0);
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    EngineConfig config;
    config.seed = 3;
    config.screenSize = CanvasView{kWidth, kHeight}.CanvasSize();
    config.assetRoot = SPADES_ASSET_DIR;
    engine = std::make_unique<Engine>(std::move(config));
  }
  void TearDown() override { Release(first); }

  // What the program's setup does before a window's first frame: the scenes and the first one.
  std::function<void(Engine&)> LaunchSetup() {
    return [this](Engine& e) {
      ++setups;
      e.RegisterScene("Launch", presentation::BuildLaunchScene);
      e.LoadScene("Launch");
    };
  }
  // The engine's tree as it stands, drawn whole by a renderer of its own that has the pictures
  // the window's renderer is given.
  std::vector<Uint32> DrawnNow() {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
      Renderer drawer(sdl, engine->Assets());
      for (const DecodedPicture& d : first.pictures)
        drawer.Use(d.path, d.surface);
      drawer.DrawFrame(*engine);
      SDL_RenderPresent(sdl);
    }
    SDL_DestroyRenderer(sdl);
    std::vector<Uint32> pixels = Pixels(surface);
    SDL_FreeSurface(surface);
    return pixels;
  }
  static std::vector<Uint32> Pixels(SDL_Surface* s) {
    std::vector<Uint32> out;
    for (int y = 0; y < s->h; ++y) {
      auto* row =
          reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
      out.insert(out.end(), row, row + s->w);
    }
    return out;
  }

  std::unique_ptr<Engine> engine;
  FirstFrame first;
  int setups = 0;
};

// Made on a worker thread, as the program makes it, the frame is the scene's first frame pixel
// for pixel, and it carries the decoded pictures that the frame shows for the window's renderer.
TEST_F(FirstFrameTest, IsTheFirstSceneDrawnAsTheWindowWouldDrawIt) {
  first = std::async(std::launch::async, PrepareFirstFrame, std::ref(*engine), LaunchSetup(),
                     kWidth, kHeight)
              .get();
  EXPECT_EQ(setups, 1);
  ASSERT_NE(engine->CurrentScene(), nullptr);
  EXPECT_EQ(engine->CurrentScene()->Name(), "Launch");
  ASSERT_NE(first.frame, nullptr);
  ASSERT_EQ(first.frame->w, kWidth);
  ASSERT_EQ(first.frame->h, kHeight);
  std::vector<Uint32> prepared = Pixels(first.frame);
  EXPECT_EQ(prepared, DrawnNow());
  // Not a blank screen: the backdrop, the ring and the texts show.
  long black = std::count(prepared.begin(), prepared.end(), 0xff000000u);
  EXPECT_LT(black, static_cast<long>(prepared.size()) / 10);

  std::vector<std::string> paths;
  for (const DecodedPicture& d : first.pictures) {
    ASSERT_NE(d.surface, nullptr);
    paths.push_back(d.path);
  }
  std::sort(paths.begin(), paths.end());
  // The logo fades in later: it is decoded with the rest of the scene, not for this frame.
  EXPECT_EQ(paths,
            (std::vector<std::string>{"Images/Launch/Background", "Images/Launch/LogoCircle"}));
}

}  // namespace
}  // namespace plat::sdl
