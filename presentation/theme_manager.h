#pragma once

#include <string_view>

#include "platform/engine.h"

namespace presentation {

// The table colour of a stored "Game Bg" value: "Green", "Blue", "Red" or "Black", and the
// green table for anything else.
plat::Color TableColour(std::string_view storedGameBg);

// Colours the table.
class ThemeManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  void Start() override;

  // The table's background element.
  plat::Element* gameBg = nullptr;

  // Colours the table from the stored table colour, at full opacity.
  void PickGameBg();
  // The same, at the start of every game.
  void PickRoomTheme();
};

}  // namespace presentation
