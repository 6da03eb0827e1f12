#pragma once

#include <SDL_mixer.h>

#include <string>
#include <unordered_map>

#include "platform/audio.h"
#include "platform/resources.h"

namespace plat::sdl {

// One-shot clips played through SDL_mixer. Without a sound device it stays silent: it says so
// once in the log and otherwise behaves like the silent base.
class SdlAudio : public Audio {
 public:
  SdlAudio();
  ~SdlAudio() override;

  // The clips are looked up through the engine's resources, which exist after the audio is made.
  void Attach(Resources* resources) { resources_ = resources; }
  bool HasDevice() const { return open_; }
  void PlayOneShot(std::string_view clip, float volume) override;

 private:
  Mix_Chunk* Chunk(std::string_view clip);

  bool open_ = false;
  Resources* resources_ = nullptr;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: the clip could not be loaded
};

}  // namespace plat::sdl
