#include "bidding/bidding_manager.h"

#include <algorithm>
#include <string>

#include "bidding/bid_estimate.h"
#include "bidding/nil_manager.h"
#include "model/game_settings.h"
#include "platform/instance.h"
#include "presentation/sound_manager.h"
#include "profile/game_stats_manager.h"
#include "scoring/score_manager.h"
#include "scoring/scoreboard_manager.h"
#include "scoring/scoring_rules.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/game_sequences.h"
#include "table/table_events.h"
#include "table/turn_manager.h"

namespace bidding {

namespace {
constexpr plat::Color kMadeGreen = plat::Color::Rgb255(44, 255, 104);
constexpr plat::Color kNilTakenRed = plat::Color::Rgb255(255, 91, 91);
constexpr plat::Color kDisabledLabel = plat::Color::Rgb255(20, 36, 53);
constexpr plat::Color kDisabledTint{1, 1, 1, 120.0f / 255.0f};

constexpr const char* kGraySmall = "Images/Bidding/GraySmallButton";
constexpr const char* kGreenSmall = "Images/Bidding/GreenSmallButton";
constexpr const char* kGreenBig = "Images/Bidding/GreenBigButton";
}  // namespace

BiddingManager::BiddingManager(plat::Scene& scene) : plat::Behaviour(scene) {}

BiddingManager::~BiddingManager() {
  plat::ClearInstance(GetEngine(), this);
}

void BiddingManager::Awake() {
  plat::SetInstance(GetEngine(), this);
  // The lists are taken here as well as at the start, so that a manager that clears the
  // indicators during its own start finds them whatever order the managers start in.
  BuildLists();
}

void BiddingManager::Start() {
  scoreManager_ = plat::FindInstance<scoring::ScoreManager>(GetEngine());
  BuildLists();
  // The pictures of a selected bid, decoded by a window before they show.
  GetEngine().PreparePictures({kGreenSmall, kGreenBig});
}

void BiddingManager::BuildLists() {
  for (int seat = 0; seat < 4; ++seat) {
    plat::Element* bubble = biddingContainerList[seat];
    if (bubble && sceneBubbleSprites_[seat].empty()) sceneBubbleSprites_[seat] = bubble->Sprite();
  }
}

bool BiddingManager::GameIsNew() const {
  return table::Trick(GetEngine()).gameState == model::GameState::New;
}

bool BiddingManager::SoloGame() const {
  return model::Settings(GetEngine()).gameMode == model::GameMode::Solo;
}

int BiddingManager::NilValue() const {
  return model::NilValue(model::Settings(GetEngine()).chosenScore);
}

void BiddingManager::Pulse(plat::Element* e, float scale, float seconds) {
  if (!e) return;
  auto& tweens = GetEngine().Tweens();
  // A pulse that is still running is replaced; the new one ends at rest scale all the same.
  tweens.Kill(e);
  auto seq = tweens.MakeSequence();
  seq->Append(tweens.Scale(e, scale, seconds));
  seq->Append(tweens.Scale(e, 1.0f, seconds));
}

plat::Task BiddingManager::BiddingStart() {
  if (GameIsNew()) co_return;
  ++biddingCount;
  const int seat = table::Turn(GetEngine()).playerTurn;
  if (seat == 0) {
    table::StartGameSequence(GetEngine(), BiddingPopup());
    co_return;
  }
  co_await plat::Wait{0.5};
  if (GameIsNew()) co_return;
  const int bid = BiddingPredictionAlgorithm(seat);
  table::StartGameSequence(GetEngine(), BiddingDeclerationAction(seat, bid));
}

plat::Task BiddingManager::BiddingDeclerationAction(int chosenPlayer, int chosenBid) {
  co_await plat::Wait{0.3};
  plat::Engine& engine = GetEngine();
  if (auto* board = plat::FindInstance<scoring::ScoreboardManager>(engine))
    board->ImplementBidding(chosenPlayer);

  const bool seatInRange = chosenPlayer >= 0 && chosenPlayer <= 3;
  if (plat::Element* bubble = seatInRange ? biddingContainerList[chosenPlayer] : nullptr) {
    bubble->SetActive(true);
    if (plat::Element* txt = bubble->Find("Txt")) txt->SetText(std::to_string(chosenBid));
    auto& tweens = engine.Tweens();
    tweens.Kill(bubble);
    bubble->SetLocalScale(0.0f);
    SetBubbleColor(bubble, chosenPlayer);
    auto pop = tweens.MakeSequence();
    auto grow = tweens.Scale(bubble, 1.5f, 0.25f);
    grow->SetEase(plat::Ease::InBounce);
    auto settle = tweens.Scale(bubble, 1.0f, 0.25f);
    settle->SetEase(plat::Ease::OutBounce);
    pop->Append(grow);
    pop->Append(settle);
  }
  if (auto* sound = plat::FindInstance<presentation::SoundManager>(engine)) sound->PopSound();
  if (plat::Element* indicator = seatInRange ? pointIndicatorList[chosenPlayer] : nullptr)
    indicator->SetText("0/" + std::to_string(chosenBid));
  if (auto& onBid = table::Events(engine).onBid) onBid(chosenPlayer, chosenBid);

  auto* turns = plat::FindInstance<table::TurnManager>(engine);
  if (biddingCount <= 3) {
    co_await plat::Wait{0.2};
    if (turns) {
      turns->PlayerTurnChanger();
      turns->PlayerTurnControl();
    }
    co_await plat::Wait{0.1};
    table::StartGameSequence(engine, BiddingStart());
  } else {
    if (turns) {
      turns->PlayerTurnChanger();
      turns->KillTurnIndicators();
    }
    co_await plat::Wait{0.8};
    DisableAllIndicators();
    if (auto* deck = plat::FindInstance<table::DeckManager>(engine))
      table::StartGameSequence(engine, deck->FirstTurnStart());
  }
  if (chosenBid == 0) {
    if (auto* nil = plat::FindInstance<NilManager>(engine)) nil->ActivatePlayerNil(chosenPlayer);
  }
}

plat::Task BiddingManager::BiddingPopup() {
  if (!biddingPopup) co_return;
  auto& tweens = GetEngine().Tweens();
  if (!biddingPopup->ActiveSelf()) {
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
  int* selection = scoreManager_ ? scoreManager_->BidOf(0) : nullptr;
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
  if (!info || !scoreManager_) return;
  *scoreManager_->BidOf(0) = info->buttonNo;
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
  if (!scoreManager_ || !SelectionOpen()) return;
  // The estimate knows nothing of the partner's bid; the hint never selects a disabled button.
  *scoreManager_->BidOf(0) = std::min(playerHint_, HighestAllowedBid());
  SetButtonStates();
}

void BiddingManager::BiddingFinalButton() {
  if (biddingButton) biddingButton->SetInteractable(false);
  plat::Engine& engine = GetEngine();
  table::StartGameSequence(engine, BiddingPopup());
  table::StartGameSequence(engine, BiddingDeclerationAction(0, CalculatePlayerBid(0)));
  if (auto* stats = plat::FindInstance<profile::GameStatsManager>(engine))
    stats->BidCountCalculation();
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

void BiddingManager::SetBubbleColor(plat::Element* bubble, int chosenPlayer) {
  if (!bubble) return;
  if (!SoloGame()) {
    // The scene's own sprite, which a solo game played earlier in this scene may have replaced.
    if (chosenPlayer >= 0 && chosenPlayer <= 3 && !sceneBubbleSprites_[chosenPlayer].empty())
      bubble->SetSprite(sceneBubbleSprites_[chosenPlayer]);
    return;
  }
  static constexpr const char* kSeatSprites[] = {
      "Images/Bidding/BidBlue", "Images/Bidding/BidRedRight", "Images/Bidding/BidPurple",
      "Images/Bidding/BidGold"};
  if (chosenPlayer >= 0 && chosenPlayer <= 3) bubble->SetSprite(kSeatSprites[chosenPlayer]);
}

void BiddingManager::DisableAllIndicatorsInstantly() {
  biddingCount = 0;
  auto& tweens = GetEngine().Tweens();
  if (biddingPopup) {
    tweens.Kill(biddingPopup);
    biddingPopup->SetActive(false);
  }
  for (plat::Element* bubble : biddingContainerList) {
    if (!bubble) continue;
    tweens.Kill(bubble);
    bubble->SetActive(false);
  }
}

void BiddingManager::DisableSuccessIndicators() {
  for (plat::Element* mark : successIndicatorList)
    if (mark) mark->SetActive(false);
}

void BiddingManager::DisableAllIndicators() {
  plat::Engine& engine = GetEngine();
  if (auto* sound = plat::FindInstance<presentation::SoundManager>(engine))
    table::StartGameSequence(engine, sound->EndOfBiddingPop());
  auto& tweens = engine.Tweens();
  auto seq = tweens.MakeSequence();
  for (plat::Element* bubble : biddingContainerList) {
    if (!bubble) continue;
    seq->Append(tweens.Scale(bubble, 1.3f, 0.1f));
    auto shrink = tweens.Scale(bubble, 0.0f, 0.05f);
    shrink->OnComplete([bubble] { bubble->SetActive(false); });
    seq->Append(shrink);
  }
}

int BiddingManager::BiddingPredictionAlgorithm(int chosenPlayer) {
  if (chosenPlayer < 0 || chosenPlayer > 3) return 1;
  BidEstimateInput input;
  input.seat = chosenPlayer;
  input.hand = model::CardsOfCodes(table::HandCodes(GetEngine(), chosenPlayer));
  const int bid = ::bidding::BiddingPredictionAlgorithm(input, GetEngine().Rng());
  if (scoreManager_) *scoreManager_->BidOf(chosenPlayer) = bid;
  return bid;
}

int BiddingManager::CalculatePlayerBid(int chosenPlayer) const {
  const int* bid = scoreManager_ ? scoreManager_->BidOf(chosenPlayer) : nullptr;
  return bid ? *bid : 0;
}

int BiddingManager::CalculatePlayerPoint(int chosenPlayer) {
  int* point = scoreManager_ ? scoreManager_->PointOf(chosenPlayer) : nullptr;
  if (!point) return 0;
  return ++*point;
}

void BiddingManager::ScoreAdjustment(int chosenPlayer) {
  if (chosenPlayer < 0 || chosenPlayer > 3) return;
  const int bid = CalculatePlayerBid(chosenPlayer);
  const int tricks = CalculatePlayerPoint(chosenPlayer);
  plat::Element* indicator = pointIndicatorList[chosenPlayer];
  plat::Element* success = successIndicatorList[chosenPlayer];
  if (tricks >= bid && bid != 0) {
    if (indicator) indicator->SetTextColor(kMadeGreen);
    if (success && !success->ActiveSelf()) success->SetActive(true);
  } else {
    if (success && success->ActiveSelf()) success->SetActive(false);
    if (indicator) indicator->SetTextColor(bid != 0 ? plat::kWhite : kNilTakenRed);
  }
  if (indicator) {
    Pulse(indicator, 1.2f, 0.15f);
    indicator->SetText(std::to_string(tricks) + "/" + std::to_string(bid));
  }
  if (auto* board = plat::FindInstance<scoring::ScoreboardManager>(GetEngine())) {
    if (SoloGame())
      board->IncreaseSoloScore(chosenPlayer);
    else
      board->IncreaseTeamScore(chosenPlayer);
  }
}

}  // namespace bidding
