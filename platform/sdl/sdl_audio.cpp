#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace plat::sdl {

namespace {

constexpr int kChannels = 16;

// Whether the machine may have a local sound device. On Linux without a sound card, ALSA and the
// drivers built on it print a page of errors to the terminal when asked for a device, so then
// only the sound servers are tried.
bool MayHaveLocalDevice() {
#ifdef __linux__
  std::ifstream cards("/proc/asound/cards");
  std::string line;
  if (!cards || !std::getline(cards, line)) return false;
  return line.find("no soundcards") == std::string::npos;
#else
  return true;
#endif
}

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_getenv("SDL_AUDIODRIVER") || MayHaveLocalDevice()) {
    open_ = OpenDevice();
  } else {
    // A sound server may still play to a device elsewhere.
    for (const char* name : {"pipewire", "pulseaudio", "jack"}) {
      if (open_) break;
      SDL_SetHint(SDL_HINT_AUDIODRIVER, name);
      open_ = OpenDevice();
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  if (!open_) {
    SDL_Log("spades: no sound device, playing silently");
    return;
  }
  Mix_AllocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlayOneShot(std::string_view clip, float volume) {
  Audio::PlayOneShot(clip, volume);
  if (!open_) return;
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel >= 0)
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 128)));
}

Mix_Chunk* SdlAudio::Chunk(std::string_view clip) {
  std::string key(clip);
  auto it = chunks_.find(key);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  // Resources logs a missing clip once; a clip that will not decode is logged here once.
  std::filesystem::path file = resources_ ? resources_->SoundFile(clip) : std::filesystem::path();
  if (!file.empty()) {
    chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) SDL_Log("spades: cannot play %s: %s", file.c_str(), Mix_GetError());
  }
  chunks_.emplace(std::move(key), chunk);
  return chunk;
}

}  // namespace plat::sdl
