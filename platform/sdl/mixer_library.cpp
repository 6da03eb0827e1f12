#include "platform/sdl/mixer_library.h"

#include <SDL.h>
#include <dlfcn.h>

#include <mutex>

namespace plat::sdl {

namespace {

// The names the library is installed under: the runtime package's, then the development link.
constexpr const char* kLibraryNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};

template <class Function>
bool Find(void* library, const char* name, Function& out) {
  out = reinterpret_cast<Function>(dlsym(library, name));
  if (!out) SDL_Log("spades: the sound library has no %s", name);
  return out != nullptr;
}

bool Load(MixerLibrary& m) {
  void* library = nullptr;
  for (const char* name : kLibraryNames)
    if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
  if (!library) {
    SDL_Log("spades: no sound library (%s)", dlerror());
    return false;
  }
  // Kept loaded for the rest of the program: its chunks and callbacks may live that long.
  return Find(library, "Mix_OpenAudio", m.OpenAudio) &&
         Find(library, "Mix_CloseAudio", m.CloseAudio) &&
         Find(library, "Mix_AllocateChannels", m.AllocateChannels) &&
         Find(library, "Mix_ChannelFinished", m.ChannelFinished) &&
         Find(library, "Mix_LoadWAV", m.LoadWAV) && Find(library, "Mix_FreeChunk", m.FreeChunk) &&
         Find(library, "Mix_PlayChannel", m.PlayChannel) && Find(library, "Mix_Volume", m.Volume) &&
         Find(library, "Mix_HaltChannel", m.HaltChannel) && Find(library, "Mix_Playing", m.Playing);
}

}  // namespace

const MixerLibrary* Mixer() {
  static std::once_flag once;
  static MixerLibrary library{};
  static bool loaded = false;
  std::call_once(once, [] { loaded = Load(library); });
  return loaded ? &library : nullptr;
}

}  // namespace plat::sdl
