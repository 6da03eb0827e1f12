#include "platform/sdl/sdl_audio.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <string>

namespace plat::sdl {

namespace {

constexpr int kChannels = 16;

// The event type the audio posts to the main thread; set once the audio exists.
std::atomic<Uint32> gEventType{static_cast<Uint32>(-1)};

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

bool OpenDevice(const MixerLibrary& mixer) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (mixer.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

// Posts an event of the audio to the main thread: code 0 when a channel has finished, code 1
// when an idle spell has lasted long enough. Both run on other threads (the mixer's and the
// timers').
void Post(int code, std::uint64_t spell) {
  SDL_Event e{};
  e.type = gEventType.load();
  e.user.code = code;
  e.user.data1 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(spell));
  SDL_PushEvent(&e);
}

void SDLCALL ChannelFinished(int) {
  Post(0, 0);
}

Uint32 SDLCALL IdleTimer(Uint32, void* spell) {
  Post(1, reinterpret_cast<std::uintptr_t>(spell));
  return 0;
}

}  // namespace

SdlAudio::SdlAudio() {
  if (gEventType.load() == static_cast<Uint32>(-1)) gEventType = SDL_RegisterEvents(1);
  eventType_ = gEventType.load();
}

SdlAudio::~SdlAudio() {
  if (preload_.valid()) preload_.wait();
  if (timer_) SDL_RemoveTimer(timer_);
  Close();
  for (auto& [clip, chunk] : chunks_)
    if (chunk) mixer_->FreeChunk(chunk);
}

void SdlAudio::Preload() {
  if (!preload_.valid() && !mixer_) preload_ = std::async(std::launch::async, [] { Mixer(); });
}

bool SdlAudio::Open() {
  if (open_) return true;
  if (failed_) return false;
  // Waits for a preload still under way.
  mixer_ = Mixer();
  if (!mixer_) {
    failed_ = true;
    SDL_Log("spades: no sound library, playing silently");
    return false;
  }
  if (driver_) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver_);
    open_ = OpenDevice(*mixer_);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  } else if (SDL_getenv("SDL_AUDIODRIVER") || MayHaveLocalDevice()) {
    open_ = OpenDevice(*mixer_);
  } else {
    // A sound server may still play to a device elsewhere.
    for (const char* name : {"pipewire", "pulseaudio", "jack"}) {
      SDL_SetHint(SDL_HINT_AUDIODRIVER, name);
      open_ = OpenDevice(*mixer_);
      if (open_) driver_ = name;
      if (open_) break;
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  if (!open_) {
    failed_ = true;
    SDL_Log("spades: no sound device, playing silently");
    return false;
  }
  mixer_->AllocateChannels(kChannels);
  mixer_->ChannelFinished(ChannelFinished);
  return true;
}

void SdlAudio::Close() {
  if (!open_) return;
  mixer_->ChannelFinished(nullptr);
  mixer_->HaltChannel(-1);
  mixer_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

void SdlAudio::PlayOneShot(std::string_view clip, float volume) {
  Audio::PlayOneShot(clip, volume);
  if (!Open()) return;
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  ++spell_;
  int channel = mixer_->PlayChannel(-1, chunk, 0);
  if (channel >= 0)
    mixer_->Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 128)));
}

bool SdlAudio::Handle(const SDL_Event& e) {
  if (e.type != eventType_) return false;
  std::uint64_t spell = reinterpret_cast<std::uintptr_t>(e.user.data1);
  if (e.user.code == 0) {
    // A clip has ended: when it was the last, the device closes after a quiet spell.
    if (open_ && mixer_->Playing(-1) == 0) {
      if (timer_) SDL_RemoveTimer(timer_);
      timer_ = SDL_AddTimer(kIdleCloseMs, IdleTimer,
                            reinterpret_cast<void*>(static_cast<std::uintptr_t>(spell_)));
    }
  } else {
    CheckIdle(spell);
  }
  return true;
}

void SdlAudio::CheckIdle(std::uint64_t spell) {
  timer_ = 0;
  // A clip started since the check was set up keeps the device open; its own end sets up the
  // next check.
  if (spell != spell_ || !open_ || mixer_->Playing(-1) != 0) return;
  Close();
}

Mix_Chunk* SdlAudio::Chunk(std::string_view clip) {
  std::string key(clip);
  auto it = chunks_.find(key);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  // Resources logs a missing clip once; a clip that will not decode is logged here once. Clips
  // are decoded to the device's format, which is fixed, so they outlive a closed device.
  std::filesystem::path file = resources_ ? resources_->SoundFile(clip) : std::filesystem::path();
  if (!file.empty()) {
    chunk = mixer_->LoadWAV(file.c_str());
    if (!chunk) SDL_Log("spades: cannot play %s: %s", file.c_str(), SDL_GetError());
  }
  chunks_.emplace(std::move(key), chunk);
  return chunk;
}

}  // namespace plat::sdl
