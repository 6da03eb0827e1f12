#pragma once

#include "platform/engine.h"

namespace presentation {

// Owns the new-game and hand-layout popups of the table scene. The settings and avatar popups
// are owned by the table's TableSettings, which builds them with their own elements.
class GeneralGameSettings : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;

  // The new-game popup and its parts.
  plat::Element* newGameBlack = nullptr;
  plat::Element* newGamePopup = nullptr;
  plat::Element* newGameIcon = nullptr;
  plat::Element* gameTypeTitle = nullptr;
  plat::Element* warningSection = nullptr;
  plat::Element* newCloseButton = nullptr;
  // A start button of the new-game popup has been pressed since the popup last opened.
  bool newGameStartTaken = false;

  // The hand-layout popup and its parts.
  plat::Element* alignmentBlack = nullptr;
  plat::Element* alignmentPopup = nullptr;
  plat::Element* lineContent = nullptr;
  plat::Element* sortingContent = nullptr;
  plat::Element* circleA = nullptr;
  plat::Element* circleB = nullptr;
  plat::Element* sortingHigh = nullptr;
  plat::Element* sortingLow = nullptr;
  plat::Element* alignmentOne = nullptr;
  plat::Element* alignmentTwo = nullptr;
  plat::Element* alignmentTitle = nullptr;
  plat::Element* alignmentWarning = nullptr;
  plat::Element* alignmentIcon = nullptr;
  plat::Element* alignmentBg = nullptr;

  // Opens the new-game popup, or closes it if it is showing; state 0 shows its close button.
  plat::Task NewGamePopupToggleIE(int state);

  // The hand-layout popup of the very first start (defined with the popup, in
  // presentation/alignment_popup.cpp). AlignmentPopup opens it, or closes it if it is showing.
  plat::Task AlignmentPopup();
  // Brings in the popup's first page and unlocks the card-style buttons.
  plat::Task AlignmentAnimations();
  // The card-order choice of the popup's first page.
  void SortingHighButton();
  void SortingLowButton();
  // The card-style choice of the second page; it closes the popup and starts the first game.
  void ClassicCardButton();
  void ModernCardButton();
};

}  // namespace presentation
