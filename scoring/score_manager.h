#pragma once

#include <array>
#include <string>

#include "platform/engine.h"
#include "scoring/scoring_rules.h"

namespace scoring {

// Holds the bids, trick counts and scores of the round and the game, and resets them when a
// round or a game is set up. The round scoring itself is done at the round end.
class ScoreManager : public plat::Behaviour {
 public:
  // The bids, tricks and totals, kept for the program's lifetime like every class-wide field.
  using Wide = ScoreState;

  explicit ScoreManager(plat::Scene& scene);

  // The bid indicators of seats A..D (the bidding side's point indicators), which a cleared
  // round shows as "-"; set by the scene builder.
  std::array<plat::Element*, 4> pointIndicator{};

  // The class-wide fields of an engine (reachable without a scene).
  static Wide& Fields(plat::Engine& engine) { return engine.Global<Wide>(); }
  Wide& Fields() const { return Fields(GetEngine()); }

  // The bid field of a seat index 0..3, or null outside that range.
  int* BidOf(int seat) const;
  // The trick counter of a seat index 0..3, or null outside that range.
  int* PointOf(int seat) const;

  // The nil part of a team's round score: +nil value for each made nil, -nil value for each
  // failed one. "A" is team A; any other text is team B.
  int NilPointCalculation(const std::string& chosenTeam) const;
  // The nil part of one seat's round score, by seat letter "A".."D" (anything else gives 0).
  int NilPointCalculationSolo(const std::string& chosenPlayer) const;

  // Resets the bids, trick counts and team tricks of the round and shows "-" in every bid
  // indicator. The team bids are set afresh by the next round's declarations.
  void ClearRoundScores();
  // Resets the round as above and the game totals of both teams and all seats.
  void ClearGameScores();

 private:
  int ChosenScore() const;
};

}  // namespace scoring
