#pragma once

#include "platform/engine.h"

namespace presentation {

// The bots' emoji reactions.
class SmileManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  ~SmileManager() override;
  void Awake() override;

  // The reaction of the table when a seat that bid nil takes its first trick.
  plat::Task NilFailSmile(int chosenPlayer);
};

}  // namespace presentation
