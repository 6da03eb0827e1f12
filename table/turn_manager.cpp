/*
 * Moves the turn from seat to seat and animates the turn indicators with the engine's tweens.
 * PlayerTurnChanger advances only the seat number in the shared state and stops the old seat's
 * ripple. PlayerTurnControl then reads that number and brings the indicators into line with it, so
 * showing a new turn takes both calls, in that order.
 */
#include "table/turn_manager.h"

#include "model/rules.h"

namespace table {

void TurnManager::Awake() {
  plat::RequirePeers(*this, "TurnManager", {{"state", state}});
}

void TurnManager::PlayerTurnChanger() {
  auto& turn = state->turn;
  EndRipple(turn.playerTurn);
  turn.playerTurn = model::Index(model::NextSeat(model::SeatAt(turn.playerTurn), turn.turnPath));
}

void TurnManager::EndRipple(int seat) {
  if (seat < 0 || seat >= static_cast<int>(turnIndicators.size()) || !turnIndicators[seat]) return;
  if (plat::Element* point = turnIndicators[seat]->Find("AnimPoint")) {
    // The ripple's fade is killed first, since a tween still running would write its own alpha
    // over this 0.
    GetEngine().Tweens().Kill(point);
    point->SetImageAlpha(0);
  }
}

void TurnManager::FadeOut(plat::Element* indicator) {
  if (!indicator->ActiveSelf()) return;
  auto& tweens = GetEngine().Tweens();
  tweens.Kill(indicator);
  if (auto* arrow = indicator->Find("Arrow")) tweens.Fade(arrow, 0, 0.2f);
  tweens.Fade(indicator, 0, 0.35f)->OnComplete([indicator] { indicator->SetActive(false); });
}

void TurnManager::PlayerTurnControl() {
  auto& tweens = GetEngine().Tweens();
  int current = state->turn.playerTurn;
  for (int i = 0; i < static_cast<int>(turnIndicators.size()); ++i) {
    plat::Element* indicator = turnIndicators[i];
    if (!indicator) continue;
    if (i == current) {
      // A fade-out still running from an earlier turn would hide the indicator again.
      tweens.Kill(indicator);
      indicator->SetActive(true);
      // Starting from 0 replays the fade-in even when this seat's indicator was already showing.
      indicator->SetImageAlpha(0);
      tweens.Fade(indicator, 1, 0.15f);
      BounceAnim(indicator);
    } else {
      EndRipple(i);
      FadeOut(indicator);
    }
  }
}

void TurnManager::KillTurnIndicators() {
  for (int seat = 0; seat < static_cast<int>(turnIndicators.size()); ++seat) {
    if (!turnIndicators[seat]) continue;
    EndRipple(seat);
    FadeOut(turnIndicators[seat]);
  }
}

void TurnManager::BounceAnim(plat::Element* chosenObject) {
  auto& tweens = GetEngine().Tweens();
  BounceAnimB(chosenObject);
  auto seq = tweens.MakeSequence();
  // Appended steps run one after the other, up to 1.1 and back to 1.0 in 0.4 s, while the effects
  // of BounceAnimB play alongside.
  seq->Append(tweens.Scale(chosenObject, 1.1f, 0.2f));
  seq->Append(tweens.Scale(chosenObject, 1.0f, 0.2f));
}

void TurnManager::BounceAnimB(plat::Element* chosenObject) {
  auto& tweens = GetEngine().Tweens();
  if (auto* point = chosenObject->Find("AnimPoint")) {
    // The last ripple ended transparent and at scale 1.5, so both values are reset before it plays
    // again.
    point->SetImageAlpha(1);
    point->SetLocalScale(1);
    tweens.Fade(point, 0, 0.3f);
    tweens.Scale(point, 1.5f, 0.3f);
  }
  if (auto* arrow = chosenObject->Find("Arrow")) {
    arrow->SetImageAlpha(0);
    tweens.Fade(arrow, 1, 0.25f);
  }
}

}  // namespace table
