#include "profile/level_rules.h"

#include <algorithm>
#include <limits>

namespace profile {

std::int64_t CalculateLevelScore(std::int64_t chosenScore) {
  // In 128 bits the product of any level of 32 bits, or one more, is exact; the smallest value
  // is -50, so only the top needs a limit.
  __int128 n = chosenScore;
  __int128 score = n * (n * 25 + 75);
  constexpr __int128 kMax = std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(score > kMax ? kMax : score);
}

LevelProgress ProgressInLevel(int level, std::int64_t totalScore) {
  std::int64_t start = CalculateLevelScore(level);
  // A total score is a 32-bit value and a threshold is at least -50: neither difference can
  // overflow.
  return {level, totalScore - start,
          CalculateLevelScore(static_cast<std::int64_t>(level) + 1) - start};
}

std::string ProgressText(const LevelProgress& p) {
  return std::to_string(p.progress) + "/" + std::to_string(p.needed);
}

float BarFill(const LevelProgress& p) {
  if (p.needed <= 0) return 0;
  return std::clamp(static_cast<float>(p.progress) / static_cast<float>(p.needed), 0.0f, 1.0f);
}

StatsLevel LevelCalculation(int previousLevel, std::int64_t totalScore) {
  StatsLevel out;
  out.level = previousLevel;
  out.shown = ProgressInLevel(out.level, totalScore);
  while (out.shown.progress > out.shown.needed && out.level < kHighestLevel) {
    ++out.level;
    ++out.levelsGained;
    out.shown = ProgressInLevel(out.level, totalScore);
  }
  out.barFill = BarFill(out.shown);
  return out;
}

LevelCheckStep CheckLevelInclusive(int previousLevel, std::int64_t totalScore) {
  LevelCheckStep step;
  step.progress = ProgressInLevel(previousLevel, totalScore);
  step.nextLevel = previousLevel < kHighestLevel ? previousLevel + 1 : kHighestLevel;
  // Compared in integers: equal progress and need is a full bar whatever the rounding of the
  // ratio, which only sets how far the bar fills.
  step.levelUp = step.progress.needed > 0 && step.progress.progress >= step.progress.needed &&
                 previousLevel < kHighestLevel;
  step.barFill = step.levelUp ? 1.0f : BarFill(step.progress);
  return step;
}

std::vector<LevelCheckStep> LevelCheckPasses(int previousLevel, std::int64_t totalScore,
                                             bool popupShown) {
  std::vector<LevelCheckStep> passes;
  int level = previousLevel;
  for (;;) {
    LevelCheckStep step = CheckLevelInclusive(level, totalScore);
    if (step.levelUp) {
      step.popupOpens = !popupShown;
      popupShown = !popupShown;
    }
    passes.push_back(step);
    if (!step.levelUp) return passes;
    ++level;
  }
}

}  // namespace profile
