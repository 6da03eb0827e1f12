#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <future>
#include <string>
#include <unordered_map>

#include "platform/audio.h"
#include "platform/resources.h"
#include "platform/sdl/mixer_library.h"

namespace plat::sdl {

// One-shot clips played through SDL_mixer, which is loaded when first needed. The sound device is
// open only while clips play and for a moment after: an open device streams silence and wakes the
// process dozens of times a second. It is opened when the first clip of a spell starts and closed
// once nothing has played for kIdleCloseMs. Without a sound device it stays silent: it says so once
// in the log and otherwise behaves like the silent base.
class SdlAudio : public Audio {
 public:
  static constexpr Uint32 kIdleCloseMs = 1500;

  SdlAudio();
  ~SdlAudio() override;

  // The clips are looked up through the engine's resources, which exist after the audio is made.
  void Attach(Resources* resources) { resources_ = resources; }
  bool HasDevice() const { return open_; }
  // Loads the sound library on a worker thread, so that the first clip does not wait for it.
  void Preload();
  void PlayOneShot(std::string_view clip, float volume) override;
  // Takes the events the audio posts to the main thread; returns whether it was one of them.
  bool Handle(const SDL_Event& e);

 private:
  Mix_Chunk* Chunk(std::string_view clip);
  bool Open();
  void Close();
  void CheckIdle(std::uint64_t spell);

  bool open_ = false;
  bool failed_ = false;  // the device could not be opened: the program plays silently
  const char* driver_ = nullptr;
  Uint32 eventType_ = static_cast<Uint32>(-1);
  std::uint64_t spell_ = 0;  // counts clips started, so a stale idle check does nothing
  SDL_TimerID timer_ = 0;
  Resources* resources_ = nullptr;
  const MixerLibrary* mixer_ = nullptr;  // set by the first Open
  std::future<void> preload_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: the clip could not be loaded
};

}  // namespace plat::sdl
