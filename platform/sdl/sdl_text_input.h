#pragma once

#include <SDL.h>

#include "platform/engine.h"

namespace plat::sdl {

// Connects the engine's text entry to SDL's: entry starts off, and turning it on or off starts
// or stops SDL's text input (which shows the on-screen keyboard where there is one).
void ConnectTextInput(Engine& engine);
// Hands typed text and the editing keys to the engine's text entry. Returns whether the event
// was one of them.
bool HandleTextEvent(Engine& engine, const SDL_Event& event);

}  // namespace plat::sdl
