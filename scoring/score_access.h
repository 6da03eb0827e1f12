#pragma once

#include "platform/engine.h"
#include "scoring/scoring_rules.h"

namespace scoring {

// The bids, tricks and totals of the table's score keeper as plain data for the scoring rules.
ScoreState ReadScores(plat::Engine& engine);
// Writes every field of the plain data back to the score keeper.
void WriteScores(plat::Engine& engine, const ScoreState& s);

}  // namespace scoring
