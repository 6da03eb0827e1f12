/*
 * Runs one deal in a fixed order: the table is cleared first, because clearing later would empty
 * the freshly copied codes, and card elements are made last from those codes.
 */
#include "table/deal_manager.h"

#include <algorithm>

#include "table/deck_manager.h"
#include "table/table_events.h"

namespace table {

void DealManager::Awake() {
  plat::RequirePeers(*this, "DealManager", {{"state", state}, {"deck", deck}});
}

void DealManager::DealDeck() {
  auto& engine = GetEngine();
  DeckManager& deckManager = *deck;
  deckManager.GeneralClearList();
  dealer_.DealCards(engine.Rng());
  auto& hands = state->hands;
  hands.cardList = dealer_.hands;
  if (auto& onDeal = Events(engine).onDeal) onDeal(dealer_.chosenPick, dealer_.hands);
  deckManager.GenerateCards();
}

}  // namespace table
