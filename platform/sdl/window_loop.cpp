#include "platform/sdl/window_loop.h"

#include <pthread.h>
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
      sdlRenderer_(sdlRenderer),
      engine_(engine),
      audio_(audio),
      started_(started),
      paintEvent_(SDL_RegisterEvents(1)),
      recorder_(engine.Assets()),
      painter_(sdlRenderer) {
  // A window drawn in software keeps its pixels from one frame to the next, so only what
  // changed is drawn again; a graphics card redraws the whole frame for less.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(sdlRenderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
    painter_.SetPartialRedraw(true);
    partialPresent_ = true;
  }
  pictures_.Attach(recorder_);
  recorder_.SetTextsRenderedAside(true);
  ConnectTextInput(engine_, [this](bool on) {
    textWanted_ = on;
    SDL_Event wake{};
    wake.type = paintEvent_;
    SDL_PushEvent(&wake);
  });
}

WindowLoop::~WindowLoop() {
  if (game_.joinable()) {
    Post({Input::Kind::Quit});
    game_.join();
  }
  if (stats_) std::fclose(stats_);
}

bool WindowLoop::WriteFrameStats(const std::filesystem::path& file) {
  if (stats_) std::fclose(stats_);
  stats_ = std::fopen(file.c_str(), "w");
  if (!stats_) return false;
  std::fputs("# game_ms paint_ms present_ms process_cpu_ms at_s\n", stats_);
  statsCpu_ = ProcessSeconds();
  return true;
}

// ----- the window's thread

void WindowLoop::Run() {
  // The game's thread starts from the window's present size.
  Resize(painter_.View());
  game_ = std::thread([this] { RunGame(); });
  pthread_setname_np(game_.native_handle(), "game");
  SDL_Event event;
  while (open_) {
    if (!SDL_WaitEvent(&event)) continue;
    do
      Take(event);
    while (open_ && SDL_PollEvent(&event));
    if (bool wanted = textWanted_; wanted != textInput_) {
      SwitchTextInput(wanted);
      textInput_ = wanted;
    }
    if (open_) Paint();
  }
  Post({Input::Kind::Quit});
  game_.join();
}

void WindowLoop::Take(const SDL_Event& e) {
  if (e.type == paintEvent_) return;  // the frame is painted once the queue is empty
  switch (e.type) {
    case SDL_QUIT:
      open_ = false;
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          e.window.event == SDL_WINDOWEVENT_RESIZED) {
        painter_.RedrawAll();
        Input resize{Input::Kind::Resize};
        resize.view = painter_.View();
        Post(resize);
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        painter_.RedrawAll();
        Post({Input::Kind::Redraw});
      }
      break;
    // A tap is a press and a release on the same element, as buttons of a UI expect. Touches
    // also arrive as mouse events; those copies are ignored.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP: {
      bool mouse = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP;
      if (mouse && (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT))
        break;
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      Vec2 point = mouse ? Vec2{static_cast<float>(e.button.x), static_cast<float>(e.button.y)}
                         : Vec2{e.tfinger.x * w, e.tfinger.y * h};
      const CanvasView view = painter_.View();
      bool down = e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN;
      Input press{down ? Input::Kind::Press : Input::Kind::Release};
      press.pixels = WindowToPixels(point, {static_cast<float>(w), static_cast<float>(h)},
                                    {view.pixelWidth, view.pixelHeight});
      Post(press);
      break;
    }
    case SDL_TEXTINPUT:
    case SDL_KEYDOWN:
      Post({Input::Kind::Event, e});
      break;
    default:
      // The audio's own events, which concern the game.
      if (e.type >= SDL_USEREVENT) Post({Input::Kind::Event, e});
      break;
  }
}

void WindowLoop::Post(Input input) {
  {
    std::lock_guard lock(inMutex_);
    inbox_.push_back(input);
  }
  inReady_.notify_one();
}

