#pragma once

#include <SDL_mixer.h>

namespace plat::sdl {

// The functions of SDL_mixer that the sound uses. The library is loaded when it is first needed
// rather than with the program: with the decoders it brings in it is a dozen more libraries to
// map and link, a good part of the program's start, and the first screen plays no sound.
struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio;
  decltype(&Mix_CloseAudio) CloseAudio;
  decltype(&Mix_AllocateChannels) AllocateChannels;
  decltype(&Mix_ChannelFinished) ChannelFinished;
  decltype(&Mix_LoadWAV) LoadWAV;
  decltype(&Mix_FreeChunk) FreeChunk;
  decltype(&Mix_PlayChannel) PlayChannel;
  decltype(&Mix_Volume) Volume;
  decltype(&Mix_HaltChannel) HaltChannel;
  decltype(&Mix_Playing) Playing;
};

// Loads the library on the first call, on whichever thread calls first; later calls return the
// same functions. Null, after one log line, when the library or one of its functions is missing.
const MixerLibrary* Mixer();

}  // namespace plat::sdl
