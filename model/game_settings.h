#pragma once

#include <cstdint>
#include <string_view>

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

// How the game under way has ended: not yet, won or lost by seat A's side.
enum class GameEnd : std::uint8_t { None, Win, Lose };

// The text of a game end as the round report and the event log carry it: "", "win" or "lose".
constexpr std::string_view TextOf(GameEnd end) {
  return end == GameEnd::Win ? "win" : end == GameEnd::Lose ? "lose" : "";
}
// Reads a game end text; anything but "win" or "lose" is a game that goes on.
constexpr GameEnd GameEndFromText(std::string_view text) {
  return text == "win" ? GameEnd::Win : text == "lose" ? GameEnd::Lose : GameEnd::None;
}

// How far the game under way has come: the rounds ended and how the game has ended.
struct GameProgress {
  int endRoundCount = 0;
  GameEnd gameEnd = GameEnd::None;
};

// The progress of an engine's game.
inline GameProgress& Progress(plat::Engine& engine) {
  return engine.Global<GameProgress>();
}

// The rule values of an engine's game.
inline GameSettings& Settings(plat::Engine& engine) {
  return engine.Global<GameSettings>();
}

}  // namespace model
