#pragma once

#include <string>

#include "model/player_profile.h"
#include "platform/engine.h"

// Keeps the player's display name and avatar for the parts of the table that show them.
class PlayerProfileManager : public plat::Behaviour {
 public:
  // The class-wide fields: the player's name and avatar, held by the engine.
  using Wide = model::PlayerProfile;

  // A manager of the given scene.
  explicit PlayerProfileManager(plat::Scene& scene);

  // Copies the stored name and avatar into the class-wide fields.
  void SetPlayerDetails();

  // The class-wide fields of the engine this manager runs in.
  Wide& Fields() const { return Fields(GetEngine()); }
  // The class-wide fields of an engine, reachable without a scene.
  static Wide& Fields(plat::Engine& engine) { return model::Profile(engine); }
};
