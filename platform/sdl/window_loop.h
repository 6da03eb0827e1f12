#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/engine.h"
#include "platform/sdl/picture_preparer.h"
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

  ~WindowLoop();

  Renderer& Drawer() { return renderer_; }
  // Called after every frame of the engine: the program can play by itself.
  void SetAfterFrame(std::function<void(Engine&)> fn) { afterFrame_ = std::move(fn); }
  // Writes one line per drawn frame to a file: the milliseconds the game thread spent on the
  // frame (the engine's step and the drawing calls), the milliseconds of presenting it, and the
  // milliseconds of processor time the whole process used since the previous drawn frame, and
  // the seconds since the program started.
  bool WriteFrameStats(const std::filesystem::path& file);
  // Shows a picture of the window's size as the first frame, before the engine's first frame:
  // the scene as it starts, drawn elsewhere. A picture of another size is not shown.
  void ShowFirstFrame(SDL_Surface* picture);
  // Runs until the window is closed.
  void Run();

 private:
  using SteadyClock = std::chrono::steady_clock;

  void RunFrame(SteadyClock::time_point now);
  void Draw();
  void FirstFrameShown();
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
  PicturePreparer pictures_;
  SDL_Renderer* sdlRenderer_;
  SteadyClock::time_point started_;
  SteadyClock::time_point lastFrame_;
  SteadyClock::time_point nextFrame_;
  std::function<void(Engine&)> afterFrame_;
  std::FILE* stats_ = nullptr;
  double statsCpu_ = 0;   // process time at the last drawn frame, seconds
  double frameGame_ = 0;  // game-thread seconds of the frames since the last one drawn
  const Element* pressed_ = nullptr;
  bool running_ = true;
  bool firstFrameShown_ = false;
};

}  // namespace plat::sdl
