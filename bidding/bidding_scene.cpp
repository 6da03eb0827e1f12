#include "bidding/bidding_scene.h"

#include <string>

#include "bidding/bidding_manager.h"
#include "bidding/nil_manager.h"
#include "presentation/alignment_popup.h"
#include "scoring/score_manager.h"
#include "scoring/scoreboard_manager.h"

namespace {

using plat::Element;
using plat::Vec2;
namespace n = bidding_names;

constexpr const char* kSeatLetters[] = {"A", "B", "C", "D"};

// The places of one seat's bid elements. Seats A and C sit on the vertical centre line and do
// not move with the width; seats B and D are placed from the edge of the canvas.
struct SeatPlaces {
  Vec2 bubble, indicator, success, nil;
};

// The places for a canvas width. The values keep clear of the hands (seat A's fan at the
// bottom, the bots' face-down cards at the sides and top) and of the trick in the centre.
SeatPlaces PlacesOf(int seat, float width) {
  const float edge = width / 2;
  switch (seat) {
    case 0:
      return {{0, -150}, {300, -150}, {385, -150}, {-300, -150}};
    case 1:
      return {{-edge + 400, 90}, {-edge + 190, -300}, {-edge + 275, -300}, {-edge + 190, -365}};
    case 2:
      return {{0, 250}, {300, 400}, {385, 400}, {-300, 400}};
    default:
      return {{edge - 400, 90}, {edge - 190, -300}, {edge - 275, -300}, {edge - 190, -365}};
  }
}

Element* Make(Element* parent, const std::string& name, Vec2 position, Vec2 size) {
  Element* e = parent->AddChild(name);
  e->SetLocalPosition(position);
  e->SetSize(size);
  return e;
}

Element* MakeText(Element* parent, const std::string& name, Vec2 position, Vec2 size,
                  const std::string& text, float fontSize, bool bold) {
  Element* e = Make(parent, name, position, size);
  e->SetText(text);
  e->SetTextSize(fontSize);
  e->SetTextBold(bold);
  return e;
}

void BuildPopup(Element* canvas, bidding::BiddingManager& bids) {
  Element* popup = Make(canvas, n::kBiddingPopup, {0, 40}, {1040, 600});
  popup->SetSprite("Images/PopupStable/GeneralPopup");
  bids.biddingPopup = popup;

  Element* icon = Make(popup, n::kBiddingTopIcon, {0, 300}, {140, 140});
  icon->SetSprite("Images/Bidding/TopIcon");
  bids.biddingTopIcon = icon;
  MakeText(popup, n::kTitleTxt, {0, 200}, {960, 70}, "How Many Tricks Will You Take?", 44, true);

  // Two rows of seven: Nil to 6 above, 7 to 13 below.
  for (int bid = 0; bid <= 13; ++bid) {
    const int column = bid % 7;
    const int row = bid / 7;
    Element* button = Make(popup, n::kBidButtonPrefix + std::to_string(bid),
                           {(column - 3) * 134.0f, row == 0 ? 95.0f : -25.0f}, {120, 100});
    button->SetSprite("Images/Bidding/GraySmallButton");
    button->AddComponent<bidding::BiddingButton>().buttonNo = bid;
    MakeText(button, "Txt", {0, 0}, {120, 100}, bid == 0 ? "Nil" : std::to_string(bid), 44, true);
    bidding::BiddingManager* manager = &bids;
    button->MakeButton([manager, button] { manager->PickBiddingButton(button); });
    bids.biddingButtons.push_back(button);
  }

  Element* warning = MakeText(popup, n::kBiddingWarning, {0, -110}, {900, 50}, "", 30, true);
  warning->SetTextColor(plat::Color::Rgb255(255, 214, 92));
  warning->SetActive(false);
  bids.biddingWarning = warning;

  Element* hint = Make(popup, n::kHintButton, {-210, -210}, {320, 96});
  hint->SetSprite("Images/UI/Button");
  MakeText(hint, "Txt", {0, 0}, {320, 96}, "Hint", 40, true);
  hint->MakeButton([manager = &bids] { manager->HintButtonAction(); });
  bids.hintButton = hint;

  Element* confirm = Make(popup, n::kConfirmButton, {210, -210}, {320, 96});
  confirm->SetSprite("Images/UI/ButtonGreen");
  MakeText(confirm, "Txt", {0, 0}, {320, 96}, "Bid 1", 40, true);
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

  Element* bubble = Make(canvas, n::kBidBubblePrefix + letter, {}, {160, 130});
  // In a partner game the bubbles keep these team colours; a solo game gives each seat its own.
  static constexpr const char* kTeamBubbles[] = {
      "Images/Bidding/BidBlue", "Images/Bidding/BidRedLeft", "Images/Bidding/BidBlueUp",
      "Images/Bidding/BidRedRight"};
  bubble->SetSprite(kTeamBubbles[seat]);
  MakeText(bubble, "Txt", {0, 6}, {150, 100}, "0", 60, true);
  bubble->SetActive(false);

  Element* indicator =
      MakeText(canvas, n::kBidIndicatorPrefix + letter, {}, {140, 56}, "-", 38, true);
  indicator->SetSprite("Images/Table/TrickBox");

  Element* success = Make(canvas, n::kBidSuccessPrefix + letter, {}, {48, 48});
  success->SetSprite("Images/Table/SuccessMark");
  success->SetActive(false);

  Element* nil = Make(canvas, n::kNilMarkPrefix + letter, {}, {160, 64});
  nil->SetSprite("Images/Table/NilMark");
  // The failed-nil mark sits inside the nil mark, over its printed "NIL", so hiding the nil mark
  // at the next round's set-up hides it too.
  Element* fail = Make(nil, n::kNilFail, {-46, 0}, {60, 60});
  fail->SetSprite("Images/Table/NilFail");
  fail->SetActive(false);
  MakeText(nil, "Txt", {28, 0}, {100, 56}, "+50", 30, true);
  nil->SetActive(false);

  switch (seat) {
    case 0:
      bids.biddingContainerA = bubble, bids.pointIndicatorA = indicator, bids.greenBidA = success;
      nils.playerANil = nil, nils.playerAFail = fail;
      break;
    case 1:
      bids.biddingContainerB = bubble, bids.pointIndicatorB = indicator, bids.greenBidB = success;
      nils.playerBNil = nil, nils.playerBFail = fail;
      break;
    case 2:
      bids.biddingContainerC = bubble, bids.pointIndicatorC = indicator, bids.greenBidC = success;
      nils.playerCNil = nil, nils.playerCFail = fail;
      break;
    default:
      bids.biddingContainerD = bubble, bids.pointIndicatorD = indicator, bids.greenBidD = success;
      nils.playerDNil = nil, nils.playerDFail = fail;
      break;
  }
}

void BuildScoreboard(Element* canvas, scoring::ScoreboardManager& board) {
  Element* container = Make(canvas, n::kScoreboard, {}, {300, 150});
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
    board->SetLocalPosition({canvasWidth / 2 - 190, 440});
}

void BuildBiddingElements(plat::Scene& scene, Element* canvas) {
  auto& scores = scene.AddManager<scoring::ScoreManager>();
  auto& board = scene.AddManager<scoring::ScoreboardManager>();
  auto& nils = scene.AddManager<bidding::NilManager>();
  auto& bids = scene.AddManager<bidding::BiddingManager>();
  (void)scores;

  BuildScoreboard(canvas, board);
  for (int seat = 0; seat < 4; ++seat)
    BuildSeat(canvas, seat, bids, nils);
  BuildPopup(canvas, bids);
  presentation::BuildAlignmentPopup(scene, canvas);
  const Vec2 screen = scene.GetEngine().ScreenSize();
  LayoutBiddingElements(canvas, screen.y > 0 ? 1080.0f * screen.x / screen.y : 1920.0f);
}
