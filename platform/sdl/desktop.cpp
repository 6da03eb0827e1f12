#include "platform/sdl/desktop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/canvas_view.h"
#include "platform/sdl/first_frame.h"
#include "platform/sdl/picture_preparer.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/window_loop.h"

namespace plat::sdl {

namespace {

using SteadyClock = std::chrono::steady_clock;

#ifdef __GLIBC__
constexpr int kOwnMappingBytes = 128 * 1024;
#endif

// Starts and stops the SDL libraries used in both modes.
struct Libraries {
  bool ok = false;
  explicit Libraries(Uint32 sdlFlags) { Start(sdlFlags); }
  bool Start(Uint32 sdlFlags) {
    if (SDL_Init(sdlFlags) != 0) {
      std::fprintf(stderr, "spades: cannot start SDL: %s\n", SDL_GetError());
      return false;
    }
    if (TTF_Init() != 0) {
      std::fprintf(stderr, "spades: cannot start SDL_ttf: %s\n", TTF_GetError());
      return false;
    }
    IMG_Init(IMG_INIT_PNG);
    ok = true;
    return true;
  }
  ~Libraries() {
    IMG_Quit();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
  }
};

// Whether the machine has a graphics device that a driver can draw with. On Linux a GPU shows
// itself as a DRM node; without one, OpenGL can only be Mesa's software rasteriser.
bool HasGraphicsDevice() {
#ifdef __linux__
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return false;
#else
  return true;
#endif
}

// Whether an OpenGL renderer draws through a software rasteriser after all.
bool DrawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
  std::string name = info.name;
  if (name.find("opengl") == std::string::npos) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
  if (!text) return false;
  std::string gl = reinterpret_cast<const char*>(text);
  for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast", "SWR"})
    if (gl.find(soft) != std::string::npos) return true;
  return false;
}

// The renderer of the window: the GPU's, or SDL's own software renderer where OpenGL could only
// be emulated on the processor: that one draws the same frames for less time, fewer threads
// and a third of the memory. A renderer named in SDL_RENDER_DRIVER is taken as asked.
// (RunWindow has SDL share the window's pixels with the display directly.)
SDL_Renderer* SoftwareRenderer(SDL_Window* window) {
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// The renderer of the window; `note` receives the line for the log about the choice.
SDL_Renderer* CreateRenderer(SDL_Window* window, std::string& note) {
  bool chosen = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
  if (!chosen && !HasGraphicsDevice()) {
    note = "no graphics device: drawing with the software renderer";
    return SoftwareRenderer(window);
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer && !chosen && DrawsInSoftware(renderer)) {
    SDL_DestroyRenderer(renderer);
    note = "OpenGL draws in software here: drawing with the software renderer";
    return SoftwareRenderer(window);
  }
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  return renderer;
}

EngineConfig MakeConfig(const DesktopConfig& config, Vec2 canvasSize) {
  EngineConfig c;
  c.seed = config.seed;
  c.screenSize = canvasSize;
  c.screenPixels = {config.width, config.height};
  c.assetRoot = config.assets;
  return c;
}

}  // namespace

int RunWindow(const DesktopConfig& config, SteadyClock::time_point started) {
#ifdef __GLIBC__
  // Pictures are decoded on worker threads, each with a heap of its own that would keep the
  // freed decoding buffers for later; buffers of this size and above are mapped on their own
  // instead, and go back to the system when freed. (The allocator otherwise raises this bound
  // as large buffers are freed.)
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Read only when a window is drawn in software (see SoftwareRenderer): its pixels are shared
  // with the display directly; without this SDL would first open a hidden OpenGL window to ask
  // its vendor, which loads the whole software rasteriser just to learn that it is one. Set
  // before any other thread uses SDL, as SDL's hints are not guarded against being changed
  // meanwhile.
  if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION))
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  Libraries libraries(0);
  if (!libraries.ok) return 1;
  auto audio = std::make_unique<SdlAudio>();
  SdlAudio* sound = audio.get();
  // The canvas takes the window's shape, which the output pixels share.
  EngineConfig engineConfig = MakeConfig(
      config,
      CanvasView{static_cast<float>(config.width), static_cast<float>(config.height)}.CanvasSize());
  engineConfig.audio = std::move(audio);
  engineConfig.host = std::make_unique<SdlHost>();
  Engine engine(std::move(engineConfig));
  sound->Attach(&engine.Assets());
  // The store, the first scene and its first frame are made on a worker while this thread
  // connects to the display and opens the window, which takes the longer: none of it needs
  // SDL's video, and nothing here touches the engine until the worker is done.
  std::future<FirstFrame> prepared =
      std::async(std::launch::async, PrepareFirstFrame, std::ref(engine), std::cref(config.setup),
                 config.width, config.height);
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::string note;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "spades: cannot start SDL: %s\n", SDL_GetError());
  } else {
    window = SDL_CreateWindow("Spades", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              config.width, config.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
    if (window) renderer = CreateRenderer(window, note);
    if (!renderer) std::fprintf(stderr, "spades: cannot open a window: %s\n", SDL_GetError());
  }
  FirstFrame first = prepared.get();
  if (!note.empty()) engine.Log().Info(note);
  int status = 0;
  if (!renderer) {
    status = 1;
  } else {
    WindowLoop loop(window, renderer, engine, started, sound);
    loop.SetAfterFrame(config.afterFrame);
    if (!config.frameStats.empty() && !loop.WriteFrameStats(config.frameStats))
      std::fprintf(stderr, "spades: cannot write %s\n", config.frameStats.c_str());
    if (first.frame) loop.ShowFirstFrame(first.frame);
    // The window takes the first scene's pictures as they are, without a copy.
    for (DecodedPicture& d : first.pictures)
      loop.Recorder().Adopt(d.path, std::exchange(d.surface, nullptr));
    Release(first);
    sound->Preload();
    loop.Run();
  }
  Release(first);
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
