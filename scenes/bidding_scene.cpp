#include "scenes/bidding_scene.h"

#include <algorithm>
#include <string>

#include "bidding/bidding_manager.h"
#include "bidding/nil_manager.h"
#include "presentation/alignment_popup.h"
#include "presentation/scene_kit.h"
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

// The places of one seat's bid elements. Seats A and C sit on the vertical centre line and do
// not move with the width; seats B (right) and D (left) are placed from the edge of the canvas.
struct SeatPlaces {
  Vec2 bubble, indicator, success, nil;
};

// The places for a canvas width. The table puts seat A's fan across the bottom (x within
// +-515), the bots' hands along the sides and the top, the turn indicators inside them and the
// played cards around the centre; the bid elements keep clear of all of them.
SeatPlaces PlacesOf(int seat, float width) {
  const float edge = width / 2;
  SeatPlaces p;
  switch (seat) {
    case 0:
      p = {{0, -130}, {630, -505}, {}, {-630, -505}};
      break;
    case 1:
      p = {{edge - 400, 90}, {edge - 190, -300}, {}, {edge - 190, -365}};
      break;
    case 2:
      p = {{0, 180}, {560, 450}, {}, {560, 385}};
      break;
    default:
      p = {{-edge + 400, 90}, {-edge + 190, -300}, {}, {-edge + 190, -365}};
      break;
  }
  // The success mark is a badge on the indicator's upper right corner, so the crowded corners
  // of a 4:3 screen still have room for seat A's and seat B's indicators one above the other.
  p.success = p.indicator + Vec2{62, 24};
  return p;
}

void BuildPopup(Element* canvas, bidding::BiddingManager& bids) {
  // The popup keeps clear of seat A's fan: its lower edge stays above the corner indices of the
  // highest cards, so the player sees every card's rank while bidding, from 4:3 to 21:9.
  Element* popup = MakeElement(canvas, n::kBiddingPopup, {0, 45}, {1000, 470});
  popup->SetSprite("Images/PopupStable/GeneralPopup");
  bids.biddingPopup = popup;

  Element* icon = MakeElement(popup, n::kBiddingTopIcon, {0, 245}, {130, 130});
  icon->SetSprite("Images/Bidding/TopIcon");
  bids.biddingTopIcon = icon;
  MakeText(popup, n::kTitleTxt, {0, 150}, {920, 64}, "How Many Tricks Will You Take?", 44, true);

  // Two rows of seven: Nil to 6 above, 7 to 13 below.
  for (int bid = 0; bid <= 13; ++bid) {
    const int column = bid % 7;
    const int row = bid / 7;
    Element* button = MakeElement(popup, n::kBidButtonPrefix + std::to_string(bid),
                                  {(column - 3) * 130.0f, row == 0 ? 56.0f : -48.0f}, {116, 96});
    button->SetSprite("Images/Bidding/GraySmallButton");
    button->AddComponent<bidding::BiddingButton>().buttonNo = bid;
    MakeText(button, "Txt", {0, 0}, {116, 96}, bid == 0 ? "Nil" : std::to_string(bid), 44, true);
    bidding::BiddingManager* manager = &bids;
    button->MakeButton([manager, button] { manager->PickBiddingButton(button); });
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
  confirm->SetInteractable(false);

  popup->SetActive(false);
}

void BuildSeat(Element* canvas, int seat, bidding::BiddingManager& bids,
               bidding::NilManager& nils) {
  const std::string letter = kSeatLetters[seat];

  Element* bubble = MakeElement(canvas, n::kBidBubblePrefix + letter, {}, {160, 130});
  // In a partner game the bubbles keep these team colours; a solo game gives each seat its own.
  static constexpr const char* kTeamBubbles[] = {
      "Images/Bidding/BidBlue", "Images/Bidding/BidRedRight", "Images/Bidding/BidBlueUp",
      "Images/Bidding/BidRedLeft"};
  bubble->SetSprite(kTeamBubbles[seat]);
  MakeText(bubble, "Txt", {0, 6}, {150, 100}, "0", 60, true);
  bubble->SetActive(false);

  Element* indicator =
      MakeText(canvas, n::kBidIndicatorPrefix + letter, {}, {140, 56}, "-", 38, true);
  indicator->SetSprite("Images/Table/SeatBox");

  Element* success = MakeElement(canvas, n::kBidSuccessPrefix + letter, {}, {44, 44});
  success->SetSprite("Images/Table/SuccessMark");
  success->SetActive(false);

  Element* nil = MakeElement(canvas, n::kNilMarkPrefix + letter, {}, {160, 64});
  nil->SetSprite("Images/Table/NilMark");
  // The failed-nil mark sits inside the nil mark, over its printed "NIL", so hiding the nil mark
  // at the next round's set-up hides it too.
  Element* fail = MakeElement(nil, n::kNilFail, {-46, 0}, {60, 60});
  fail->SetSprite("Images/Table/NilFail");
  fail->SetActive(false);
  MakeText(nil, "Txt", {28, 0}, {100, 56}, "+50", 30, true);
  nil->SetActive(false);

  const int i = seat & 3;
  bids.biddingContainerList[i] = bubble;
  bids.pointIndicatorList[i] = indicator;
  bids.successIndicatorList[i] = success;
  nils.nilList[i] = nil;
  nils.nilFailList[i] = fail;
}

void BuildScoreboard(Element* canvas, scoring::ScoreboardManager& board) {
  Element* container = MakeElement(canvas, n::kScoreboard, {}, {300, 130});
  container->SetSprite("Images/UI/Panel");
  MakeText(container, "TeamATitle", {-75, 45}, {140, 40}, "Us", 28, true);
  MakeText(container, "TeamBTitle", {75, 45}, {140, 40}, "Them", 28, true);
  board.teamAScoreTxt = MakeText(container, "TeamAScoreTxt", {-75, 0}, {140, 50}, "0", 40, true);
  board.teamBScoreTxt = MakeText(container, "TeamBScoreTxt", {75, 0}, {140, 50}, "0", 40, true);
  board.teamAPointTxt = MakeText(container, "TeamAPointTxt", {-75, -45}, {140, 40}, "0", 30, false);
  board.teamBPointTxt = MakeText(container, "TeamBPointTxt", {75, -45}, {140, 40}, "0", 30, false);
  board.scoreboardContainer = container;
}

}  // namespace

