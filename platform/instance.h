#pragma once

#include "platform/engine.h"

namespace plat {

// The one instance of a scene manager, reached through the engine as the game's managers reach
// each other. A manager registers itself when it wakes (SetInstance) and leaves when destroyed
// (ClearInstance).
//
// The class-wide fields of a manager (state that outlives the scene) are kept in a nested struct
// `Wide` held by the engine for the program's lifetime: `engine.Global<GameStatsManager::Wide>()`.
template <class T>
struct InstanceSlot {
  T* instance = nullptr;
};

template <class T>
T* FindInstance(Engine& engine) {
  return engine.Global<InstanceSlot<T>>().instance;
}

template <class T>
T& InstanceOf(Engine& engine) {
  return *engine.Global<InstanceSlot<T>>().instance;
}

template <class T>
void SetInstance(Engine& engine, T* manager) {
  engine.Global<InstanceSlot<T>>().instance = manager;
}

template <class T>
void ClearInstance(Engine& engine, T* manager) {
  auto& slot = engine.Global<InstanceSlot<T>>();
  if (slot.instance == manager) slot.instance = nullptr;
}

}  // namespace plat
