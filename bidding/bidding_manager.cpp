/*
 * Drives the bidding round as a chain of game sequences and then keeps the trick counts.
 * BiddingStart takes the seat from the table state and gets a bid, BiddingDeclerationAction shows
 * it, passes the turn and starts BiddingStart again until four seats have bid, and the deck
 * manager then opens the first trick. Bids and tricks live in the score manager's fields, which
 * the popup, the estimate and ScoreAdjustment share. DisableAllIndicatorsInstantly has to run
 * between rounds, because it sets the count of bidders back to zero.
 */
#include "bidding/bidding_manager.h"

#include <algorithm>
#include <string>

#include "bidding/bid_estimate.h"
#include "bidding/nil_manager.h"
#include "model/game_settings.h"
#include "presentation/sound_manager.h"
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
}  // namespace

BiddingManager::BiddingManager(plat::Scene& scene) : plat::Behaviour(scene) {}

void BiddingManager::Awake() {
  plat::RequirePeers(*this, "BiddingManager", {{"state", state}});
  // The lists are taken here as well as at the start, so that a manager that clears the
  // indicators during its own start finds them whatever order the managers start in.
  BuildLists();
}

void BiddingManager::Start() {
  BuildLists();
  // The pictures of a selected bid (see SetButtonStates), decoded by a window before they show.
  GetEngine().PreparePictures({"Images/Bidding/GreenSmallButton", "Images/Bidding/GreenBigButton"});
}

void BiddingManager::BuildLists() {
  for (int seat = 0; seat < 4; ++seat) {
    plat::Element* bubble = biddingContainerList[seat];
    // Only an empty entry is filled, so the second call cannot record a solo sprite over the
    // scene's own.
    if (bubble && sceneBubbleSprites_[seat].empty()) sceneBubbleSprites_[seat] = bubble->Sprite();
  }
}

bool BiddingManager::GameIsNew() const {
  return state->trick.gameState == model::GameState::New;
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
  // Leaving before the count goes up ends the chain when a new game is being set up.
  if (GameIsNew()) co_return;
  ++biddingCount;
  const int seat = state->turn.playerTurn;
  // For seat A the chain pauses here: the popup's confirm button starts the declaration that
  // carries it on.
  if (seat == 0) {
    table::StartGameSequence(GetEngine(), BiddingPopup());
    co_return;
  }
  co_await plat::Wait{0.5};
  // A new game may have begun during the wait; estimating now would draw from the random generator
  // and write a bid into it.
  if (GameIsNew()) co_return;
  const int bid = BiddingPredictionAlgorithm(seat);
  table::StartGameSequence(GetEngine(), BiddingDeclerationAction(seat, bid));
}

plat::Task BiddingManager::BiddingDeclerationAction(int chosenPlayer, int chosenBid) {
  co_await plat::Wait{0.3};
  plat::Engine& engine = GetEngine();
  if (peers.scoreboard) peers.scoreboard->ImplementBidding(chosenPlayer);

  const bool seatInRange = chosenPlayer >= 0 && chosenPlayer <= 3;
  if (plat::Element* bubble = seatInRange ? biddingContainerList[chosenPlayer] : nullptr) {
    bubble->SetActive(true);
    if (plat::Element* txt = bubble->Find("Txt")) txt->SetText(std::to_string(chosenBid));
    auto& tweens = engine.Tweens();
    // A tween left from an earlier show would keep changing the scale that is set to 0 below.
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
  if (peers.sound) peers.sound->PopSound();
  if (plat::Element* indicator = seatInRange ? pointIndicatorList[chosenPlayer] : nullptr)
    indicator->SetText("0/" + std::to_string(chosenBid));
  if (auto& onBid = table::Events(engine).onBid) onBid(chosenPlayer, chosenBid);

  table::TurnManager* turns = peers.turn;
  // The count already includes this seat, so 1 to 3 means another seat has still to bid and 4
  // means this was the last. The turn must move on before BiddingStart runs, since that reads the
  // seat from the state.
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
    // The last bubble's pop takes 0.25 + 0.25 = 0.5 seconds, so it has come to rest before the
    // bubbles shrink.
    co_await plat::Wait{0.8};
    DisableAllIndicators();
    if (peers.deck) table::StartGameSequence(engine, peers.deck->FirstTurnStart());
  }
  // Reached after the waits of either branch, so a nil is passed on 0.3 seconds after its bubble
  // appears, or 0.8 for the last seat.
  if (chosenBid == 0) {
    if (peers.nils) peers.nils->ActivatePlayerNil(chosenPlayer);
  }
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

// Killing a shrink may drop its completion step, so each bubble is hidden here directly. Without
// the reset of the count, the next round's first bid would be taken for the last.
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
  if (peers.sound) table::StartGameSequence(engine, peers.sound->EndOfBiddingPop());
  auto& tweens = engine.Tweens();
  // One shared sequence makes the bubbles go in seat order, 0.15 seconds each, or 0.6 for all
  // four. The caller does not wait for it.
  auto seq = tweens.MakeSequence();
  for (plat::Element* bubble : biddingContainerList) {
    if (!bubble) continue;
    seq->Append(tweens.Scale(bubble, 1.3f, 0.1f));
    auto shrink = tweens.Scale(bubble, 0.0f, 0.05f);
    // The pointer is captured by value because the loop has ended by the time this runs.
    shrink->OnComplete([bubble] { bubble->SetActive(false); });
    seq->Append(shrink);
  }
}

// Has a side effect on the seat's bid field: for seat A the hint overwrites the selected bid,
// which the popup then sets back to 1. A seat outside 0..3 gets 1 with no draw and no write.
int BiddingManager::BiddingPredictionAlgorithm(int chosenPlayer) {
  if (chosenPlayer < 0 || chosenPlayer > 3) return 1;
  BidEstimateInput input;
  input.seat = chosenPlayer;
  input.hand = model::CardsOfCodes(table::HandCodes(state->hands, chosenPlayer));
  // The leading qualifier is needed because this method's own name hides the free function.
  const int bid = ::bidding::BiddingPredictionAlgorithm(input, GetEngine().Rng());
  if (peers.scores) *peers.scores->BidOf(chosenPlayer) = bid;
  return bid;
}

int BiddingManager::CalculatePlayerBid(int chosenPlayer) const {
  const int* bid = peers.scores ? peers.scores->BidOf(chosenPlayer) : nullptr;
  return bid ? *bid : 0;
}

int BiddingManager::CalculatePlayerPoint(int chosenPlayer) {
  int* point = peers.scores ? peers.scores->PointOf(chosenPlayer) : nullptr;
  if (!point) return 0;
  // Every call adds a trick, so call it once per trick won; CalculatePlayerBid is the one that
  // only reads.
  return ++*point;
}

void BiddingManager::ScoreAdjustment(int chosenPlayer) {
  if (chosenPlayer < 0 || chosenPlayer > 3) return;
  const int bid = CalculatePlayerBid(chosenPlayer);
  const int tricks = CalculatePlayerPoint(chosenPlayer);
  plat::Element* indicator = pointIndicatorList[chosenPlayer];
  plat::Element* success = successIndicatorList[chosenPlayer];
  // With a bid of 3, the second trick shows a white 2/3 and the third a green 3/3 with the success
  // mark. A bid of 0 is kept out, or its first trick would count as success; it shows a red 1/0
  // instead.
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
  if (auto* board = peers.scoreboard) {
    if (SoloGame())
      board->IncreaseSoloScore(chosenPlayer);
    else
      board->IncreaseTeamScore(chosenPlayer);
  }
}

}  // namespace bidding
