#include "table/deal_manager.h"

#include <algorithm>

#include "platform/instance.h"
#include "table/deck_manager.h"
#include "table/table_events.h"

namespace table {

DealManager::~DealManager() {
  plat::ClearInstance(GetEngine(), this);
}

void DealManager::Awake() {
  plat::SetInstance(GetEngine(), this);
}

void DealManager::DealDeck() {
  auto& engine = GetEngine();
  auto& deckManager = plat::InstanceOf<DeckManager>(engine);
  deckManager.GeneralClearList();
  dealer_.DealCards(engine.Rng());
  auto& hands = Hands(engine);
  hands.playerACardList = dealer_.hands[0];
  hands.playerBCardList = dealer_.hands[1];
  hands.playerCCardList = dealer_.hands[2];
  hands.playerDCardList = dealer_.hands[3];
  if (auto& onDeal = Events(engine).onDeal) onDeal(dealer_.chosenPick, dealer_.hands);
  deckManager.GenerateCards();
}

}  // namespace table
