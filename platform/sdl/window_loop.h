#pragma once

#include <SDL.h>

#include <chrono>

#include "platform/engine.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_audio.h"

namespace plat::sdl {

// The frame loop of the desktop program on the real clock: runs frames at the engine's target
// rate while something animates, draws only what changed, and otherwise sleeps in the event
// queue until the next timed step or input arrives.
class WindowLoop {
 public:
  WindowLoop(SDL_Window* window, SDL_Renderer* sdlRenderer, Engine& engine,
             std::chrono::steady_clock::time_point started, SdlAudio* audio);

  Renderer& Drawer() { return renderer_; }
  // Runs until the window is closed.
  void Run();

 private:
  using SteadyClock = std::chrono::steady_clock;

  void RunFrame(SteadyClock::time_point now);
  void Draw();
  SteadyClock::duration FramePeriod() const;
  void WaitForWork();
  void CatchUp();
  void Handle(const SDL_Event& e);
  void Press(Vec2 windowPoint, bool down);
  void Resize();
  void WakeNow();

  SDL_Window* window_;
  Engine& engine_;
  SdlAudio* audio_;
  Renderer renderer_;
  SDL_Renderer* sdlRenderer_;
  SteadyClock::time_point started_;
  SteadyClock::time_point lastFrame_;
  SteadyClock::time_point nextFrame_;
  const Element* pressed_ = nullptr;
  bool running_ = true;
  bool firstFrameShown_ = false;
};

}  // namespace plat::sdl
