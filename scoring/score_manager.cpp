#include "scoring/score_manager.h"

#include "model/game_settings.h"
#include "platform/instance.h"

namespace scoring {

ScoreManager::ScoreManager(plat::Scene& scene) : plat::Behaviour(scene) {}

ScoreManager::~ScoreManager() {
  plat::ClearInstance(GetEngine(), this);
}

void ScoreManager::Awake() {
  plat::SetInstance(GetEngine(), this);
}

int* ScoreManager::BidOf(int seat) const {
  Wide& w = Fields();
  switch (seat) {
    case 0:
      return &w.playerABid;
    case 1:
      return &w.playerBBid;
    case 2:
      return &w.playerCBid;
    case 3:
      return &w.playerDBid;
    default:
      return nullptr;
  }
}

int* ScoreManager::PointOf(int seat) const {
  Wide& w = Fields();
  switch (seat) {
    case 0:
      return &w.playerAPoint;
    case 1:
      return &w.playerBPoint;
    case 2:
      return &w.playerCPoint;
    case 3:
      return &w.playerDPoint;
    default:
      return nullptr;
  }
}

int ScoreManager::ChosenScore() const {
  return model::Settings(GetEngine()).chosenScore;
}

int ScoreManager::NilPointCalculation(const std::string& chosenTeam) const {
  return scoring::NilPointCalculation(Fields(), chosenTeam, ChosenScore());
}

int ScoreManager::NilPointCalculationSolo(const std::string& chosenPlayer) const {
  return scoring::NilPointCalculationSolo(Fields(), chosenPlayer, ChosenScore());
}

void ScoreManager::ClearRoundScores() {
  Wide& w = Fields();
  w.teamAPoint = w.teamBPoint = 0;
  for (int seat = 0; seat < 4; ++seat) {
    *BidOf(seat) = 0;
    *PointOf(seat) = 0;
  }
  for (plat::Element* indicator : pointIndicator) {
    if (!indicator) continue;
    indicator->SetText("-");
    indicator->SetTextColor(plat::kWhite);
  }
}

void ScoreManager::ClearGameScores() {
  ClearRoundScores();
  Wide& w = Fields();
  w.teamAScore = w.teamBScore = 0;
  w.playerAScore = w.playerBScore = w.playerCScore = w.playerDScore = 0;
}

}  // namespace scoring
