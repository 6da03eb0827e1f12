#pragma once

#include "platform/element.h"

namespace table {

class ThrowCardManager;

// The touch part of a card element: whether seat A may play it now, and what a touch does.
class CardTouch : public plat::ComponentOf<CardTouch> {
 public:
  // Set by the hand layout for the cards seat A may play; cleared when the card is played.
  bool touchable = false;

  // The touch action of a card element: plays it through the table's thrower when it is
  // touchable and it is seat A's turn.
  void TouchCard(plat::Element& self, ThrowCardManager& thrower) const;
};

}  // namespace table
