#include "platform/sdl/desktop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <future>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

  Renderer& Drawer() { return renderer_; }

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
      // A tap is a press and a release on the same element, as buttons of a UI expect. Touches
      // also arrive as mouse events; those copies are ignored.
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          Press({static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP: {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        Press({e.tfinger.x * w, e.tfinger.y * h}, e.type == SDL_FINGERDOWN);
        break;
      }
      default:
        break;
    }
  }

  void Press(Vec2 windowPoint, bool down) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    CanvasView view = renderer_.View();
    Vec2 pixels = WindowToPixels(windowPoint, {static_cast<float>(ww), static_cast<float>(wh)},
                                 {view.pixelWidth, view.pixelHeight});
    Vec2 canvas = view.ToCanvas(pixels);
    if (down) {
      pressed_ = engine_.HitTest(canvas);
      return;
    }
    // The element is only compared, never used: it may be gone since the press.
    if (pressed_ && engine_.HitTest(canvas) == pressed_) engine_.Tap(canvas);
    pressed_ = nullptr;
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
  const Element* pressed_ = nullptr;
  bool running_ = true;
  bool firstFrameShown_ = false;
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
