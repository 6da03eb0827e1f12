#pragma once

#include <cstdint>

#include "platform/engine.h"

namespace profile {

// Holds the level-score formula, raises the player's level and shows the level-up popup.
class LevelManager : public plat::Behaviour {
 public:
  // The level, kept for the program's lifetime; always the stored "Previous Level".
  struct Wide {
    int previousLevel = 0;
  };

  using Behaviour::Behaviour;
  // Loads the stored level.
  void Start() override;

  // The level-up popup and its parts.
  plat::Element* levelBlack = nullptr;
  plat::Element* levelPopup = nullptr;
  plat::Element* levelTxt = nullptr;
  plat::Element* levelSubTxt = nullptr;
  plat::Element* titleTxt = nullptr;
  plat::Element* titleSubTxt = nullptr;
  plat::Element* confetti = nullptr;
  plat::Element* ribbon = nullptr;
  plat::Element* levelCrown = nullptr;
  plat::Element* levelBurst = nullptr;
  plat::Element* particleA = nullptr;
  plat::Element* closeButton = nullptr;
  plat::Element* levelUpBg = nullptr;
  // Whether the burst's endless rotation has been started in this scene.
  bool levelBurstActive = false;

  // The total score at which a level begins.
  std::int64_t CalculateLevelScore(int chosenScore) const;
  // Raises the level by one in both class-wide fields and the store; shows nothing.
  void IncreaseTheLevel();
  // Opens the level-up popup showing a level, or closes it when it is shown.
  plat::Task LevelUpToggle(int currentLevel);
  // The popup's close button.
  void LevelPopupShut();
  // The pop of one piece of the popup: 1.2, 0.9 and 1, 0.2 s each.
  void LevelUpMaterialAnim(plat::Element* element);
  // The reveal of the popup's pieces one after another.
  plat::Task LevelUpContentAnim();
};

// The level fields.
inline LevelManager::Wide& Level(plat::Engine& engine) {
  return engine.Global<LevelManager::Wide>();
}

// Raises the player's level by one: both class-wide fields and "Previous Level". The level
// manager's operation and the views use it, so the level rises the same way with or without the
// popup's manager in the scene.
void RaiseLevel(plat::Engine& engine);

}  // namespace profile
