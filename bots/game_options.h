#pragma once

#include <string_view>

namespace bots {

// Whether partners sit across the table ("team") or every seat plays for itself ("solo").
enum class GameMode { Team, Solo };

// How often the bots apply the rules that need judgement.
enum class Difficulty { Relax, Competative };

// Reads the stored game mode; anything but "solo" is the partner game the controls store.
inline GameMode GameModeFromText(std::string_view text) {
  return text == "solo" ? GameMode::Solo : GameMode::Team;
}

// Reads the stored difficulty; anything but "competative" plays as "relax".
inline Difficulty DifficultyFromText(std::string_view text) {
  return text == "competative" ? Difficulty::Competative : Difficulty::Relax;
}

}  // namespace bots
