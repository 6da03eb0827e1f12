#pragma once

#include "platform/engine.h"

namespace profile {

// Keeps the statistics counters of the player.
class GameStatsManager : public plat::Behaviour {
 public:
  // The counters, kept for the program's lifetime.
  struct Wide {
    int gameCount = 0;
    int bidCount = 0;
    int winStreak = 0;
  };

  using Behaviour::Behaviour;
  ~GameStatsManager() override;
  void Awake() override;

  // Checks, at the start of every new game, whether the previous game was left unfinished.
  void WinStreakCheck();
  // Counts one more bid confirmed by the player.
  void BidCountCalculation();
};

// The statistics counters.
inline GameStatsManager::Wide& Stats(plat::Engine& engine) {
  return engine.Global<GameStatsManager::Wide>();
}

}  // namespace profile
