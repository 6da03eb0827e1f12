#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace scoring {

// What one round end scored and decided, as the end-of-round popup filled it.
struct RoundReport {
  std::string gameMode;          // "team" or "solo"
  int round = 0;                 // the round's number in its game, from 1
  std::vector<int> bids;         // seats A..D, 0 a nil
  std::vector<int> tricks;       // seats A..D
  std::vector<int> roundScores;  // teams A, B in a team game; seats A..D in a solo game
  std::vector<int> totals;       // the totals after the round, in the same order
  std::string gameEnd;           // "", "win" or "lose"
};

// Observers of the round ends and game results: the headless runner writes its event log from
// them and the tests follow whole games through them. Each may be empty.
struct ResultEvents {
  std::function<void(const RoundReport&)> onRound;
  // An advert was requested by the end-of-round button.
  std::function<void()> onAdRequest;
  // A team round earned the review prompt.
  std::function<void()> onReviewPrompt;
};

// The observers of an engine's round ends.
inline ResultEvents& Results(plat::Engine& engine) {
  return engine.Global<ResultEvents>();
}

}  // namespace scoring
