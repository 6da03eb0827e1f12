#include "profile/player_profile_manager.h"

#include "model/player_prefs.h"
#include "platform/instance.h"

PlayerProfileManager::PlayerProfileManager(plat::Scene& scene) : plat::Behaviour(scene) {}

PlayerProfileManager::~PlayerProfileManager() {
  plat::ClearInstance(GetEngine(), this);
}

void PlayerProfileManager::Awake() {
  plat::SetInstance(GetEngine(), this);
}

void PlayerProfileManager::SetPlayerDetails() {
  PlayerPrefs prefs(GetEngine().Store());
  Wide& fields = Fields();
  fields.playerName = prefs.GetPlayerName();
  fields.playerAvatar = ShownAvatar(prefs.GetPlayerAvatar());
}