void LayoutBiddingElements(Element* canvas, float canvasWidth) {
  for (int seat = 0; seat < 4; ++seat) {
    const std::string letter = kSeatLetters[seat];
    const SeatPlaces places = PlacesOf(seat, canvasWidth);
    if (Element* e = canvas->Find(n::kBidBubblePrefix + letter)) e->SetLocalPosition(places.bubble);
    if (Element* e = canvas->Find(n::kBidIndicatorPrefix + letter))
      e->SetLocalPosition(places.indicator);
    if (Element* e = canvas->Find(n::kBidSuccessPrefix + letter))
      e->SetLocalPosition(places.success);
    if (Element* e = canvas->Find(n::kNilMarkPrefix + letter)) e->SetLocalPosition(places.nil);
  }
  if (Element* board = canvas->Find(n::kScoreboard))
    board->SetLocalPosition({-canvasWidth / 2 + 170, 465});
}

void BuildBiddingElements(plat::Scene& scene, Element* canvas) {
  auto& scores = scene.AddManager<scoring::ScoreManager>();
  auto& board = scene.AddManager<scoring::ScoreboardManager>();
  auto& nils = scene.AddManager<bidding::NilManager>();
  auto& bids = scene.AddManager<bidding::BiddingManager>();

  BuildScoreboard(canvas, board);
  for (int seat = 0; seat < 4; ++seat)
    BuildSeat(canvas, seat, bids, nils);
  scores.pointIndicator = bids.pointIndicatorList;
  BuildPopup(canvas, bids);
  presentation::BuildAlignmentPopup(scene, canvas);
  const Vec2 screen = scene.GetEngine().ScreenSize();
  // The canvas is 1080 high and as wide as the screen, never narrower than 4:3.
  LayoutBiddingElements(canvas, std::max(screen.x, 1440.0f));
}

}  // namespace scenes
