#include "scoring/score_manager.h"

#include "bidding/bidding_manager.h"
#include "bidding/nil_manager.h"
#include "platform/instance.h"
#include "presentation/general_game_settings.h"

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

int ScoreManager::NilValue() const {
  auto& settings = GetEngine().Global<presentation::GeneralGameSettings::Wide>();
  int index = settings.chosenScore == 1 ? 1 : 0;
  return settings.nilScore[index];
}

int ScoreManager::NilPart(int seat) const {
  const int* bid = BidOf(seat);
  if (!bid || *bid != 0) return 0;
  bool failed = false;
  if (auto* nil = plat::FindInstance<bidding::NilManager>(GetEngine())) {
    failed = nil->CheckPlayerNilState(seat);
  } else {
    failed = *PointOf(seat) > 0;
  }
  return failed ? -NilValue() : NilValue();
}

int ScoreManager::NilPointCalculation(const std::string& chosenTeam) const {
  if (chosenTeam == "A") return NilPart(0) + NilPart(2);
  return NilPart(1) + NilPart(3);
}

int ScoreManager::NilPointCalculationSolo(const std::string& chosenPlayer) const {
  if (chosenPlayer == "A") return NilPart(0);
  if (chosenPlayer == "B") return NilPart(1);
  if (chosenPlayer == "C") return NilPart(2);
  if (chosenPlayer == "D") return NilPart(3);
  return 0;
}

void ScoreManager::ClearRoundScores() {
  Wide& w = Fields();
  w.teamAPoint = w.teamBPoint = 0;
  for (int seat = 0; seat < 4; ++seat) {
    *BidOf(seat) = 0;
    *PointOf(seat) = 0;
  }
  if (auto* bidding = plat::FindInstance<bidding::BiddingManager>(GetEngine())) {
    for (plat::Element* indicator : bidding->pointIndicatorList) {
      if (!indicator) continue;
      indicator->SetText("-");
      indicator->SetTextColor(plat::kWhite);
    }
  }
}

void ScoreManager::ClearGameScores() {
  ClearRoundScores();
  Wide& w = Fields();
  w.teamAScore = w.teamBScore = 0;
  w.playerAScore = w.playerBScore = w.playerCScore = w.playerDScore = 0;
}

}  // namespace scoring
