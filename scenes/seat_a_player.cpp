/*
 * Plays seat A by pressing the same elements a person would. Each Act refreshes the managers after
 * a scene load, then tries the layout choice, the bid and a card in that order, and stops at the
 * first that acts. A step that has nothing to do returns false, so calling Act after every frame
 * is harmless to the order of play.
 */
#include "scenes/seat_a_player.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bidding/bidding_manager.h"
#include "presentation/general_game_settings.h"
#include "scoring/score_manager.h"
#include "table/bot_manager.h"
#include "table/card_touch.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/table_events.h"
#include "table/turn_manager.h"

namespace scenes {

using table::BotManager;
using table::CardTouch;
using table::FindCurrentTable;

namespace {

// Accepts null, so callers can pass the result of a lookup without a check of their own.
bool Pressable(plat::Element* e) {
  return e && e->ActiveInHierarchy() && e->Interactable();
}

}  // namespace

bool SeatAPlayer::Act() {
  FindManagers();
  return AnswerLayoutPopup() || Bid() || Play();
}

// Does the lookups once per scene load, comparing the engine's load count with the one seen last,
// since managers of an earlier scene must not be used after a load.
void SeatAPlayer::FindManagers() {
  if (managersOfLoad_ == engine_.SceneLoads()) return;
  managersOfLoad_ = engine_.SceneLoads();
  plat::Scene* scene = engine_.CurrentScene();
  settings_ = scene ? scene->FindManager<presentation::GeneralGameSettings>() : nullptr;
  bidding_ = scene ? scene->FindManager<bidding::BiddingManager>() : nullptr;
  table_ = FindCurrentTable(engine_);
}

// Presses one button per call, so the sorting and the alignment choice take separate calls.
bool SeatAPlayer::AnswerLayoutPopup() {
  auto* settings = settings_;
  if (!settings) return false;
  if (Pressable(settings->sortingLow)) return settings->sortingLow->Click();
  if (Pressable(settings->alignmentTwo)) return settings->alignmentTwo->Click();
  return false;
}

bool SeatAPlayer::Bid() {
  if (!popup_) {
    auto* root = engine_.CurrentScene() ? engine_.CurrentScene()->Root() : nullptr;
    popup_ = root ? root->Find("BiddingPopup") : nullptr;
    if (!popup_) return false;
    confirm_ = popup_->Find("ConfirmButton");
  }
  auto* bidding = bidding_;
  if (!bidding || !popup_->ActiveInHierarchy() || !Pressable(confirm_)) return false;
  // The hint when the team limit allows it, else the highest bid the popup allows. A touch that
  // the button protector ignores is tried again on a later frame; the hint is pressed only when
  // its bid is allowed, since every press restarts the protector.
  int target = bidding->PlayerHint();
  if (!Pressable(bidding->BidButton(target))) {
    target = -1;
    for (int b = 13; b >= 0 && target < 0; --b)
      if (Pressable(bidding->BidButton(b))) target = b;
  }
  if (target < 0) return false;
  // A reference, so the check after the click sees whether the press changed the bid. If it did,
  // the bid is confirmed in this same call; if not, a later call tries again.
  int& bid = scoring::ScoreManager::Fields(engine_).playerBid[0];
  if (bid != target) {
    if (target == bidding->PlayerHint()) {
      plat::Element* hint = popup_->Find("HintButton");
      if (Pressable(hint)) hint->Click();
    } else {
      bidding->BidButton(target)->Click();
    }
    if (bid != target) return true;
  }
  confirm_->Click();
  return true;
}

bool SeatAPlayer::Play() {
  if (!table_ || table_->turn.playerTurn != 0) return false;
  auto& hand = table_->hands.cards[0];
  bool any = false;
  for (auto* e : hand)
    if (auto* c = e->GetComponent<CardTouch>(); c && c->touchable) any = true;
  // Leaves before ChooseCard while no card takes touches, so waiting frames do not count as
  // decisions.
  if (!any) return false;
  std::string code =
      BotManager::ChooseCard(engine_, *table_, scoring::ScoreManager::Fields(engine_), 0);
  decisions_ += 1;
  for (auto* e : hand)
    if (e->Name() == code) return e->Touch();
  return false;
}

// Without skip the result is true after one frame; only a skipping call can report that nothing
// more will happen.
bool StepTable(plat::Engine& engine, bool skip) {
  if (skip) return engine.AdvanceToNextWake();
  engine.Frame();
  return true;
}

}  // namespace scenes
