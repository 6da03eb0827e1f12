#pragma once

#include "platform/engine.h"

namespace scoring {

// The end of a round: scoring and the end-of-round popup.
class TurnEndManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  ~TurnEndManager() override;
  void Awake() override;

  // The end-of-round popup and its backdrop.
  plat::Element* deckEndPopup = nullptr;
  plat::Element* deckEndBlack = nullptr;

  // Opens the end-of-round popup when it is hidden, closes it when it is shown.
  plat::Task DeckEndPopup();
};

}  // namespace scoring
