/*
 * Plays seat A by pressing the table's own elements, one step per call. Act tries the layout
 * popup, the bid and a card in that order and stops at the first that acts; false means nothing
 * was done. StepTable moves the engine on between calls.
 */
#include "table/seat_a_player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bots/bot_manager.h"
#include "platform/instance.h"
#include "presentation/general_game_settings.h"
#include "table/card.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/peers.h"
#include "table/table_events.h"
#include "table/turn_manager.h"

namespace table {
namespace {

bool Pressable(plat::Element* e) {
  return e && e->ActiveInHierarchy() && e->Interactable();
}

}  // namespace

bool SeatAPlayer::Act() {
  return AnswerLayoutPopup() || Bid() || Play();
}

bool SeatAPlayer::AnswerLayoutPopup() {
  auto* settings = plat::FindInstance<presentation::GeneralGameSettings>(engine_);
  if (!settings) return false;
  if (Pressable(settings->sortingLow)) return settings->sortingLow->Click();
  if (Pressable(settings->alignmentTwo)) return settings->alignmentTwo->Click();
  return false;
}

bool SeatAPlayer::Bid() {
  // The popup and its confirm button are kept once found; until then each call searches again.
  if (!popup_) {
    auto* root = engine_.CurrentScene() ? engine_.CurrentScene()->Root() : nullptr;
    popup_ = root ? root->Find("BiddingPopup") : nullptr;
    if (!popup_) return false;
    confirm_ = popup_->Find("ConfirmButton");
  }
  plat::Element* confirm = confirm_;
  if (!popup_->ActiveInHierarchy() || !Pressable(confirm)) return false;
  plat::Element* hint = popup_->Find("HintButton");
  if (Pressable(hint)) hint->Click();
  // Read after the hint click, so a bid set by the hint counts. If that bid's button cannot be
  // pressed, the highest one that can is pressed instead.
  int bid = peers::Bids(engine_)[0];
  plat::Element* chosen = popup_->Find("BidButton" + std::to_string(bid));
  if (!Pressable(chosen)) {
    for (int b = 13; b >= 0; --b) {
      plat::Element* button = popup_->Find("BidButton" + std::to_string(b));
      if (Pressable(button)) {
        button->Click();
        // A touch ignored by the button protector is tried again on a later frame.
        if (peers::Bids(engine_)[0] != b) return true;
        break;
      }
    }
  }
  confirm->Click();
  return true;
}

bool SeatAPlayer::Play() {
  if (Turn(engine_).playerTurn != 0) return false;
  auto& hand = Hands(engine_).playerACards;
  bool any = false;
  for (auto* e : hand)
    if (auto* c = e->GetComponent<Card>(); c && c->touchable) any = true;
  // Without a touchable card no choice is made or counted.
  if (!any) return false;
  std::string code = bots::BotManager::ChooseCard(engine_, 0);
  decisions_ += 1;
  for (auto* e : hand)
    if (e->Name() == code) return e->Touch();
  return false;
}

bool StepTable(plat::Engine& engine, bool skip) {
  // Only a skip can return false, which PlayRound answers with one more Act before it reports
  // waiting for input.
  if (skip) return engine.AdvanceToNextWake();
  engine.Frame();
  return true;
}

}  // namespace table
