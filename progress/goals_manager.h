#pragma once

#include "platform/engine.h"

namespace progress {

// The daily goals.
class GoalsManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  ~GoalsManager() override;
  void Awake() override;

  // The daily check of the goals, at the start of every further round.
  void CheckNewGoals();
};

}  // namespace progress
