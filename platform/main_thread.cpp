/*
 * Waits in a coroutine started under the owner, then runs the callback.
 */
#include "platform/main_thread.h"

#include <algorithm>
#include <utility>

namespace plat {

namespace {

Task DeliverLater(std::function<void()> callback, int frames) {
  for (int i = 0; i < frames; ++i)
    co_await NextFrame{};
  callback();
}

}  // namespace

void DeliverOnMainThread(Engine& engine, OwnerKey owner, std::function<void()> callback,
                         int frames) {
  // Zero or less becomes 1, so the coroutine suspends before calling back.
  engine.Start(owner, DeliverLater(std::move(callback), std::max(1, frames)));
}

}  // namespace plat
