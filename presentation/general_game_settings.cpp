#include "presentation/general_game_settings.h"

#include "platform/instance.h"
#include "presentation/new_game_popup.h"

namespace presentation {

GeneralGameSettings::~GeneralGameSettings() {
  plat::ClearInstance(GetEngine(), this);
}

void GeneralGameSettings::Awake() {
  plat::SetInstance(GetEngine(), this);
}

plat::Task GeneralGameSettings::NewGamePopupToggleIE(int state) {
  return presentation::NewGamePopupToggleIE(*this, state);
}

}  // namespace presentation
