/*
 * Copies the stored player name and avatar into the engine-held profile, passing the avatar
 * through ShownAvatar on the way.
 */
#include "profile/player_profile_manager.h"

#include "model/player_prefs.h"

PlayerProfileManager::PlayerProfileManager(plat::Scene& scene) : plat::Behaviour(scene) {}

void PlayerProfileManager::SetPlayerDetails() {
  PlayerPrefs prefs(GetEngine().Store());
  Wide& fields = Fields();
  fields.playerName = prefs.GetPlayerName();
  fields.playerAvatar = ShownAvatar(prefs.GetPlayerAvatar());
}
