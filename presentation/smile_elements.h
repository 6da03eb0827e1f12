#pragma once

#include <array>

#include "platform/element.h"
#include "presentation/smile_manager.h"

namespace presentation {

// Where the reaction elements sit on the table, in canvas units.
struct SmileLayout {
  std::array<plat::Vec2, 4> bubbles{};  // each seat's bubble, by seat index
  plat::Vec2 emojiButton{};             // the player's emoji button
  plat::Vec2 picker{};                  // the centre of the picker
  float bubbleSize = 180;               // the bubble's width
  float buttonSize = 110;
};

// What the reaction elements are: the manager's view and the emoji button.
struct SmileElements {
  SmileView view;
  plat::Element* emojiButton = nullptr;
  std::array<plat::Element*, 6> pickerButtons{};  // in the order of kPickerButtons
};

// Builds the four bubbles (each hidden, with its two picture layers), the hidden picker with its
// six buttons and the emoji button under a parent, and binds the buttons to the manager.
SmileElements BuildSmileElements(plat::Element* parent, const SmileLayout& layout,
                                 SmileManager& smiles);

}  // namespace presentation
