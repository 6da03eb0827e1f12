#include "presentation/theme_manager.h"

#include "model/player_prefs.h"
#include "platform/instance.h"

namespace presentation {

ThemeManager::~ThemeManager() {
  plat::ClearInstance(GetEngine(), this);
}

void ThemeManager::Awake() {
  plat::SetInstance(GetEngine(), this);
}

void ThemeManager::Start() {
  PickGameBg();
}

// The table colours of the stored "Game Bg"; any other value is the green felt.
void ThemeManager::PickGameBg() {
  if (!gameBg) return;
  std::string bg = PlayerPrefs(GetEngine().Store()).GetGameBg();
  plat::Color c = plat::Color::Rgb255(21, 115, 14);
  if (bg == "Blue") c = plat::Color::Rgb255(29, 89, 157);
  if (bg == "Red") c = plat::Color::Rgb255(151, 40, 58);
  if (bg == "Black") c = plat::Color::Rgb255(50, 54, 68);
  gameBg->SetImageColor(c);
}

void ThemeManager::PickRoomTheme() {
  PickGameBg();
}

}  // namespace presentation
