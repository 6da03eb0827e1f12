#include "platform/sdl/desktop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "platform/sdl/canvas_view.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_host.h"

namespace plat::sdl {

namespace {

using SteadyClock = std::chrono::steady_clock;

// A frame that took longer than this (a stalled window, a suspended process) is counted as this
// long, so an animation does not jump to its end.
constexpr double kMaxFrameStep = 0.25;

double SecondsBetween(SteadyClock::time_point a, SteadyClock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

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

// The state of the desktop program's loop.
class WindowLoop {
 public:
  WindowLoop(SDL_Window* window, SDL_Renderer* sdlRenderer, Engine& engine,
             SteadyClock::time_point started)
      : window_(window),
        engine_(engine),
        renderer_(sdlRenderer, engine.Assets()),
        sdlRenderer_(sdlRenderer),
        started_(started) {}

  void Run() {
    lastFrame_ = SteadyClock::now();
    nextFrame_ = lastFrame_;
    Resize();
    while (running_) {
      SteadyClock::time_point now = SteadyClock::now();
      if (now >= nextFrame_) RunFrame(now);
      WaitForWork();
    }
  }

 private:
  void RunFrame(SteadyClock::time_point now) {
    // While nothing animates, the whole time since the last frame is passed on, so timed steps
    // keep to the real clock; during animation a stall is cut short.
    double dt = SecondsBetween(lastFrame_, now);
    if (engine_.NextWake() <= engine_.Now()) dt = std::min(dt, kMaxFrameStep);
    engine_.Frame(dt);
    lastFrame_ = now;
    // Keep the cadence of a 60 fps display, but never schedule a frame in the past.
    nextFrame_ = std::max(nextFrame_ + FramePeriod(), now);
    if (engine_.Dirty()) Draw();
  }

  void Draw() {
    engine_.ClearDirty();
    renderer_.DrawFrame(engine_);
    SDL_RenderPresent(sdlRenderer_);
    if (!firstFrameShown_) {
      firstFrameShown_ = true;
      double ms = SecondsBetween(started_, SteadyClock::now()) * 1000;
      engine_.Log().Info("first frame shown after " + std::to_string(std::lround(ms)) + " ms");
    }
  }

  SteadyClock::duration FramePeriod() const {
    int fps = std::max(1, engine_.TargetFrameRate());
    return std::chrono::duration_cast<SteadyClock::duration>(
        std::chrono::duration<double>(1.0 / fps));
  }

  // Sleeps until the next frame is due while something animates, or until the next timed step
  // or input when nothing does.
  void WaitForWork() {
    SteadyClock::time_point now = SteadyClock::now();
    double wake = engine_.NextWake();
    SteadyClock::time_point deadline = nextFrame_;
    bool forever = false;
    if (wake > engine_.Now()) {
      if (std::isinf(wake)) {
        forever = true;
      } else {
        auto untilWake = std::chrono::duration_cast<SteadyClock::duration>(
            std::chrono::duration<double>(wake - engine_.Now()));
        deadline = std::max(nextFrame_, lastFrame_ + untilWake);
      }
    }
    bool idle = forever || deadline > nextFrame_;
    SDL_Event event;
    int got = 0;
    if (forever) {
      got = SDL_WaitEvent(&event);
    } else if (deadline > now) {
      auto ms = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
      got = SDL_WaitEventTimeout(&event, static_cast<int>(std::min<long long>(ms, 1 << 30)));
    } else {
      got = SDL_PollEvent(&event);
    }
    if (!got) {
      if (idle) nextFrame_ = std::min(nextFrame_, SteadyClock::now());
      return;
    }
    // Input after an idle spell: first bring the clock up to now in one frame, so that what the
    // input starts (a tween, a sequence) begins from the present rather than being stepped by
    // the whole idle time.
    if (idle) CatchUp();
    do
      Handle(event);
    while (running_ && SDL_PollEvent(&event));
  }

  void CatchUp() {
    SteadyClock::time_point now = SteadyClock::now();
    engine_.Frame(SecondsBetween(lastFrame_, now));
    lastFrame_ = now;
    nextFrame_ = now + FramePeriod();
  }

  void Handle(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT:
        running_ = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESIZED)
          Resize();
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED)
          engine_.MarkDirty();
        WakeNow();
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Touches arrive as touch events as well; their mouse copies are ignored.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          TapAtWindowPoint({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        break;
      case SDL_FINGERDOWN: {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        TapAtWindowPoint({e.tfinger.x * w, e.tfinger.y * h});
        break;
      }
      default:
        break;
    }
  }

  void TapAtWindowPoint(Vec2 point) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    CanvasView view = renderer_.View();
    Vec2 pixels = WindowToPixels(point, {static_cast<float>(ww), static_cast<float>(wh)},
                                 {view.pixelWidth, view.pixelHeight});
    engine_.Tap(view.ToCanvas(pixels));
    WakeNow();
  }

  void Resize() {
    engine_.SetScreenSize(renderer_.View().CanvasSize());
    engine_.MarkDirty();
  }

  void WakeNow() { nextFrame_ = std::min(nextFrame_, SteadyClock::now()); }

  SDL_Window* window_;
  Engine& engine_;
  Renderer renderer_;
  SDL_Renderer* sdlRenderer_;
  SteadyClock::time_point started_;
  SteadyClock::time_point lastFrame_;
  SteadyClock::time_point nextFrame_;
  bool running_ = true;
  bool firstFrameShown_ = false;
};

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
  SDL_Window* window = SDL_CreateWindow(
      "Spades", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width, config.height,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
  if (!window) {
    std::fprintf(stderr, "spades: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    std::fprintf(stderr, "spades: cannot draw in the window: %s\n", SDL_GetError());
    SDL_DestroyWindow(window);
    return 1;
  }
  int pw = config.width, ph = config.height;
  SDL_GetRendererOutputSize(renderer, &pw, &ph);
  {
    auto audio = std::make_unique<SdlAudio>();
    SdlAudio* sound = audio.get();
    EngineConfig engineConfig =
        MakeConfig(config, CanvasView{static_cast<float>(pw), static_cast<float>(ph)}.CanvasSize());
    engineConfig.audio = std::move(audio);
    engineConfig.host = std::make_unique<SdlHost>();
    Engine engine(std::move(engineConfig));
    sound->Attach(&engine.Assets());
    if (config.setup) config.setup(engine);
    WindowLoop loop(window, renderer, engine, started);
    loop.Run();
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return 0;
}

int RunScreenshot(const DesktopConfig& config, const std::filesystem::path& file, double at) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // No video and no audio: the picture is drawn in memory, so no display is needed.
  Libraries libraries(0);
  if (!libraries.ok) return 1;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, config.width, config.height, 32, SDL_PIXELFORMAT_ARGB8888);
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
    engine.Advance(at);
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
