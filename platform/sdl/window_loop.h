#pragma once

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/engine.h"
#include "platform/sdl/frame_painter.h"
#include "platform/sdl/frame_recorder.h"
#include "platform/sdl/picture_preparer.h"
#include "platform/sdl/sdl_audio.h"

namespace plat::sdl {

// The desktop program's window on the real clock, on two threads. The game's thread runs the
// engine's frames at its target rate while something animates, otherwise sleeps until the next
// timed step or input, and records each changed frame's drawings. The window's own thread (the
// one that made the window) takes SDL's events, hands the game what concerns it, and paints the
// latest recorded frame, drawing only what changed; a frame recorded while the one before is
// still being painted takes its place, so the game never waits for the painting.
class WindowLoop {
 public:
  WindowLoop(SDL_Window* window, SDL_Renderer* sdlRenderer, Engine& engine,
             std::chrono::steady_clock::time_point started, SdlAudio* audio);

  ~WindowLoop();

  // Takes the pictures decoded before the loop runs.
  FrameRecorder& Recorder() { return recorder_; }
  // Called after every frame of the engine, on the game's thread: the program can play by itself.
  void SetAfterFrame(std::function<void(Engine&)> fn) { afterFrame_ = std::move(fn); }
  // Writes one line per painted frame to a file: the milliseconds the game's thread spent on the
  // frames since the last one painted (the engine's steps and the recording of the drawings), the
  // milliseconds of painting it and of presenting it, the milliseconds of processor time the
  // whole process used since the previous painted frame, and the seconds since the program
  // started.
  bool WriteFrameStats(const std::filesystem::path& file);
  // Shows a picture of the window's size as the first frame, before the engine's first frame:
  // the scene as it starts, drawn elsewhere. A picture of another size is not shown.
  void ShowFirstFrame(SDL_Surface* picture);
  // Runs until the window is closed; call on the window's thread.
  void Run();

 private:
  using SteadyClock = std::chrono::steady_clock;

  // What the window's thread hands the game's.
  struct Input {
    enum class Kind { Event, Press, Release, Resize, Redraw, FirstShown, Quit } kind;
    SDL_Event event{};      // Event: typed text, keys and the audio's own events
    Vec2 pixels{0, 0};      // Press, Release: where, in output pixels
    CanvasView view{0, 0};  // Resize: the output's new size
    double ms = 0;          // FirstShown: since the program started
  };

  // The game's thread.
  void RunGame();
  void RunFrame(SteadyClock::time_point now);
  void Record();
  void Submit(RecordedFrame frame);
  void FirstFrameShown(double ms);
  SteadyClock::duration FramePeriod() const;
  void WaitForWork();
  void CatchUp();
  void Handle(const Input& input);
  void Resize(const CanvasView& view);
  void WakeNow();

  // The window's thread.
  void Take(const SDL_Event& e);
  void Post(Input input);
  void Paint();
  void Present();

  SDL_Window* window_;
  SDL_Renderer* sdlRenderer_;
  Engine& engine_;
  SdlAudio* audio_;
  SteadyClock::time_point started_;
  Uint32 paintEvent_ =
      static_cast<Uint32>(-1);  // wakes the window's thread for a frame or a switch

  // The game's thread's, once it runs.
  FrameRecorder recorder_;
  PicturePreparer pictures_;
  CanvasView view_{0, 0};  // the output frames are recorded for
  SteadyClock::time_point lastFrame_;
  SteadyClock::time_point nextFrame_;
  std::function<void(Engine&)> afterFrame_;
  double frameGame_ = 0;  // game-thread seconds of the frames since the last one recorded
  const Element* pressed_ = nullptr;
  bool running_ = true;
  bool firstFrameShown_ = false;

  // The window's thread's.
  FramePainter painter_;
  std::FILE* stats_ = nullptr;
  double statsCpu_ = 0;  // process time at the last painted frame, seconds
  bool open_ = true;
  bool firstPainted_ = false;
  bool partialPresent_ = false;  // only the drawn part of a frame is presented
  bool textInput_ = false;       // SDL's text input as last switched (off when connected)

  // Between the two.
  std::mutex inMutex_;
  std::condition_variable inReady_;
  std::deque<Input> inbox_;
  std::mutex outMutex_;
  RecordedFrame outFrame_;   // the latest frame not yet painted, with every change since
  double outGame_ = 0;       // its game-thread seconds, summed over the frames it replaced
  bool outWaiting_ = false;  // a frame or change waits, and the window's thread was woken
  std::atomic<bool> textWanted_{false};  // what the game wants of SDL's text input
  std::thread game_;
};

}  // namespace plat::sdl
