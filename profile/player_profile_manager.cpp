#include "profile/player_profile_manager.h"

#include "platform/instance.h"
#include "profile/player_prefs.h"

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
  fields.playerAvatar = prefs.GetPlayerAvatar();
}
