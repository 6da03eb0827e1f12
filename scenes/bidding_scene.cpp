/*
 * Builds the bidding part of the table scene and connects it to its managers. BuildBiddingElements
 * adds the managers first, lets the three local builders create elements and write the pointers
 * straight into them, and finally copies the pointers that the table needs into its TableBinding.
 * Seat lists share one index, 0 to 3 for the letters A to D. Places come from the screen size
 * through the Piece layout, while the parts inside a popup or panel use fixed offsets.
 */
#include "scenes/bidding_scene.h"

#include <string>

#include "bidding/bidding_manager.h"
#include "bidding/nil_manager.h"
#include "presentation/alignment_popup.h"
#include "presentation/scene_kit.h"
#include "scenes/table_binding.h"
#include "scoring/score_manager.h"
#include "scoring/scoreboard_manager.h"

namespace scenes {

namespace {

using plat::Element;
using plat::Vec2;
using presentation::MakeElement;
using presentation::MakeText;
namespace n = bidding_names;

constexpr const char* kSeatLetters[] = {"A", "B", "C", "D"};

// The click handlers keep a plain pointer to the bidding manager, so the manager has to live at
// least as long as these buttons.
void BuildPopup(Element* canvas, Vec2 screen, bidding::BiddingManager& bids) {
  Element* popup = MakePiece(canvas, n::kBiddingPopup, Piece::BiddingPopup, screen,
                             "Images/PopupStable/GeneralPopup");
  bids.biddingPopup = popup;

  Element* icon = MakeElement(popup, n::kBiddingTopIcon, {0, 245}, {130, 130});
  icon->SetSprite("Images/Bidding/TopIcon");
  bids.biddingTopIcon = icon;
  MakeText(popup, n::kTitleTxt, {0, 150}, {920, 64}, "How Many Tricks Will You Take?", 44, true);

  // Two rows of seven: Nil to 6 above, 7 to 13 below.
  for (int bid = 0; bid <= 13; ++bid) {
    // Column 3 is the middle of a row, so the x offsets run from -390 to 390 in steps of 130. Bid
    // 9 gives column 2 and row 1, which puts it at (-130, -48).
    const int column = bid % 7;
    const int row = bid / 7;
    Element* button = MakeElement(popup, n::kBidButtonPrefix + std::to_string(bid),
                                  {(column - 3) * 130.0f, row == 0 ? 56.0f : -48.0f}, {116, 96});
    button->SetSprite("Images/Bidding/GraySmallButton");
    // The handler hands over just the element, so this component is what ties a button to its bid.
    button->AddComponent<bidding::BiddingButton>().buttonNo = bid;
    MakeText(button, "Txt", {0, 0}, {116, 96}, bid == 0 ? "Nil" : std::to_string(bid), 44, true);
    // The pointer is copied into the handler, which runs long after this function's reference
    // parameter is gone.
    bidding::BiddingManager* manager = &bids;
    button->MakeButton([manager, button] { manager->PickBiddingButton(button); });
    // Buttons are added in order of their bid, so in a list that was empty before, the index
    // equals the bid.
    bids.biddingButtons.push_back(button);
  }

  Element* warning = MakeText(popup, n::kBiddingWarning, {0, -121}, {880, 44}, "", 30, true);
  warning->SetTextColor(plat::Color::Rgb255(255, 214, 92));
  warning->SetActive(false);
  bids.biddingWarning = warning;

  Element* hint = MakeElement(popup, n::kHintButton, {-200, -188}, {300, 86});
  hint->SetSprite("Images/UI/Button");
  MakeText(hint, "Txt", {0, 0}, {300, 86}, "Hint", 40, true);
  hint->MakeButton([manager = &bids] { manager->HintButtonAction(); });
  bids.hintButton = hint;

  Element* confirm = MakeElement(popup, n::kConfirmButton, {200, -188}, {300, 86});
  confirm->SetSprite("Images/UI/ButtonGreen");
  MakeText(confirm, "Txt", {0, 0}, {300, 86}, "Bid 1", 40, true);
  confirm->MakeButton([manager = &bids] { manager->BiddingFinalButton(); });
  // The confirm button is also the one that is locked once a bid is confirmed, so that a second
  // press cannot declare the player's bid twice.
  bids.biddingAction = confirm;
  bids.biddingButton = confirm;
  // No bid has been picked when the popup is built, so the button starts locked although its label
  // already shows a bid.
  confirm->SetInteractable(false);

  popup->SetActive(false);
}

// Expects a seat from 0 to 3: the letter and bubble tables are indexed with it directly, before
// the masking further down.
void BuildSeat(Element* canvas, Vec2 screen, int seat, bidding::BiddingManager& bids,
               bidding::NilManager& nils) {
  const std::string letter = kSeatLetters[seat];

  Element* bubble =
      MakePiece(canvas, n::kBidBubblePrefix + letter, SeatPiece(Piece::BidBubbleA, seat), screen);
  // In a partner game the bubbles keep these team colours; a solo game gives each seat its own.
  static constexpr const char* kTeamBubbles[] = {
      "Images/Bidding/BidBlue", "Images/Bidding/BidRedRight", "Images/Bidding/BidBlueUp",
      "Images/Bidding/BidRedLeft"};
  bubble->SetSprite(kTeamBubbles[seat]);
  MakeText(bubble, "Txt", {0, 6}, {150, 100}, "0", 60, true);
  bubble->SetActive(false);

  // The indicator is itself a text element, so it takes its place from the layout rectangle and
  // goes through MakeText instead of MakePiece. It also carries the box sprite, and shows "-"
  // until a bid is written.
  const Rect at = RectOf(SeatPiece(Piece::BidIndicatorA, seat), screen);
  Element* indicator =
      MakeText(canvas, n::kBidIndicatorPrefix + letter, at.centre, at.size, "-", 38, true);
  indicator->SetSprite("Images/Table/SeatBox");

  Element* success =
      MakePiece(canvas, n::kBidSuccessPrefix + letter, SeatPiece(Piece::BidSuccessA, seat), screen);
  success->SetSprite("Images/Table/SuccessMark");
  success->SetActive(false);

  Element* nil =
      MakePiece(canvas, n::kNilMarkPrefix + letter, SeatPiece(Piece::NilMarkA, seat), screen);
  nil->SetSprite("Images/Table/NilMark");
  // The failed-nil mark sits inside the nil mark, over its printed "NIL", so hiding the nil mark
  // at the next round's set-up hides it too.
  Element* fail = MakeElement(nil, n::kNilFail, {-46, 0}, {60, 60});
  fail->SetSprite("Images/Table/NilFail");
  fail->SetActive(false);
  MakeText(nil, "Txt", {28, 0}, {100, 56}, "+50", 30, true);
  nil->SetActive(false);

  // For the seats 0 to 3 the mask changes nothing. The same index is used for the five lists, so
  // one seat's bubble, indicator and marks stay together across both managers.
  const int i = seat & 3;
  bids.biddingContainerList[i] = bubble;
  bids.pointIndicatorList[i] = indicator;
  bids.successIndicatorList[i] = success;
  nils.nilList[i] = nil;
  nils.nilFailList[i] = fail;
}

// Two columns centred at -75 and 75, each 140 wide, leave 10 units between them. The team's score
// stands in the middle in larger type, with its smaller point text below.
void BuildScoreboard(Element* canvas, Vec2 screen, scoring::ScoreboardManager& board) {
  Element* container =
      MakePiece(canvas, n::kScoreboard, Piece::Scoreboard, screen, "Images/UI/Panel");
  MakeText(container, "TeamATitle", {-75, 45}, {140, 40}, "Us", 28, true);
  MakeText(container, "TeamBTitle", {75, 45}, {140, 40}, "Them", 28, true);
  board.teamAScoreTxt = MakeText(container, "TeamAScoreTxt", {-75, 0}, {140, 50}, "0", 40, true);
  board.teamBScoreTxt = MakeText(container, "TeamBScoreTxt", {75, 0}, {140, 50}, "0", 40, true);
  board.teamAPointTxt = MakeText(container, "TeamAPointTxt", {-75, -45}, {140, 40}, "0", 30, false);
  board.teamBPointTxt = MakeText(container, "TeamBPointTxt", {75, -45}, {140, 40}, "0", 30, false);
  board.scoreboardContainer = container;
}

}  // namespace

void BuildBiddingElements(plat::Scene& scene, Element* canvas, TableBinding& table) {
  const Vec2 screen = scene.GetEngine().ScreenSize();
  // The managers come before any element because the builders take them by reference and fill
  // their fields.
  auto& scores = scene.AddManager<scoring::ScoreManager>();
  auto& board = scene.AddManager<scoring::ScoreboardManager>();
  auto& nils = scene.AddManager<bidding::NilManager>();
  auto& bids = scene.AddManager<bidding::BiddingManager>();

  BuildScoreboard(canvas, screen, board);
  for (int seat = 0; seat < 4; ++seat)
    BuildSeat(canvas, screen, seat, bids, nils);
  // The seat loop fills this list, so it has to run first for the score manager to receive the
  // four indicators.
  scores.pointIndicator = bids.pointIndicatorList;
  BuildPopup(canvas, screen, bids);
  // The alignment popup gets its places as plain centres and sizes, so the layout lookup is done
  // here and its builder needs no knowledge of Piece.
  const Rect black = RectOf(Piece::AlignmentBlack, screen);
  const Rect popup = RectOf(Piece::AlignmentPopup, screen);
  presentation::AlignmentPlaces alignment{black.centre, black.size, popup.centre, popup.size};
  presentation::BuildAlignmentPopup(scene, canvas, alignment);

  // The binding is filled last, when the managers' fields hold their elements; an assignment
  // placed before its builder would pass on an unset pointer.
  table.scoreboard = board.scoreboardContainer;
  table.biddingContainer = bids.biddingContainerList;
  table.pointIndicator = bids.pointIndicatorList;
  table.successIndicator = bids.successIndicatorList;
  table.nilMark = nils.nilList;
  table.biddingPopup = bids.biddingPopup;
  // These two elements are not stored in a manager here, so they are looked up by name on the
  // canvas, which works once BuildAlignmentPopup has run.
  table.alignmentBlack = canvas->Find(presentation::alignment_names::kAlignmentBlack);
  table.alignmentPopup = canvas->Find(presentation::alignment_names::kAlignmentPopup);
}

}  // namespace scenes
