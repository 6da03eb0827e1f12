#pragma once

#include <functional>

#include "platform/engine.h"

namespace plat {

// Delivers a service's completion on the game's main thread: the callback runs inside the frame
// loop, the given number of frames later (at least one), never inside the call that asked for
// it. It is dropped when its owner's sequences are cancelled first.
void DeliverOnMainThread(Engine& engine, OwnerKey owner, std::function<void()> callback,
                         int frames = 1);

}  // namespace plat
