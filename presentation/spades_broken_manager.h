#pragma once

#include "platform/engine.h"

namespace presentation {

// The effect shown when spades are broken; bots hold their play while it runs.
class SpadesBrokenManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  ~SpadesBrokenManager() override;
  void Awake() override;

  // True from the start of the effect until it has gone.
  bool animProtection = false;

  // The spades-broken effect (about 1.6 s).
  plat::Task SpadesBrokenAnim();
};

}  // namespace presentation
