#pragma once

#include <string_view>

namespace bots {

// Whether partners sit across the table ("team") or every seat plays for itself ("solo").
enum class GameMode { kTeam, kSolo };

// How often the bots apply the rules that need judgement.
enum class Difficulty { kRelax, kCompetative };

// Reads the stored game mode; anything but "solo" is the partner game the controls store.
inline GameMode GameModeFromText(std::string_view text) {
  return text == "solo" ? GameMode::kSolo : GameMode::kTeam;
}

// Reads the stored difficulty; anything but "competative" plays as "relax".
inline Difficulty DifficultyFromText(std::string_view text) {
  return text == "competative" ? Difficulty::kCompetative : Difficulty::kRelax;
}

}  // namespace bots
