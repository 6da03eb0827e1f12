#include "profile/game_stats_manager.h"

#include "platform/instance.h"
#include "profile/player_prefs.h"

namespace profile {

GameStatsManager::~GameStatsManager() {
  plat::ClearInstance(GetEngine(), this);
}

void GameStatsManager::Awake() {
  plat::SetInstance(GetEngine(), this);
  PlayerPrefs prefs(GetEngine().Store());
  auto& stats = Stats(GetEngine());
  stats.gameCount = prefs.GetGameCount();
  stats.bidCount = prefs.GetBidCount();
  stats.winStreak = prefs.GetWinStreakCount();
}

// The unfinished-game check belongs to the statistics; until they are built a new game leaves
// the streak as it is.
void GameStatsManager::WinStreakCheck() {}

void GameStatsManager::BidCountCalculation() {
  auto& stats = Stats(GetEngine());
  stats.bidCount += 1;
  PlayerPrefs(GetEngine().Store()).SetBidCount(stats.bidCount);
}

}  // namespace profile
