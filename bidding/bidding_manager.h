#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/peer.h"
#include "table/table_state.h"

namespace presentation {
class SoundManager;
}
namespace profile {
class GameStatsManager;
}
namespace scoring {
class ScoreManager;
class ScoreboardManager;
}  // namespace scoring
namespace table {
class DeckManager;
class TurnManager;
}  // namespace table

namespace bidding {

class NilManager;

// The bid a bid button of the popup stands for: 0 (shown as "Nil") to 13.
class BiddingButton : public plat::ComponentOf<BiddingButton> {
 public:
  int buttonNo = 0;
};

// Runs the bidding of a round: each seat bids once in turn order, the bots by their estimate and
// seat A through the bidding popup; shows every bid in a bubble and an indicator at the seat; and
// counts each seat's tricks against its bid while the round is played.
class BiddingManager : public plat::Behaviour {
 public:
  explicit BiddingManager(plat::Scene& scene);
  void Awake() override;
  void Start() override;

  // The table's state of the game under way: whose turn it is, the hands the bots bid on and
  // whether a new game is being set up; required, set by the scene builder.
  plat::Required<table::TableState> state;
  // The managers the bidding calls, set by the scene builder (see platform/peer.h). All are
  // optional: the bidding side of the table works without the rest of it.
  struct Peers {
    // The bid and trick fields; without them every bid reads 0 and no trick is counted.
    scoring::ScoreManager* scores = nullptr;
    scoring::ScoreboardManager* scoreboard = nullptr;
    NilManager* nils = nullptr;
    // The turn indicators and the conductor, which starts the first trick after the last bid.
    table::TurnManager* turn = nullptr;
    table::DeckManager* deck = nullptr;
    presentation::SoundManager* sound = nullptr;
    profile::GameStatsManager* stats = nullptr;
  };
  Peers peers;

  // Scene elements.
  std::vector<plat::Element*> biddingButtons;
  plat::Element* biddingPopup = nullptr;
  plat::Element* biddingAction = nullptr;
  plat::Element* biddingButton = nullptr;
  plat::Element* biddingTopIcon = nullptr;
  plat::Element* biddingWarning = nullptr;
  plat::Element* hintButton = nullptr;
  // The bid bubbles, point indicators and success marks by seat, set by the scene builder:
  // biddingContainerList[seat] for biddingContainerA .. biddingContainerD,
  // pointIndicatorList[seat] for pointIndicatorA .. pointIndicatorD,
  // successIndicatorList[seat] for greenBidA .. greenBidD.
  std::array<plat::Element*, 4> biddingContainerList{};
  std::array<plat::Element*, 4> pointIndicatorList{};
  std::array<plat::Element*, 4> successIndicatorList{};

  // True while touches on the bid buttons are ignored.
  bool buttonProtector = false;
  // How many times the button states were redrawn since the scene started.
  int buttonHitCount = 0;
  // How many seats have begun bidding this round (0..4).
  int biddingCount = 0;

  // Begins the bid of the seat whose turn it is.
  plat::Task BiddingStart();
  // Opens the popup when it is hidden, closes it when it is shown.
  plat::Task BiddingPopup();
  // Declares one seat's bid, shows it and hands the turn on.
  plat::Task BiddingDeclerationAction(int chosenPlayer, int chosenBid);

  // Touch handler of a bid button: selects the button's bid.
  void PickBiddingButton(plat::Element* button);
  // Touch handler of the hint button: selects the hinted bid.
  void HintButtonAction();
  // Touch handler of the confirm button: confirms the selected bid.
  void BiddingFinalButton();
  // Redraws every bid button, the title and the confirm button for the current selection.
  void SetButtonStates();
  // Resets the count of bidders and hides the popup and the bubbles at once.
  void DisableAllIndicatorsInstantly();
  // Hides the four success marks.
  void DisableSuccessIndicators();
  // Pops the four bubbles away one after the other.
  void DisableAllIndicators();
  // Gives a bubble the sprite of its seat in a solo game.
  void SetBubbleColor(plat::Element* bubble, int chosenPlayer);

  // The bid estimate of a seat's hand, written into the seat's bid field and returned.
  int BiddingPredictionAlgorithm(int chosenPlayer);
  // The seat's bid field (0 outside 0..3).
  int CalculatePlayerBid(int chosenPlayer) const;
  // Adds a trick to the seat's counter and returns the new count (0 outside 0..3).
  int CalculatePlayerPoint(int chosenPlayer);
  // Counts a won trick for a seat and refreshes its indicator, success mark and the scoreboard.
  void ScoreAdjustment(int chosenPlayer);

  // The bid the hint button offers (seat A's estimate, taken when the popup opened).
  int PlayerHint() const { return playerHint_; }
  // True once the popup has finished opening and waits for the player to confirm a bid.
  bool AwaitingPlayerBid() const;
  // The bid button of a bid 0..13, or null.
  plat::Element* BidButton(int bid) const;

 private:
  void BuildLists();
  void BiddingPopupContent();
  void HintButtonDemons();
  plat::Task ButtonProtectorSequence();
  plat::Task TopIconAnimation();
  bool GameIsNew() const;
  bool SelectionOpen() const;
  bool SoloGame() const;
  int NilValue() const;
  // Shows the nil warning while Nil is the selected bid and hides it otherwise; a warning that
  // is newly shown, or asked to restart, grows in from 0.
  void UpdateNilWarning(bool nilSelected, bool restart);
  // The highest bid seat A may declare: in a partner game the team's bid stays at 13 or below.
  int HighestAllowedBid() const;
  void Pulse(plat::Element* e, float scale, float seconds);

  int playerHint_ = 0;
  plat::SequenceId protectorSequence_ = 0;
  plat::SequenceRef popupTween_;
  std::array<std::string, 4> sceneBubbleSprites_;
};

}  // namespace bidding
