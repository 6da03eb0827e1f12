#include "profile/player_prefs_manager.h"

#include "model/player_prefs.h"
#include "profile/player_profile_manager.h"

PlayerPrefsManager::PlayerPrefsManager(plat::Scene& scene) : plat::Behaviour(scene) {}

void PlayerPrefsManager::Start() {
  PlayerPrefs prefs(GetEngine().Store());
  // A new install is known only by its start count. The count is written after the first values,
  // so a start that is cut short writes them all again the next time.
  if (prefs.GetAppSession() == 0) WriteFirstStartValues();
  if (auto* profile = GetScene().FindManager<PlayerProfileManager>()) profile->SetPlayerDetails();
  prefs.SetAppSession();
  GetEngine().SetTargetFrameRate(kTargetFrameRate);
}

void PlayerPrefsManager::WriteFirstStartValues() {
  PlayerPrefs prefs(GetEngine().Store());
  prefs.SetPlayerName("You");
  prefs.SetPlayerAvatar("1");
  prefs.SetCardStyle("New");
  prefs.SetGameBg("Green");
  prefs.SetCardColor("Blue");
  prefs.SetGameFlow("clock");
  prefs.SetDeckLine(0);
  prefs.SetCardOrder(0);
  prefs.SetGameVolume(1);
  prefs.SetMercyRule(1);
  prefs.SetGameLenght(0);
  prefs.SetGameType("team");
}
