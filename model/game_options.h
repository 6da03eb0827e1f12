#pragma once

#include <array>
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

// The game length as a table index: 1 is the long game, every other value the short one, so a
// damaged stored length can never index past the tables.
constexpr int LengthIndex(int chosenScore) {
  return chosenScore == 1 ? 1 : 0;
}
// End score of a team game, by game length (0 short, 1 long).
inline constexpr std::array<int, 2> endScoreTeam{250, 500};
// End score of a solo game, by game length; a solo game needs a total strictly above it.
inline constexpr std::array<int, 2> endScoreSolo{120, 240};
// Value won or lost by a nil bid, by game length, in both game modes.
inline constexpr std::array<int, 2> nilScore{50, 100};
// The end score of a team game for a game length.
constexpr int EndScoreTeam(int chosenScore) {
  return endScoreTeam[LengthIndex(chosenScore)];
}
// The end score of a solo game for a game length.
constexpr int EndScoreSolo(int chosenScore) {
  return endScoreSolo[LengthIndex(chosenScore)];
}
// The nil value for a game length.
constexpr int NilValue(int chosenScore) {
  return nilScore[LengthIndex(chosenScore)];
}

}  // namespace model