void WindowLoop::Paint() {
  RecordedFrame frame;
  double game = 0;
  {
    std::lock_guard lock(outMutex_);
    if (!outWaiting_) return;
    frame = std::move(outFrame_);
    outFrame_ = RecordedFrame();
    game = outGame_;
    outGame_ = 0;
    outWaiting_ = false;
  }
  SteadyClock::time_point paintStart = SteadyClock::now();
  if (!painter_.Paint(frame)) return;
  SteadyClock::time_point presentStart = SteadyClock::now();
  Present();
  SteadyClock::time_point end = SteadyClock::now();
  if (stats_) {
    double cpu = ProcessSeconds();
    std::fprintf(stats_, "%.3f %.3f %.3f %.3f %.3f\n", game * 1000,
                 SecondsBetween(paintStart, presentStart) * 1000,
                 SecondsBetween(presentStart, end) * 1000, (cpu - statsCpu_) * 1000,
                 SecondsBetween(started_, end));
    statsCpu_ = cpu;
  }
  if (!firstPainted_) {
    firstPainted_ = true;
    Input shown{Input::Kind::FirstShown};
    shown.ms = SecondsBetween(started_, end) * 1000;
    Post(shown);
  }
}

void WindowLoop::Present() {
  // Drawn in software into the window's surface, only the part of it the frame drew over is
  // sent to the display.
  if (!partialPresent_) {
    SDL_RenderPresent(sdlRenderer_);
    return;
  }
  SDL_RenderFlush(sdlRenderer_);
  const std::vector<SDL_Rect>& areas = painter_.LastDrawnAreas();
  if (areas.empty()) return;
  if (SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size())) != 0)
    SDL_RenderPresent(sdlRenderer_);
}

void WindowLoop::ShowFirstFrame(SDL_Surface* picture) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  if (firstPainted_ || picture->w != w || picture->h != h) return;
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
  firstPainted_ = true;
  // The game's thread has not started: the engine is this thread's still. The rest of the
  // scene's pictures are decoded after the engine's first step, as they are after a first frame
  // painted by the loop.
  FirstFrameShown(SecondsBetween(started_, SteadyClock::now()) * 1000);
}

// ----- the game's thread

void WindowLoop::RunGame() {
  lastFrame_ = SteadyClock::now();
  nextFrame_ = lastFrame_;
  while (running_) {
    SteadyClock::time_point now = SteadyClock::now();
    if (now >= nextFrame_) RunFrame(now);
    if (running_) WaitForWork();
  }
}

void WindowLoop::RunFrame(SteadyClock::time_point now) {
  // While nothing animates, the whole time since the last frame is passed on, so timed steps
  // keep to the real clock; during animation a stall is cut short.
  double dt = SecondsBetween(lastFrame_, now);
  if (engine_.Tweens().Moving() || engine_.NextWake() <= engine_.Now())
    dt = std::min(dt, kMaxFrameStep);
  engine_.Frame(dt);
  if (afterFrame_) afterFrame_(engine_);
  // A new scene's pictures are decoded before its first frame; the pictures of the very first
  // frame were decoded while the window opened, and the rest of that scene's follow it.
  if (firstFrameShown_) pictures_.Prepare(engine_, recorder_, view_);
  lastFrame_ = now;
  frameGame_ += SecondsBetween(now, SteadyClock::now());
  // Keep the cadence of a 60 fps display, but never schedule a frame in the past.
  nextFrame_ = std::max(nextFrame_ + FramePeriod(), now);
  if (engine_.Dirty())
    Record();
  else if (recorder_.HasChanges())
    Submit(recorder_.Changes());  // pictures released while nothing moves
}

void WindowLoop::Record() {
  engine_.ClearDirty();
  SteadyClock::time_point start = SteadyClock::now();
  RecordedFrame frame = recorder_.Record(engine_, view_);
  frameGame_ += SecondsBetween(start, SteadyClock::now());
  Submit(std::move(frame));
  // A text drawn stretched from another size is drawn again once its own rendering is in.
  if (recorder_.AwaitingTexts()) engine_.MarkDirty();
}

