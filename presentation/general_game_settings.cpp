/*
 * Hands the member call to the namespace-level function, qualified because the member hides it.
 */
#include "presentation/general_game_settings.h"

#include "presentation/new_game_popup.h"

namespace presentation {

plat::Task GeneralGameSettings::NewGamePopupToggleIE(int state) {
  return presentation::NewGamePopupToggleIE(*this, state);
}

}  // namespace presentation
