#include "progress/goals_manager.h"

#include "platform/instance.h"

namespace progress {

GoalsManager::~GoalsManager() {
  plat::ClearInstance(GetEngine(), this);
}

void GoalsManager::Awake() {
  plat::SetInstance(GetEngine(), this);
}

// The daily goals come with the goals screen; a round needs nothing of them yet.
void GoalsManager::CheckNewGoals() {}

}  // namespace progress