void WindowLoop::Submit(RecordedFrame frame) {
  bool wake = false;
  {
    std::lock_guard lock(outMutex_);
    if (outWaiting_)
      outFrame_.Merge(std::move(frame));
    else
      outFrame_ = std::move(frame);
    if (outFrame_.drawn) {
      outGame_ += frameGame_;
      frameGame_ = 0;
    }
    wake = !outWaiting_;
    outWaiting_ = true;
  }
  if (wake) {
    SDL_Event event{};
    event.type = paintEvent_;
    SDL_PushEvent(&event);
  }
}

void WindowLoop::FirstFrameShown(double ms) {
  firstFrameShown_ = true;
  engine_.Log().Info("first frame shown after " + std::to_string(std::lround(ms)) + " ms");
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
  // While a tween moves something or a text waits for its rendering, every frame is drawn;
  // otherwise the loop sleeps until the next timed step or tween event.
  if (wake > engine_.Now() && !engine_.Tweens().Moving() && !recorder_.AwaitingTexts()) {
    if (std::isinf(wake)) {
      forever = true;
    } else {
      auto untilWake = std::chrono::duration_cast<SteadyClock::duration>(
          std::chrono::duration<double>(wake - engine_.Now()));
      deadline = std::max(nextFrame_, lastFrame_ + untilWake);
    }
  }
  bool idle = forever || deadline > nextFrame_;
  std::deque<Input> inputs;
  {
    std::unique_lock lock(inMutex_);
    auto arrived = [this] { return !inbox_.empty(); };
    if (forever)
      inReady_.wait(lock, arrived);
    else if (deadline > now)
      inReady_.wait_until(lock, deadline, arrived);
    inputs.swap(inbox_);
  }
  if (inputs.empty()) {
    if (idle) nextFrame_ = std::min(nextFrame_, SteadyClock::now());
    return;
  }
  // Input after an idle spell: first bring the clock up to now in one frame, so that what the
  // input starts (a tween, a sequence) begins from the present rather than being stepped by
  // the whole idle time.
  if (idle) CatchUp();
  for (const Input& input : inputs) {
    Handle(input);
    if (!running_) break;
  }
}

void WindowLoop::CatchUp() {
  SteadyClock::time_point now = SteadyClock::now();
  engine_.Frame(SecondsBetween(lastFrame_, now));
  if (afterFrame_) afterFrame_(engine_);
  if (firstFrameShown_) pictures_.Prepare(engine_, recorder_, view_);
  lastFrame_ = now;
  nextFrame_ = now + FramePeriod();
}

void WindowLoop::Handle(const Input& input) {
  switch (input.kind) {
    case Input::Kind::Event:
      if (audio_ && audio_->Handle(input.event)) break;
      if (HandleTextEvent(engine_, input.event)) WakeNow();
      break;
    case Input::Kind::Press:
      pressed_ = engine_.HitTest(view_.ToCanvas(input.pixels));
      break;
    case Input::Kind::Release: {
      // The element is only compared, never used: it may be gone since the press.
      Vec2 canvas = view_.ToCanvas(input.pixels);
      if (pressed_ && engine_.HitTest(canvas) == pressed_) engine_.Tap(canvas);
      pressed_ = nullptr;
      WakeNow();
      break;
    }
    case Input::Kind::Resize:
      Resize(input.view);
      WakeNow();
      break;
    case Input::Kind::Redraw:
      engine_.MarkDirty();
      WakeNow();
      break;
    case Input::Kind::FirstShown:
      FirstFrameShown(input.ms);
      pictures_.Prepare(engine_, recorder_, view_);
      break;
    case Input::Kind::Quit:
      running_ = false;
      break;
  }
}

void WindowLoop::Resize(const CanvasView& view) {
  view_ = view;
  engine_.SetScreenSize(view.CanvasSize(), {static_cast<int>(std::lround(view.pixelWidth)),
                                            static_cast<int>(std::lround(view.pixelHeight))});
  engine_.MarkDirty();
}

void WindowLoop::WakeNow() {
  nextFrame_ = std::min(nextFrame_, SteadyClock::now());
}

}  // namespace plat::sdl
