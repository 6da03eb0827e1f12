#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/seat.h"
#include "platform/engine.h"
#include "platform/peer.h"
#include "table/table_state.h"

namespace table {

// Holds whose turn it is, moves it along the turn path and shows the turn indicators.
class TurnManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  void Awake() override;

  // The table's state of the game under way, whose turn it keeps; required, set by the scene
  // builder.
  plat::Required<TableState> state;

  std::array<int, 4> clockWiseTurn{0, 3, 2, 1};
  std::array<int, 4> anticlockWiseTurn{0, 1, 2, 3};
  // The turn indicators of seats A..D, each with the children "Arrow" and "AnimPoint".
  // turnIndicators[seat] for playerAIndicator .. playerDIndicator.
  std::array<plat::Element*, 4> turnIndicators{};

  // Moves playerTurn to the next seat along the turn path.
  void PlayerTurnChanger();
  // Shows the indicator of the seat in playerTurn and hides the others.
  void PlayerTurnControl();
  // Hides all four indicators.
  void KillTurnIndicators();
  // The attention effects of a newly shown indicator.
  void BounceAnim(plat::Element* chosenObject);
  void BounceAnimB(plat::Element* chosenObject);

 private:
  // Ends the ripple of a seat whose turn is over, at once.
  void EndRipple(int seat);
  // Starts the fade-out of an indicator that is not the seat to act; an indicator already
  // hidden is left alone, so that its fade cannot hide it after it has been shown again.
  void FadeOut(plat::Element* indicator);
};

}  // namespace table
