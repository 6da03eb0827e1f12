#include "scoring/turn_end_manager.h"

#include "platform/instance.h"

namespace scoring {

TurnEndManager::~TurnEndManager() {
  plat::ClearInstance(GetEngine(), this);
}

void TurnEndManager::Awake() {
  plat::SetInstance(GetEngine(), this);
}

// Until the round's scoring is built, the popup is only its shown state: opening ends the round
// and closing hides it again.
plat::Task TurnEndManager::DeckEndPopup() {
  if (!deckEndPopup) co_return;
  bool open = deckEndPopup->ActiveSelf();
  deckEndPopup->SetActive(!open);
  if (deckEndBlack) deckEndBlack->SetActive(!open);
  co_return;
}

}  // namespace scoring
