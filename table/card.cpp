/*
 * Plays a touched card through the table's thrower, if one is found, while the card is touchable
 * and playerTurn is 0.
 */
#include "table/card.h"

#include "platform/engine.h"
#include "platform/instance.h"
#include "table/throw_card_manager.h"
#include "table/turn_manager.h"

namespace table {

void Card::TouchCard(plat::Element& self) const {
  auto& engine = self.GetEngine();
  if (!touchable || Turn(engine).playerTurn != 0) return;
  if (auto* thrower = plat::FindInstance<ThrowCardManager>(engine)) thrower->ThrowCard(&self);
}

}  // namespace table
