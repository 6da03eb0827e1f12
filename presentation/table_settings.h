#pragma once

#include <array>
#include <functional>
#include <memory>

#include "platform/engine.h"
#include "presentation/avatar_popup.h"
#include "presentation/in_game_player_info.h"
#include "presentation/in_game_settings.h"
#include "presentation/settings_popup.h"

namespace presentation {

// The table's settings popup, avatar popup and in-game menu, owned for the scene's lifetime, and
// the table's button that opens the settings.
class TableSettings : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  ~TableSettings() override;

  plat::Element* settingsButton = nullptr;
  plat::Element* menuButton = nullptr;
  // The game length the settings popup sets when the scene gives it none of its own.
  int ownLength = 0;
  std::unique_ptr<AvatarPopup> avatars;
  std::unique_ptr<SettingsPopup> settings;
  std::unique_ptr<InGameSettings> menu;
};

// Where the table's pieces of this file go on the canvas.
struct TableSettingsPlaces {
  plat::Vec2 settingsButton;
  plat::Vec2 menuButton;
  std::array<plat::Vec2, 4> plates;
};

// What the pieces call beyond themselves.
struct TableSettingsPeers {
  // The game length of the game under way, set by the settings popup's game-length row.
  int* chosenScore = nullptr;
  // After the settings popup has closed: seat A's picture and the new-game popup follow.
  std::function<void()> settingsClosed;
};

// Builds the seat plates, the two buttons, the settings and avatar popups and the menu on the
// table's canvas (the popups above everything built so far) and the manager that owns them.
// Returns the manager and fills `plates` with the seats' plate elements.
TableSettings& BuildTableSettings(plat::Scene& scene, plat::Element* canvas,
                                  const TableSettingsPlaces& places, TableSettingsPeers peers,
                                  PlayerInfoView& plates);

// Builds all of it on the table scene at the places given, hands the plates to the seats'
// manager and ties the settings popup's closing to seat A's picture and the new-game popup.
// The scene places the pieces again when the screen changes size.
TableSettings& AddTableSettings(plat::Scene& scene, const TableSettingsPlaces& places);

}  // namespace presentation
