#include "presentation/general_game_settings.h"

#include "platform/instance.h"
#include "presentation/avatar_popup.h"
#include "presentation/new_game_popup.h"
#include "presentation/settings_popup.h"

namespace presentation {

GeneralGameSettings::~GeneralGameSettings() {
  plat::ClearInstance(GetEngine(), this);
}

void GeneralGameSettings::Awake() {
  plat::SetInstance(GetEngine(), this);
}

void GeneralGameSettings::SettingsToggle() {
  if (settingsPopup) settingsPopup->SettingsToggle();
}

void GeneralGameSettings::SettingsContent() {
  if (settingsPopup) settingsPopup->SettingsContent();
}

void GeneralGameSettings::AvatarPopupToggle() {
  if (avatarPopup) avatarPopup->AvatarPopupToggle();
}

plat::Task GeneralGameSettings::NewGamePopupToggleIE(int state) {
  return presentation::NewGamePopupToggleIE(*this, state);
}

}  // namespace presentation
