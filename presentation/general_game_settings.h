#pragma once

#include <array>
#include <string>

#include "platform/engine.h"

namespace presentation {

// Owns the popups of the table scene and the rule values of the game under way.
class GeneralGameSettings : public plat::Behaviour {
 public:
  // The rule values read by the whole game, kept for the program's lifetime.
  struct Wide {
    std::string gameMode = "team";  // "team" or "solo"
    std::string gameDiff;           // "relax" or "competative"; unset when the program starts
    int chosenScore = 0;            // game length: 0 short, 1 long
    std::array<int, 2> endScoreTeam{250, 500};
    std::array<int, 2> endScoreSolo{120, 240};
    std::array<int, 2> nilScore{50, 100};
  };

  using Behaviour::Behaviour;
  ~GeneralGameSettings() override;
  void Awake() override;

  // The new-game popup and its parts.
  plat::Element* newGameBlack = nullptr;
  plat::Element* newGamePopup = nullptr;
  plat::Element* newGameIcon = nullptr;
  plat::Element* gameTypeTitle = nullptr;
  plat::Element* warningSection = nullptr;
  plat::Element* newCloseButton = nullptr;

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

// The rule values of the game under way.
inline GeneralGameSettings::Wide& Settings(plat::Engine& engine) {
  return engine.Global<GeneralGameSettings::Wide>();
}

}  // namespace presentation
