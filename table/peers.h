#pragma once

#include <array>

#include "platform/engine.h"

// The calls the table makes into the bidding and scoring managers, gathered in one place so the
// table's own managers read as their sequences and not as a list of lookups.
namespace table::peers {

// Starts the bidding of the round as a sequence of the game under way.
void BiddingStart(plat::Engine& engine);
void DisableAllIndicatorsInstantly(plat::Engine& engine);
void DisableSuccessIndicators(plat::Engine& engine);
void RemoveAllNils(plat::Engine& engine);
void SetPlayerNilState(plat::Engine& engine, int seat);
void ClearGameScores(plat::Engine& engine);
void ClearRoundScores(plat::Engine& engine);
void NewGameScoreboard(plat::Engine& engine);
void ScaleItemToScreen(plat::Engine& engine);
void ScoreAdjustment(plat::Engine& engine, int seat);
// The bids (0 = nil) and tricks taken of seats A..D.
std::array<int, 4> Bids(plat::Engine& engine);
std::array<int, 4> Points(plat::Engine& engine);

}  // namespace table::peers
