/*
 * Hands a touched card to the given thrower, provided it is touchable and the thrower's state has
 * seat 0 on turn.
 */
#include "table/card_touch.h"

#include "platform/engine.h"
#include "table/throw_card_manager.h"
#include "table/turn_manager.h"

namespace table {

void CardTouch::TouchCard(plat::Element& self, ThrowCardManager& thrower) const {
  if (!touchable || thrower.state->turn.playerTurn != 0) return;
  thrower.ThrowCard(&self);
}

}  // namespace table
