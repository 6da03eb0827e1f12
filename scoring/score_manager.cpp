/*
 * Gives access to the engine-wide bids, tricks and totals and clears them for a new round or game.
 * The values live in the engine, not in this object, so a new manager sees what the last one left.
 */
#include "scoring/score_manager.h"

#include "model/game_settings.h"

namespace scoring {

ScoreManager::ScoreManager(plat::Scene& scene) : plat::Behaviour(scene) {}

// The pointer leads into the shared fields, so a write through it is seen by all readers; seat 4
// or -1 gives null.
int* ScoreManager::BidOf(int seat) const {
  return seat >= 0 && seat < 4 ? &Fields().playerBid[seat] : nullptr;
}

int* ScoreManager::PointOf(int seat) const {
  return seat >= 0 && seat < 4 ? &Fields().playerPoint[seat] : nullptr;
}

int ScoreManager::ChosenScore() const {
  return model::Settings(GetEngine()).chosenScore;
}

int ScoreManager::NilPointCalculation(const std::string& chosenTeam) const {
  // The qualifier is needed because the member of the same name hides the free function.
  return scoring::NilPointCalculation(Fields(), chosenTeam, ChosenScore());
}

int ScoreManager::NilPointCalculationSolo(const std::string& chosenPlayer) const {
  return scoring::NilPointCalculationSolo(Fields(), chosenPlayer, ChosenScore());
}

void ScoreManager::ClearRoundScores() {
  Wide& w = Fields();
  w.teamPoint = {};
  w.playerBid = {};
  w.playerPoint = {};
  for (plat::Element* indicator : pointIndicator) {
    if (!indicator) continue;
    indicator->SetText("-");
    indicator->SetTextColor(plat::kWhite);
  }
}

void ScoreManager::ClearGameScores() {
  ClearRoundScores();
  Wide& w = Fields();
  w.teamScore = {};
  w.playerScore = {};
}

}  // namespace scoring
