// The window's loop on SDL's dummy video driver: the game on its own thread, the window's thread
// taking events and painting.

#include "platform/sdl/window_loop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/engine.h"
#include "tests/temp_folder.h"

namespace plat::sdl {
namespace {

constexpr int kWidth = 640, kHeight = 360;
// Longer than the test runs, so that a fault ends it by a failure rather than by a hang.
constexpr float kSpin = 30;  // seconds

class WindowLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    window = SDL_CreateWindow("Spades", 0, 0, kWidth, kHeight, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    EngineConfig config;
    config.screenSize = CanvasView{kWidth, kHeight}.CanvasSize();
    config.screenPixels = {kWidth, kHeight};
    config.assetRoot = SPADES_ASSET_DIR;
    engine = std::make_unique<Engine>(std::move(config));
    engine->RegisterScene("T", [this](Scene& scene) {
      Element* felt = scene.Root()->AddChild("Felt");
      felt->SetSprite("Images/Table/Felt");
      felt->SetSize({1920, 1080});
      // A card spins all along: the game's frames must keep coming meanwhile.
      Element* card = scene.Root()->AddChild("Card");
      card->SetSprite("Images/Cards/BackofCards/BlueBack");
      card->SetSize({150, 210});
      card->SetLocalPosition({400, 0});
      engine->Tweens().RotateLocal(card, 3600, kSpin);
      Element* button = scene.Root()->AddChild("Button");
      button->SetSprite("Images/Cards/New/S01");
      button->SetSize({300, 300});
      button->MakeButton([this] { ++taps; });
    });
    engine->LoadScene("T");
  }
  void TearDown() override {
    engine.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }
  static void PushClick(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Engine> engine;
  int taps = 0;
};

// While the card spins, the game steps frame after frame (never by more than the longest step a
// stalled frame is cut to), rather than sleeping to the spin's end. A double click on the button
// (the middle of the window) reaches the game as two taps, each once, and a press that leaves
// the button is none; the window paints frames the game recorded, and closing the window ends
// both threads.
TEST_F(WindowLoopTest, TapsReachTheGameOnceEachAndClosingEndsBothThreads) {
  TempFolder folder;
  const std::filesystem::path stats = folder.Path() / "stats.txt";
  int frames = 0;
  int tapsAtQuit = -1;
  double longestStep = 0;
  {
    WindowLoop loop(window, sdl, *engine, std::chrono::steady_clock::now(), nullptr);
    ASSERT_TRUE(loop.WriteFrameStats(stats));
    std::thread::id gameThread;
    double lastTime = 0;
    loop.SetAfterFrame([&](Engine& e) {
      ++frames;
      if (lastTime < kSpin) longestStep = std::max(longestStep, e.Now() - lastTime);
      lastTime = e.Now();
      if (frames == 1) gameThread = std::this_thread::get_id();
      EXPECT_EQ(std::this_thread::get_id(), gameThread) << "every frame runs on one thread";
      if (frames == 3) {
        for (int i = 0; i < 2; ++i) {
          PushClick(SDL_MOUSEBUTTONDOWN, kWidth / 2, kHeight / 2);
          PushClick(SDL_MOUSEBUTTONUP, kWidth / 2, kHeight / 2);
        }
        // A press that leaves the button before its release is no tap; the click after it is.
        PushClick(SDL_MOUSEBUTTONDOWN, kWidth / 2, kHeight / 2);
        PushClick(SDL_MOUSEBUTTONUP, 10, 10);
        PushClick(SDL_MOUSEBUTTONDOWN, kWidth / 2, kHeight / 2);
        PushClick(SDL_MOUSEBUTTONUP, kWidth / 2, kHeight / 2);
      }
      // Ends half a second in, once the last click is in (or after some twenty seconds).
      if (tapsAtQuit < 0 && (taps == 3 || frames == 1200) && e.Now() > 0.5) {
        tapsAtQuit = taps;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }
    });
    loop.Run();
    EXPECT_NE(gameThread, std::this_thread::get_id()) << "the game has a thread of its own";
  }
  EXPECT_LT(longestStep, 0.2) << "the game slept while the card spun";
  EXPECT_EQ(tapsAtQuit, 3);
  EXPECT_EQ(taps, 3);
  std::ifstream in(stats);
  std::string line;
  int painted = 0;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') ++painted;
  EXPECT_GE(painted, 1) << "the window painted what the game recorded";
  EXPECT_LE(painted, frames);
}

}  // namespace
}  // namespace plat::sdl
