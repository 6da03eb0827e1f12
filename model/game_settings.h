#pragma once

#include <cstdint>

#include "model/game_options.h"
#include "platform/engine.h"

namespace model {

// The rule values of the game under way, kept for the program's lifetime and read by every part
// of the game. They are set from the store when a game is set up.
struct GameSettings {
  GameMode gameMode = GameMode::Team;
  Difficulty gameDiff = Difficulty::Relax;
  int chosenScore = 0;  // game length: 0 short, 1 long
};

// Whether a new game is being set up (no bid or bot play starts then) or the game is under way.
enum class GameState : std::uint8_t { Playing, New };

// The rule values of an engine's game.
inline GameSettings& Settings(plat::Engine& engine) {
  return engine.Global<GameSettings>();
}

}  // namespace model
