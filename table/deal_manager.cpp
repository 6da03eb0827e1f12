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
  hands.playerACardList = dealer_.hands[0];
  hands.playerBCardList = dealer_.hands[1];
  hands.playerCCardList = dealer_.hands[2];
  hands.playerDCardList = dealer_.hands[3];
  if (auto& onDeal = Events(engine).onDeal) onDeal(dealer_.chosenPick, dealer_.hands);
  deckManager.GenerateCards();
}

}  // namespace table
