#pragma once

#include "platform/engine.h"

namespace presentation {

// The seat avatars and team colours around the table.
class InGamePlayerInfo : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  ~InGamePlayerInfo() override;
  void Awake() override;

  // Sets the avatars and team colours for the game under way.
  void SetPlayerInformation();
};

}  // namespace presentation
