#pragma once

#include <cstdint>
#include <string_view>

namespace model {

// Whether partners sit across the table ("team") or every seat plays for itself ("solo").
enum class GameMode : std::uint8_t { Team, Solo };

// How often the bots apply the rules that need judgement.
enum class Difficulty : std::uint8_t { Relax, Competative };

// Reads the stored game mode; anything but "solo" is the partner game the controls store.
constexpr GameMode GameModeFromText(std::string_view text) {
  return text == "solo" ? GameMode::Solo : GameMode::Team;
}
// The text of a game mode as it is stored and logged.
constexpr std::string_view TextOf(GameMode mode) {
  return mode == GameMode::Solo ? "solo" : "team";
}

// Reads the stored difficulty; anything but "competative" plays as "relax".
constexpr Difficulty DifficultyFromText(std::string_view text) {
  return text == "competative" ? Difficulty::Competative : Difficulty::Relax;
}
// The text of a difficulty as it is stored and logged.
constexpr std::string_view TextOf(Difficulty difficulty) {
  return difficulty == Difficulty::Competative ? "competative" : "relax";
}

}  // namespace model
