#include <algorithm>
#include <string>

#include "bidding/bidding_manager.h"
#include "profile/game_stats_manager.h"
#include "scoring/score_manager.h"
#include "table/game_sequences.h"

// The bidding popup of seat A: its opening and closing, the bid buttons, the hint, the nil
// warning and the confirm button. The bidding's sequence and the seats' indicators are in
// bidding_manager.cpp.
namespace bidding {

namespace {
constexpr plat::Color kDisabledLabel = plat::Color::Rgb255(20, 36, 53);
constexpr plat::Color kDisabledTint{1, 1, 1, 120.0f / 255.0f};

constexpr const char* kGraySmall = "Images/Bidding/GraySmallButton";
constexpr const char* kGreenSmall = "Images/Bidding/GreenSmallButton";
constexpr const char* kGreenBig = "Images/Bidding/GreenBigButton";
}  // namespace

plat::Task BiddingManager::BiddingPopup() {
  if (!biddingPopup) co_return;
  auto& tweens = GetEngine().Tweens();
  if (!biddingPopup->ActiveSelf()) {
    GetEngine().PreparePicturesOf(*biddingPopup);
    co_await plat::Wait{0.4};
    biddingPopup->SetActive(true);
    tweens.Kill(biddingPopup);
    biddingPopup->SetLocalScale(0.0f);
    BiddingPopupContent();
    popupTween_ = tweens.MakeSequence();
    popupTween_->Append(tweens.Scale(biddingPopup, 1.2f, 0.2f));
    popupTween_->Append(tweens.Scale(biddingPopup, 0.9f, 0.2f));
    popupTween_->Append(tweens.Scale(biddingPopup, 1.0f, 0.2f));
  } else {
    tweens.Kill(biddingPopup);
    popupTween_ = tweens.MakeSequence();
    popupTween_->Append(tweens.Scale(biddingPopup, 1.2f, 0.2f));
    popupTween_->Append(tweens.Scale(biddingPopup, 0.0f, 0.2f));
    co_await plat::Wait{0.4};
    biddingPopup->SetActive(false);
  }
}

void BiddingManager::BiddingPopupContent() {
  int* selection = peers.scores ? peers.scores->BidOf(0) : nullptr;
  if (selection) *selection = 1;
  SetButtonStates();
  table::StartGameSequence(GetEngine(), TopIconAnimation());
  HintButtonDemons();
  if (biddingButton) biddingButton->SetInteractable(true);
  // The hint's estimate wrote seat A's bid field; the popup opens with bid 1 selected.
  if (selection) *selection = 1;
}

plat::Task BiddingManager::TopIconAnimation() {
  if (!biddingTopIcon) co_return;
  auto& tweens = GetEngine().Tweens();
  tweens.Kill(biddingTopIcon);
  biddingTopIcon->SetLocalScale(0.0f);
  co_await plat::Wait{0.3};
  auto seq = tweens.MakeSequence();
  seq->Append(tweens.Scale(biddingTopIcon, 2.0f, 0.2f));
  auto settle = tweens.Scale(biddingTopIcon, 1.0f, 0.3f);
  settle->SetEase(plat::Ease::OutBounce);
  seq->Append(settle);
}

void BiddingManager::HintButtonDemons() {
  playerHint_ = BiddingPredictionAlgorithm(0);
  if (hintButton && !hintButton->ActiveSelf()) hintButton->SetActive(true);
}

void BiddingManager::SetButtonStates() {
  buttonProtector = true;
  const bool firstRedraw = buttonHitCount == 0;
  const int selected = CalculatePlayerBid(0);
  const bool solo = SoloGame();
  const int partnerBid = CalculatePlayerBid(2);

  for (plat::Element* button : biddingButtons) {
    auto* info = button ? button->GetComponent<BiddingButton>() : nullptr;
    if (!info) continue;
    const int no = info->buttonNo;
    plat::Element* label = button->Find("Txt");
    if (label) label->SetText(no == 0 ? "Nil" : std::to_string(no));

    if (!solo && no >= 14 - partnerBid) {
      button->SetSprite(kGraySmall);
      button->SetImageColor(kDisabledTint);
      if (label) label->SetTextColor(kDisabledLabel);
      button->SetInteractable(false);
      continue;
    }
    button->SetImageColor(plat::kWhite);
    if (label) label->SetTextColor(plat::kWhite);
    button->SetInteractable(true);
    if (no != selected) {
      button->SetSprite(kGraySmall);
      continue;
    }
    if (solo) {
      button->SetSprite(no == 0 || no == 13 ? kGreenBig : kGreenSmall);
      if (!firstRedraw) Pulse(button, 1.2f, 0.15f);
    } else {
      button->SetSprite(kGreenSmall);
      if (!firstRedraw) Pulse(button, 1.1f, 0.15f);
    }
  }

  if (biddingPopup) {
    if (plat::Element* title = biddingPopup->Find("TitleTxt"))
      title->SetText("How Many Tricks Will You Take?");
  }
  if (biddingAction) {
    if (plat::Element* label = biddingAction->Find("Txt"))
      label->SetText("Bid " + std::to_string(selected));
    Pulse(biddingAction, 1.2f, 0.1f);
  }

  // A protector still waiting from an earlier redraw would clear the flag too early; the
  // newest redraw's wait is the one that counts.
  if (protectorSequence_ != 0) GetEngine().Sequences().Cancel(protectorSequence_);
  protectorSequence_ = StartSequence(ButtonProtectorSequence());
  ++buttonHitCount;
  UpdateNilWarning(selected == 0, false);
}

plat::Task BiddingManager::ButtonProtectorSequence() {
  co_await plat::Wait{0.3};
  buttonProtector = false;
  protectorSequence_ = 0;
}

bool BiddingManager::SelectionOpen() const {
  // Once the bid is confirmed the popup still shows while it shrinks away; a touch then must not
  // change the bid field that the declaration and the scoreboard are about to read.
  return !biddingButton || biddingButton->Interactable();
}

void BiddingManager::PickBiddingButton(plat::Element* button) {
  if (buttonProtector || !SelectionOpen()) return;
  auto* info = button ? button->GetComponent<BiddingButton>() : nullptr;
  if (!info || !peers.scores) return;
  *peers.scores->BidOf(0) = info->buttonNo;
  SetButtonStates();
  // Picking Nil again restarts the warning's growth, as the first pick does.
  if (info->buttonNo == 0) UpdateNilWarning(true, true);
}

void BiddingManager::UpdateNilWarning(bool nilSelected, bool restart) {
  if (!biddingWarning) return;
  if (!nilSelected) {
    if (biddingWarning->ActiveSelf()) biddingWarning->SetActive(false);
    return;
  }
  if (biddingWarning->ActiveSelf() && !restart) return;
  biddingWarning->SetActive(true);
  auto& tweens = GetEngine().Tweens();
  tweens.Kill(biddingWarning);
  biddingWarning->SetLocalScale(0.0f);
  auto grow = tweens.Scale(biddingWarning, 1.0f, 0.2f);
  grow->SetEase(plat::Ease::OutBack);
  biddingWarning->SetText("Nil Reward / Penalty : " + std::to_string(NilValue()) + " Points");
}

int BiddingManager::HighestAllowedBid() const {
  if (SoloGame()) return 13;
  return std::clamp(13 - CalculatePlayerBid(2), 0, 13);
}

void BiddingManager::HintButtonAction() {
  if (!peers.scores || !SelectionOpen()) return;
  // The estimate knows nothing of the partner's bid; the hint never selects a disabled button.
  *peers.scores->BidOf(0) = std::min(playerHint_, HighestAllowedBid());
  SetButtonStates();
}

void BiddingManager::BiddingFinalButton() {
  if (biddingButton) biddingButton->SetInteractable(false);
  plat::Engine& engine = GetEngine();
  table::StartGameSequence(engine, BiddingPopup());
  table::StartGameSequence(engine, BiddingDeclerationAction(0, CalculatePlayerBid(0)));
  if (peers.stats) peers.stats->BidCountCalculation();
}

bool BiddingManager::AwaitingPlayerBid() const {
  return biddingPopup && biddingPopup->ActiveInHierarchy() && biddingButton &&
         biddingButton->Interactable() && (!popupTween_ || !popupTween_->IsActive());
}

plat::Element* BiddingManager::BidButton(int bid) const {
  for (plat::Element* button : biddingButtons) {
    auto* info = button ? button->GetComponent<BiddingButton>() : nullptr;
    if (info && info->buttonNo == bid) return button;
  }
  return nullptr;
}

}  // namespace bidding
