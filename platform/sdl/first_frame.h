#pragma once

#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/picture_preparer.h"

namespace plat::sdl {

// The window's first frame, made before the window exists: the pictures it shows, decoded, and
// the frame drawn in memory with them.
struct FirstFrame {
  std::vector<DecodedPicture> pictures;  // owned; handed to the window's renderer
  SDL_Surface* frame = nullptr;          // owned; null when it could not be drawn
};

// Runs the program's setup on the engine (the store, the services, the first scene), decodes the
// pictures the first scene shows and draws its first frame at the given pixel size with SDL's
// software renderer, exactly as a window drawn in software would draw it. Needs no display, so
// it runs on a worker thread while the game thread connects to the display and opens the
// window; the engine must not be used by anyone else meanwhile.
FirstFrame PrepareFirstFrame(Engine& engine, const std::function<void(Engine&)>& setup, int width,
                             int height);

// Frees what a first frame holds.
void Release(FirstFrame& first);

}  // namespace plat::sdl
