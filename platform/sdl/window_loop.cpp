#include "platform/sdl/window_loop.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/sdl/canvas_view.h"
#include "platform/sdl/sdl_text_input.h"

namespace plat::sdl {

namespace {

// A frame that took longer than this (a stalled window, a suspended process) is counted as this
// long, so an animation does not jump to its end.
constexpr double kMaxFrameStep = 0.25;

// The processor time of the whole process, every thread, in seconds.
double ProcessSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double SecondsBetween(std::chrono::steady_clock::time_point a,
                      std::chrono::steady_clock::time_point b) {
  return std::chrono::duration<double>(b - a).count();
}

}  // namespace

WindowLoop::WindowLoop(SDL_Window* window, SDL_Renderer* sdlRenderer, Engine& engine,
                       SteadyClock::time_point started, SdlAudio* audio)
    : window_(window),
      engine_(engine),
      audio_(audio),
      renderer_(sdlRenderer, engine.Assets()),
      sdlRenderer_(sdlRenderer),
      started_(started) {
  // A window drawn in software keeps its pixels from one frame to the next, so only what
  // changed is drawn again; a graphics card redraws the whole frame for less.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdlRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    renderer_.SetPartialRedraw(true);
  pictures_.Attach(renderer_.Recorder());
  ConnectTextInput(engine_);
}

WindowLoop::~WindowLoop() {
  if (stats_) std::fclose(stats_);
}

bool WindowLoop::WriteFrameStats(const std::filesystem::path& file) {
  if (stats_) std::fclose(stats_);
  stats_ = std::fopen(file.c_str(), "w");
  if (!stats_) return false;
  std::fputs("# game_ms present_ms process_cpu_ms at_s\n", stats_);
  statsCpu_ = ProcessSeconds();
  return true;
}

void WindowLoop::Run() {
  lastFrame_ = SteadyClock::now();
  nextFrame_ = lastFrame_;
  Resize();
  while (running_) {
    SteadyClock::time_point now = SteadyClock::now();
    if (now >= nextFrame_) RunFrame(now);
    WaitForWork();
  }
}

void WindowLoop::RunFrame(SteadyClock::time_point now) {
  // While nothing animates, the whole time since the last frame is passed on, so timed steps
  // keep to the real clock; during animation a stall is cut short.
  double dt = SecondsBetween(lastFrame_, now);
  if (engine_.NextWake() <= engine_.Now()) dt = std::min(dt, kMaxFrameStep);
  engine_.Frame(dt);
  if (afterFrame_) afterFrame_(engine_);
  // A new scene's pictures are decoded before its first frame; the pictures of the very first
  // frame were decoded while the window opened, and the rest of that scene's follow it.
  if (firstFrameShown_) pictures_.Prepare(engine_, renderer_.Recorder(), renderer_.View());
  lastFrame_ = now;
  if (stats_) frameGame_ += SecondsBetween(now, SteadyClock::now());
  // Keep the cadence of a 60 fps display, but never schedule a frame in the past.
  nextFrame_ = std::max(nextFrame_ + FramePeriod(), now);
  if (engine_.Dirty()) Draw();
}

void WindowLoop::Draw() {
  engine_.ClearDirty();
  SteadyClock::time_point drawStart = SteadyClock::now();
  renderer_.DrawFrame(engine_);
  SteadyClock::time_point presentStart = SteadyClock::now();
  SDL_RenderPresent(sdlRenderer_);
  if (stats_) {
    double cpu = ProcessSeconds();
    double game = frameGame_ + SecondsBetween(drawStart, presentStart);
    SteadyClock::time_point end = SteadyClock::now();
    std::fprintf(stats_, "%.3f %.3f %.3f %.3f\n", game * 1000,
                 SecondsBetween(presentStart, end) * 1000, (cpu - statsCpu_) * 1000,
                 SecondsBetween(started_, end));
    statsCpu_ = cpu;
    frameGame_ = 0;
  }
  if (!firstFrameShown_) {
    FirstFrameShown();
    pictures_.Prepare(engine_, renderer_.Recorder(), renderer_.View());
  }
}

void WindowLoop::FirstFrameShown() {
  firstFrameShown_ = true;
  double ms = SecondsBetween(started_, SteadyClock::now()) * 1000;
  engine_.Log().Info("first frame shown after " + std::to_string(std::lround(ms)) + " ms");
}

void WindowLoop::ShowFirstFrame(SDL_Surface* picture) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  if (firstFrameShown_ || picture->w != w || picture->h != h) return;
  SDL_RendererInfo info{};
  SDL_Surface* screen = nullptr;
  // SDL's software renderer draws into the window's own surface and presents it as it is, so
  // the picture is copied there directly rather than through a texture of its own.
  if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    screen = SDL_GetWindowSurface(window_);
  if (screen && screen->w == w && screen->h == h) {
    SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(picture, nullptr, screen, nullptr) != 0) return;
  } else {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(sdlRenderer_, picture);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdlRenderer_, texture, nullptr, nullptr);
    SDL_RenderFlush(sdlRenderer_);
    SDL_DestroyTexture(texture);
  }
  SDL_RenderPresent(sdlRenderer_);
  // The rest of the scene's pictures are decoded after the engine's first step, as they are
  // after a first frame drawn here.
  FirstFrameShown();
}

WindowLoop::SteadyClock::duration WindowLoop::FramePeriod() const {
  int fps = std::max(1, engine_.TargetFrameRate());
  return std::chrono::duration_cast<SteadyClock::duration>(
      std::chrono::duration<double>(1.0 / fps));
}

// Sleeps until the next frame is due while something animates, or until the next timed step
// or input when nothing does.
void WindowLoop::WaitForWork() {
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

void WindowLoop::CatchUp() {
  SteadyClock::time_point now = SteadyClock::now();
  engine_.Frame(SecondsBetween(lastFrame_, now));
  if (afterFrame_) afterFrame_(engine_);
  if (firstFrameShown_) pictures_.Prepare(engine_, renderer_.Recorder(), renderer_.View());
  lastFrame_ = now;
  nextFrame_ = now + FramePeriod();
}

void WindowLoop::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_RESIZED)
        Resize();
      else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        renderer_.RedrawAll();
        engine_.MarkDirty();
      }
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
      if (audio_) audio_->Handle(e);
      if (HandleTextEvent(engine_, e)) WakeNow();
      break;
  }
}

void WindowLoop::Press(Vec2 windowPoint, bool down) {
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

void WindowLoop::Resize() {
  renderer_.RedrawAll();
  const CanvasView view = renderer_.View();
  engine_.SetScreenSize(view.CanvasSize(), {static_cast<int>(std::lround(view.pixelWidth)),
                                            static_cast<int>(std::lround(view.pixelHeight))});
  engine_.MarkDirty();
}

void WindowLoop::WakeNow() {
  nextFrame_ = std::min(nextFrame_, SteadyClock::now());
}

}  // namespace plat::sdl
