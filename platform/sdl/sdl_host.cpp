/*
 * Hands a URL to the base host first, then to SDL, logging a failure.
 */
#include "platform/sdl/sdl_host.h"

#include <SDL.h>

namespace plat::sdl {

void SdlHost::OpenUrl(const std::string& url) {
  Host::OpenUrl(url);
  if (SDL_OpenURL(url.c_str()) != 0)
    SDL_Log("spades: cannot open %s: %s", url.c_str(), SDL_GetError());
}

}  // namespace plat::sdl
