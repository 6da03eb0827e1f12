/*
 * Forwards the table's calls to the bidding and scoring managers. Each command looks its manager
 * up when called and does nothing if there is none, so callers need no check and no manager
 * pointer is kept between calls. Bids and Points work differently: they read score state from the
 * engine's globals without looking for a manager.
 */
#include "table/peers.h"

#include "platform/instance.h"
#include "table/game_sequences.h"

#include "bidding/bidding_manager.h"
#include "bidding/nil_manager.h"
#include "scoring/score_manager.h"
#include "scoring/scoreboard_manager.h"

namespace table::peers {

// The manager's task goes to StartGameSequence, so it belongs to the game and a new game ends it
// at its next wait.
void BiddingStart(plat::Engine& engine) {
  if (auto* m = plat::FindInstance<bidding::BiddingManager>(engine))
    StartGameSequence(engine, m->BiddingStart());
}
void DisableAllIndicatorsInstantly(plat::Engine& engine) {
  if (auto* m = plat::FindInstance<bidding::BiddingManager>(engine))
    m->DisableAllIndicatorsInstantly();
}
void DisableSuccessIndicators(plat::Engine& engine) {
  if (auto* m = plat::FindInstance<bidding::BiddingManager>(engine)) m->DisableSuccessIndicators();
}
void RemoveAllNils(plat::Engine& engine) {
  if (auto* m = plat::FindInstance<bidding::NilManager>(engine)) m->RemoveAllNils();
}
void SetPlayerNilState(plat::Engine& engine, int seat) {
  if (auto* m = plat::FindInstance<bidding::NilManager>(engine)) m->SetPlayerNilState(seat);
}
void ClearGameScores(plat::Engine& engine) {
  if (auto* m = plat::FindInstance<scoring::ScoreManager>(engine)) m->ClearGameScores();
}
void ClearRoundScores(plat::Engine& engine) {
  if (auto* m = plat::FindInstance<scoring::ScoreManager>(engine)) m->ClearRoundScores();
}
void NewGameScoreboard(plat::Engine& engine) {
  if (auto* m = plat::FindInstance<scoring::ScoreboardManager>(engine)) m->NewGameScoreboard();
}
void ScaleItemToScreen(plat::Engine& engine) {
  if (auto* m = plat::FindInstance<scoring::ScoreboardManager>(engine)) m->ScaleItemToScreen();
}
void ScoreAdjustment(plat::Engine& engine, int seat) {
  if (auto* m = plat::FindInstance<bidding::BiddingManager>(engine)) m->ScoreAdjustment(seat);
}
// Returned by value: the caller holds a snapshot that later bids do not change.
std::array<int, 4> Bids(plat::Engine& engine) {
  auto& s = engine.Global<scoring::ScoreManager::Wide>();
  return s.playerBid;
}
std::array<int, 4> Points(plat::Engine& engine) {
  auto& s = engine.Global<scoring::ScoreManager::Wide>();
  return s.playerPoint;
}

}  // namespace table::peers
