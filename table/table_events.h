#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace table {

// Observers of what happens at the table: the headless runner writes its event log from them and
// the flow tests check the game through them. Each may be empty.
struct TableEvents {
  // A round was dealt: seat A's preset and the four hands as dealt.
  std::function<void(int chosenPick, const std::array<std::vector<std::string>, 4>& hands)> onDeal;
  // A seat declared its bid (raised by the bidding declaration).
  std::function<void(int seat, int bid)> onBid;
  // A seat put a card into the trick.
  std::function<void(int seat, const std::string& card)> onPlay;
  // A trick was complete: its leader, the cards in the order played, and the winner.
  std::function<void(int leader, const std::vector<std::string>& cards, int winner)> onTrick;
  // The thirteenth trick was gathered and the round is over.
  std::function<void()> onRoundEnd;
};

// The observers of an engine's table.
inline TableEvents& Events(plat::Engine& engine) {
  return engine.Global<TableEvents>();
}

}  // namespace table
