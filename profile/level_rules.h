#pragma once

// The rules of the player's level as plain functions: the score at which each level begins, the
// progress within a level, and the two ways the views raise the level when its bar is full.

#include <cstdint>
#include <string>
#include <vector>

namespace profile {

// The highest level a player can hold: the largest 32-bit value.
inline constexpr int kHighestLevel = 2147483647;

// The total score at which a level begins: n x (n x 25 + 75), so 0, 100, 250, 450, 700, ...
// Wide, because the thresholds of very high levels pass the range of a 32-bit integer; for the
// highest stored levels, beyond any reachable score, it stops at the largest 64-bit value.
std::int64_t CalculateLevelScore(std::int64_t chosenScore);

// Where a total score stands within a level.
struct LevelProgress {
  int level = 0;
  std::int64_t progress = 0;  // total score less the level's threshold
  std::int64_t needed = 0;    // points from this level's threshold to the next: 50 x level + 100

  friend bool operator==(const LevelProgress&, const LevelProgress&) = default;
};

// The progress of a total score within the given level.
LevelProgress ProgressInLevel(int level, std::int64_t totalScore);
// The progress text of a bar: progress "/" needed, for example 30/150.
std::string ProgressText(const LevelProgress& p);
// The bar's fill for a progress, in single precision and kept within 0..1.
float BarFill(const LevelProgress& p);

// What the statistics popup shows after its silent level check.
struct StatsLevel {
  int level = 0;         // the level after the check, to be stored when it rose
  int levelsGained = 0;  // how many times the level was raised
  LevelProgress shown;   // the progress shown on the bar
  float barFill = 0;     // the fill the bar tweens to

  friend bool operator==(const StatsLevel&, const StatsLevel&) = default;
};

// The statistics popup's check: the level rises, without a popup, while the progress is strictly
// above what the level needs, so a total exactly at the next threshold shows a full bar.
StatsLevel LevelCalculation(int previousLevel, std::int64_t totalScore);

// One pass of the level check of the goals and round-end popups.
struct LevelCheckStep {
  LevelProgress progress;   // shown as progress/needed
  int nextLevel = 0;        // shown as the next level's number
  float barFill = 0;        // the fill the bar tweens to (full on a level-up)
  bool levelUp = false;     // the bar is full: the level rises when the fill completes
  bool popupOpens = false;  // on a level-up: the level-up toggle opens the popup (else closes it)

  friend bool operator==(const LevelCheckStep&, const LevelCheckStep&) = default;
};

// One pass of the inclusive check: the level rises once the progress reaches what it needs.
LevelCheckStep CheckLevelInclusive(int previousLevel, std::int64_t totalScore);

// Every pass the goals and round-end popups make, in order, until the bar stops short of full.
// Each level-up toggles the level-up popup, which starts hidden unless popupShown says otherwise,
// so a second level-up in a row closes the popup that the first one opened.
std::vector<LevelCheckStep> LevelCheckPasses(int previousLevel, std::int64_t totalScore,
                                             bool popupShown = false);

}  // namespace profile
