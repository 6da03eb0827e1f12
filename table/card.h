#pragma once

#include "platform/element.h"

namespace table {

class ThrowCardManager;

// The game data of a card element: whether seat A may play it now.
class Card : public plat::ComponentOf<Card> {
 public:
  // Set by the hand layout for the cards seat A may play; cleared when the card is played.
  bool touchable = false;

  // The touch action of a card element: plays it through the table's thrower when it is
  // touchable and it is seat A's turn.
  void TouchCard(plat::Element& self, ThrowCardManager& thrower) const;
};

}  // namespace table
