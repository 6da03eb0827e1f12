#pragma once

#include "platform/engine.h"

namespace presentation {

// Colours the table.
class ThemeManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  ~ThemeManager() override;
  void Awake() override;
  void Start() override;

  // The table's background element.
  plat::Element* gameBg = nullptr;

  // Colours the table from the stored table colour.
  void PickGameBg();
  // The same, at the start of every game.
  void PickRoomTheme();
};

}  // namespace presentation
