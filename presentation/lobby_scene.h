#pragma once

#include "model/game_options.h"
#include "platform/engine.h"

namespace presentation {

// The Lobby, reached by leaving a game: the logo, the player's avatar, name and level, the game
// type switch, a sound switch and the two buttons that start a game in a difficulty.
class LobbyManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  ~LobbyManager() override;

  // Fills the player's plate, the switches and the warning from the settings store.
  void Start() override;

  // The game type switch: "Partner" and "Solo", the stored "Game Type".
  void GameTypeSwitch();
  void SoundToggle();
  // Set the difficulty and load the table, whose start begins the new game.
  void RelaxButton();
  void CompetitiveButton();

  plat::Element* playerAvatar = nullptr;
  plat::Element* playerName = nullptr;
  plat::Element* playerLevel = nullptr;
  plat::Element* typeSwitch = nullptr;
  plat::Element* typeKnob = nullptr;
  plat::Element* partnerLabel = nullptr;
  plat::Element* soloLabel = nullptr;
  plat::Element* warningSection = nullptr;
  plat::Element* soundButton = nullptr;
  plat::Element* relaxButton = nullptr;
  plat::Element* competitiveButton = nullptr;

 private:
  void ShowGameType(bool animate);
  void ShowSound();
  void Leave(model::Difficulty difficulty);
  bool leaving_ = false;
};

// The unfinished-game warning of the Lobby and the new-game popup.
inline constexpr const char* kUnfinishedGameWarning =
    "The unfinished game will be counted as a loss.";

// Builds the Lobby scene.
void BuildLobbyScene(plat::Scene& scene);

}  // namespace presentation
