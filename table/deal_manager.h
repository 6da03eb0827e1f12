#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/peer.h"
#include "table/dealer.h"
#include "table/table_state.h"

namespace table {

class DeckManager;

// Owns the deck and the deal of every round.
class DealManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  void Awake() override;

  // The table's state of the game under way, which takes the dealt hands; required, set by the
  // scene builder.
  plat::Required<TableState> state;
  // Required peer, set by the scene builder (see platform/peer.h): the conductor, which clears
  // the table before the deal and makes the dealt cards' elements.
  plat::Required<DeckManager> deck;

  // The suit letters and rank texts in deck order.
  static constexpr auto suits = kSuits;
  static constexpr auto values = kValues;

  // The whole deal of a round: clears, shuffles, deals and makes the card elements.
  void DealDeck();
  // The state of the deal and of seat A's cycle, which lives as long as the table scene.
  Dealer& State() { return dealer_; }

 private:
  Dealer dealer_;
};

}  // namespace table
