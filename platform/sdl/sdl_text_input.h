#pragma once

#include <SDL.h>

#include <functional>

#include "platform/engine.h"

namespace plat::sdl {

// Connects the engine's text entry to SDL's: entry starts off, and turning it on or off starts
// or stops SDL's text input (which shows the on-screen keyboard where there is one). SDL's text
// input is switched on the thread of its window: `switchOn` is called on the game's thread and
// must see that SwitchTextInput is called there.
void ConnectTextInput(Engine& engine, std::function<void(bool on)> switchOn);
// Starts or stops SDL's text input; on the thread of the window.
void SwitchTextInput(bool on);
// Hands typed text and the editing keys to the engine's text entry. Returns whether the event
// was one of them.
bool HandleTextEvent(Engine& engine, const SDL_Event& event);

}  // namespace plat::sdl
