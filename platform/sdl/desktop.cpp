#include "platform/sdl/desktop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/canvas_view.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/window_loop.h"

namespace plat::sdl {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Starts and stops the SDL libraries used in both modes.
struct Libraries {
  bool ok = false;
  explicit Libraries(Uint32 sdlFlags) {
    if (SDL_Init(sdlFlags) != 0) {
      std::fprintf(stderr, "spades: cannot start SDL: %s\n", SDL_GetError());
      return;
    }
    if (TTF_Init() != 0) {
      std::fprintf(stderr, "spades: cannot start SDL_ttf: %s\n", TTF_GetError());
      return;
    }
    IMG_Init(IMG_INIT_PNG);
    ok = true;
  }
  ~Libraries() {
    IMG_Quit();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
  }
};

// A picture decoded ahead of its first use.
struct DecodedImage {
  std::string path;
  SDL_Surface* surface;
};

// The files of the pictures that the current tree shows.
std::vector<std::pair<std::string, std::filesystem::path>> VisibleImageFiles(Engine& engine) {
  std::vector<std::pair<std::string, std::filesystem::path>> files;
  auto visit = [&](Element& e) {
    if (!e.ActiveInHierarchy() || !e.HasImage() || e.Sprite().empty()) return;
    if (e.ImageColor().a <= 0) return;
    for (auto& f : files)
      if (f.first == e.Sprite()) return;
    std::filesystem::path file = engine.Assets().ImageFile(e.Sprite());
    if (!file.empty()) files.emplace_back(e.Sprite(), std::move(file));
  };
  if (Scene* scene = engine.CurrentScene()) scene->Root()->ForEach(visit);
  engine.PersistentRoot()->ForEach(visit);
  return files;
}

// Decodes picture files; runs on a worker thread and touches nothing but the files.
std::vector<DecodedImage> DecodeImages(
    std::vector<std::pair<std::string, std::filesystem::path>> files) {
  std::vector<DecodedImage> images;
  for (auto& [path, file] : files) {
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) continue;
    // Converted here to the renderers' usual texture format, so the upload is a plain copy.
    if (SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {
      SDL_FreeSurface(s);
      s = c;
    }
    images.push_back({path, s});
  }
  return images;
}

EngineConfig MakeConfig(const DesktopConfig& config, Vec2 canvasSize) {
  EngineConfig c;
  c.seed = config.seed;
  c.screenSize = canvasSize;
  c.assetRoot = config.assets;
  return c;
}

}  // namespace

int RunWindow(const DesktopConfig& config, SteadyClock::time_point started) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  Libraries libraries(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (!libraries.ok) return 1;
  auto audio = std::make_unique<SdlAudio>();
  SdlAudio* sound = audio.get();
  // The engine and the first scene are made before the window, so the pictures of the first
  // frame can be decoded while the window and its drawing context are being set up. The canvas
  // takes the window's shape, which the output pixels share.
  EngineConfig engineConfig = MakeConfig(
      config,
      CanvasView{static_cast<float>(config.width), static_cast<float>(config.height)}.CanvasSize());
  engineConfig.audio = std::move(audio);
  engineConfig.host = std::make_unique<SdlHost>();
  Engine engine(std::move(engineConfig));
  sound->Attach(&engine.Assets());
  if (config.setup) config.setup(engine);
  std::future<std::vector<DecodedImage>> firstImages =
      std::async(std::launch::async, DecodeImages, VisibleImageFiles(engine));

  SDL_Window* window = SDL_CreateWindow(
      "Spades", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width, config.height,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  SDL_Renderer* renderer = nullptr;
  if (window) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  }
  std::vector<DecodedImage> decoded = firstImages.get();
  int status = 0;
  if (!renderer) {
    std::fprintf(stderr, "spades: cannot open a window: %s\n", SDL_GetError());
    for (DecodedImage& d : decoded)
      SDL_FreeSurface(d.surface);
    status = 1;
  } else {
    WindowLoop loop(window, renderer, engine, started);
    for (DecodedImage& d : decoded)
      loop.Drawer().Adopt(d.path, d.surface);
    loop.Run();
  }
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  return status;
}

int RunScreenshot(const DesktopConfig& config, const std::filesystem::path& file, double at) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // No video and no audio: the picture is drawn in memory, so no display is needed.
  Libraries libraries(0);
  if (!libraries.ok) return 1;
  bool resizes = config.resizeWidth > 0 && config.resizeHeight > 0;
  int outWidth = resizes ? config.resizeWidth : config.width;
  int outHeight = resizes ? config.resizeHeight : config.height;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, outWidth, outHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "spades: cannot draw the screenshot: %s\n", SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return 1;
  }
  int status = 0;
  {
    CanvasView view{static_cast<float>(config.width), static_cast<float>(config.height)};
    Engine engine(MakeConfig(config, view.CanvasSize()));
    if (config.setup) config.setup(engine);
    if (resizes) {
      // Runs up to the resize, changes the screen's size between two frames, and goes on.
      double until = std::min(config.resizeAt, at);
      while (engine.Now() < until - 1e-9) {
        engine.Frame();
        if (config.afterFrame) config.afterFrame(engine);
      }
      engine.SetScreenSize(
          CanvasView{static_cast<float>(outWidth), static_cast<float>(outHeight)}.CanvasSize());
    }
    if (config.afterFrame) {
      // The same frames as Advance runs, each followed by the program's own move.
      while (engine.Now() < at - 1e-9) {
        engine.Frame();
        config.afterFrame(engine);
      }
    } else {
      engine.Advance(at);
    }
    Renderer drawer(renderer, engine.Assets());
    drawer.DrawFrame(engine);
    SDL_RenderPresent(renderer);
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
      std::fprintf(stderr, "spades: cannot write %s: %s\n", file.c_str(), IMG_GetError());
      status = 1;
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return status;
}

}  // namespace plat::sdl
