#pragma once

#include <array>

#include "platform/element.h"
#include "presentation/in_game_player_info.h"
#include "presentation/in_game_settings.h"

namespace presentation {

// The in-game menu and its leave question, built hidden at the middle of a canvas, with the
// table's menu button at a place of the canvas.
InGameSettingsView BuildInGameMenu(plat::Element* canvas, plat::Vec2 menuButtonAt);

// The four seats' name plates, each with its avatar picture and name, at places of the canvas.
PlayerInfoView BuildSeatPlates(plat::Element* canvas, const std::array<plat::Vec2, 4>& at);

// The size of a seat's plate on the table.
inline constexpr plat::Vec2 kPlateSize{110, 135};

}  // namespace presentation
