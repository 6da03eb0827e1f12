/*
 * Copies the table's scores between the engine-wide keeper and a plain ScoreState, field by field.
 * Both choices of Keeper name the same type, since ScoreManager::Wide is an alias of ScoreState,
 * so either build reaches the same global object.
 */
#include "scoring/score_access.h"

#if __has_include("scoring/score_manager.h")
#include "scoring/score_manager.h"
#define SCORING_HAS_SCORE_MANAGER 1
#endif

namespace scoring {

#ifdef SCORING_HAS_SCORE_MANAGER
using Keeper = ScoreManager::Wide;
#else
// Until the score keeper is part of the build its fields are held as the plain data itself.
using Keeper = ScoreState;
#endif

// The result is a snapshot: changing it leaves the keeper alone until WriteScores is called.
ScoreState ReadScores(plat::Engine& engine) {
  const Keeper& k = engine.Global<Keeper>();
  ScoreState s;
  s.playerAScore = k.playerAScore;
  s.playerBScore = k.playerBScore;
  s.playerCScore = k.playerCScore;
  s.playerDScore = k.playerDScore;
  s.playerABid = k.playerABid;
  s.playerBBid = k.playerBBid;
  s.playerCBid = k.playerCBid;
  s.playerDBid = k.playerDBid;
  s.playerAPoint = k.playerAPoint;
  s.playerBPoint = k.playerBPoint;
  s.playerCPoint = k.playerCPoint;
  s.playerDPoint = k.playerDPoint;
  s.teamAScore = k.teamAScore;
  s.teamBScore = k.teamBScore;
  s.teamABid = k.teamABid;
  s.teamBBid = k.teamBBid;
  s.teamAPoint = k.teamAPoint;
  s.teamBPoint = k.teamBPoint;
  return s;
}

// A caller that wants to change one field must start from ReadScores, because fields left at their
// defaults would overwrite the stored ones. A change made to the keeper between the read and the
// write is lost.
void WriteScores(plat::Engine& engine, const ScoreState& s) {
  Keeper& k = engine.Global<Keeper>();
  k.playerAScore = s.playerAScore;
  k.playerBScore = s.playerBScore;
  k.playerCScore = s.playerCScore;
  k.playerDScore = s.playerDScore;
  k.playerABid = s.playerABid;
  k.playerBBid = s.playerBBid;
  k.playerCBid = s.playerCBid;
  k.playerDBid = s.playerDBid;
  k.playerAPoint = s.playerAPoint;
  k.playerBPoint = s.playerBPoint;
  k.playerCPoint = s.playerCPoint;
  k.playerDPoint = s.playerDPoint;
  k.teamAScore = s.teamAScore;
  k.teamBScore = s.teamBScore;
  k.teamABid = s.teamABid;
  k.teamBBid = s.teamBBid;
  k.teamAPoint = s.teamAPoint;
  k.teamBPoint = s.teamBPoint;
}

}  // namespace scoring
