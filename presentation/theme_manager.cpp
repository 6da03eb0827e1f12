/*
 * Turns the stored table colour into an RGB value and tints the background with it, on Start and
 * again on each later request.
 */
#include "presentation/theme_manager.h"

#include "model/player_prefs.h"

namespace presentation {

plat::Color TableColour(std::string_view storedGameBg) {
  if (storedGameBg == "Blue") return plat::Color::Rgb255(29, 89, 157);
  if (storedGameBg == "Red") return plat::Color::Rgb255(151, 40, 58);
  if (storedGameBg == "Black") return plat::Color::Rgb255(50, 54, 68);
  return plat::Color::Rgb255(21, 115, 14);
}

void ThemeManager::Start() {
  PickGameBg();
}

void ThemeManager::PickGameBg() {
  // Without a background element the call does nothing.
  if (!gameBg) return;
  gameBg->SetImageColor(TableColour(PlayerPrefs(GetEngine().Store()).GetGameBg()));
}

void ThemeManager::PickRoomTheme() {
  PickGameBg();
}

}  // namespace presentation
