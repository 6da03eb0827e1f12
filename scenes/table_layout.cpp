#include "scenes/table_layout.h"

#include <algorithm>

namespace scenes {

namespace {

using enum AnchorX;
using enum AnchorY;
using P = Piece;

// The size of a card on the table; the art is drawn at 240x336.
constexpr plat::Vec2 kCard{150, 210};
constexpr plat::Vec2 kSpot{10, 10};
constexpr plat::Vec2 kIndicator{120, 120};
constexpr plat::Vec2 kBox{90, 90};
constexpr plat::Vec2 kBidBubble{160, 130};
constexpr plat::Vec2 kBidIndicator{140, 56};
constexpr plat::Vec2 kBidSuccess{44, 44};
constexpr plat::Vec2 kNilMark{160, 64};
constexpr plat::Vec2 kSmileBubble{180, 180 * 260.0f / 280};
constexpr plat::Vec2 kSoloBox{148, 62};
constexpr plat::Vec2 kRoundButton{96, 96};
constexpr plat::Vec2 kPlate{110, 135};
constexpr plat::Vec2 kBlack{4000, 2000};

// A screen narrower than 16:9 leaves too little room in its corners for everything the wide
// layout puts there: below this canvas width, the entries with a narrow place take it. The top
// buttons then stand in one column at the right edge, seat B's plate moves down its hand to
// make room for them, and the side seats' nil marks go above their bid indicators.
constexpr float kNarrow = 1920;

// The success mark is a badge on its bid indicator's upper right corner, so the crowded corners
// of a 4:3 screen still have room for seat A's and seat B's indicators one above the other.
constexpr plat::Vec2 kSuccessOnIndicator{62, 24};
constexpr Place OnIndicator(Place indicator) {
  return {indicator.x, indicator.y, indicator.offset + kSuccessOnIndicator};
}

// The solo game's seat boxes stand two by two in the team scoreboard's place, so that neither
// layout reaches further than the other.
constexpr Place kScoreboardAt{Left, Middle, {170, 465}};
constexpr Place SoloBoxAt(int seat) {
  return {Left, Middle,
          kScoreboardAt.offset + plat::Vec2{seat % 2 ? 76.0f : -76.0f, seat < 2 ? 33.0f : -33.0f}};
}

// The bid indicators: seat A's in the bottom right corner, C's right of its hand (with its
// made-bid mark clear of the play button), B's and D's below their hands.
constexpr Place kBidIndicatorAt[4] = {
    {Centre, Middle, {630, -505}},
    {Right, Middle, {-190, -300}},
    {Centre, Middle, {530, 450}},
    {Left, Middle, {190, -300}},
};

constexpr Place kBidIndicatorDNarrow{Left, Middle, {180, -300}};

// clang-format off
constexpr LayoutEntry kTable[] = {
    // The felt covers the whole screen, whatever its shape.
    {P::Felt, {}, {}, Sizing::FillScreen},
    // The turn indicators lie on the felt, under the hands and the trick; seat A's sits beside
    // its landing spot, above the fan.
    {P::IndicatorA, {Centre, Middle, {-170, -110}}, kIndicator},
    {P::IndicatorB, {Right, Middle, {-330, 90}}, kIndicator},
    {P::IndicatorC, {Centre, Top, {0, -240}}, kIndicator},
    {P::IndicatorD, {Left, Middle, {330, 90}}, kIndicator},
    // Seat A's fan is as wide as the table leaves between the sides' labels, and high enough
    // that the corners of its outer, most tilted cards stay on screen.
    {P::HandA, {Centre, Bottom, {0, 235}}, {1100, kCard.y}, Sizing::StretchX, 500},
    {P::HandB, {Right, Middle, {-150, 90}}, {600, kCard.y}},
    {P::HandC, {Centre, Top, {0, -110}}, {600, kCard.y}},
    {P::HandD, {Left, Middle, {150, 90}}, {600, kCard.y}},
    // Where played cards land, and their common parent in the middle of the table.
    {P::Trick, {Centre, Middle, {0, 40}}, kSpot},
    {P::LocationA, {Centre, Middle, {0, -70}}, kSpot},
    {P::LocationB, {Centre, Middle, {170, 40}}, kSpot},
    {P::LocationC, {Centre, Middle, {0, 160}}, kSpot},
    {P::LocationD, {Centre, Middle, {-170, 40}}, kSpot},
    // Won tricks fly to the trick boxes, next to each seat.
    {P::BoxA, {Centre, Bottom, {-640, 110}}, kBox},
    {P::BoxB, {Right, Middle, {-70, -300}}, kBox, Sizing::Fixed, 0, kNarrow,
     {Right, Middle, {-70, -290}}},
    {P::BoxC, {Centre, Top, {490, -90}}, kBox},
    {P::BoxD, {Left, Middle, {70, -300}}, kBox, Sizing::Fixed, 0, kNarrow,
     {Left, Middle, {70, -290}}},
    // Cards are made from a hidden template at the deck spot and parked under the card holder.
    {P::CardHolder, {}, kSpot},
    {P::DeckSpot, {Centre, Middle, {0, 40}}, kSpot},
    {P::CardTemplate, {}, kCard},
    {P::Scoreboard, kScoreboardAt, {300, 130}},
    // The bid elements keep clear of seat A's fan across the bottom (x within +-515), the bots'
    // hands along the sides and the top, the turn indicators and the played cards.
    {P::BidBubbleA, {Centre, Middle, {0, -130}}, kBidBubble},
    {P::BidBubbleB, {Right, Middle, {-400, 90}}, kBidBubble},
    {P::BidBubbleC, {Centre, Middle, {0, 180}}, kBidBubble},
    {P::BidBubbleD, {Left, Middle, {400, 90}}, kBidBubble},
    {P::BidIndicatorA, kBidIndicatorAt[0], kBidIndicator},
    {P::BidIndicatorB, kBidIndicatorAt[1], kBidIndicator},
    {P::BidIndicatorC, kBidIndicatorAt[2], kBidIndicator},
    // On a narrow screen seat D's indicator keeps clear of the corner index of seat A's
    // leftmost card.
    {P::BidIndicatorD, kBidIndicatorAt[3], kBidIndicator, Sizing::Fixed, 0, kNarrow,
     kBidIndicatorDNarrow},
    {P::BidSuccessA, OnIndicator(kBidIndicatorAt[0]), kBidSuccess},
    {P::BidSuccessB, OnIndicator(kBidIndicatorAt[1]), kBidSuccess},
    {P::BidSuccessC, OnIndicator(kBidIndicatorAt[2]), kBidSuccess},
    {P::BidSuccessD, OnIndicator(kBidIndicatorAt[3]), kBidSuccess, Sizing::Fixed, 0, kNarrow,
     OnIndicator(kBidIndicatorDNarrow)},
    {P::NilMarkA, {Centre, Middle, {-630, -505}}, kNilMark},
    {P::NilMarkB, {Right, Middle, {-190, -365}}, kNilMark, Sizing::Fixed, 0, kNarrow,
     {Right, Middle, {-190, -220}}},
    {P::NilMarkC, {Centre, Middle, {530, 385}}, kNilMark},
    {P::NilMarkD, {Left, Middle, {190, -365}}, kNilMark, Sizing::Fixed, 0, kNarrow,
     {Left, Middle, {190, -220}}},
    // The bidding popup's lower edge stays above the corner indices of the fan's highest cards,
    // so the player sees every card's rank while bidding.
    {P::BiddingPopup, {Centre, Middle, {0, 45}}, {1000, 470}},
    // The hand-layout popup's own units are scaled by 1.5 at rest, so 700x460 covers 1050x690
    // of the canvas and fits every screen from 4:3 on.
    {P::AlignmentBlack, {}, {4000, 1200}},
    {P::AlignmentPopup, {}, {700, 460}},
    {P::SmileBubbleA, {Centre, Middle, {-340, -120}}, kSmileBubble},
    {P::SmileBubbleB, {Right, Middle, {-330, 270}}, kSmileBubble},
    {P::SmileBubbleC, {Centre, Middle, {200, 320}}, kSmileBubble},
    {P::SmileBubbleD, {Left, Middle, {330, 270}}, kSmileBubble},
    // The emoji button sits in seat A's right corner; on a narrow screen, where the corner
    // leaves no room beside seat A's bid indicator, it goes above it.
    {P::EmojiButton, {Right, Middle, {-80, -470}}, {110, 110}, Sizing::Fixed, 0, kNarrow,
     {Right, Middle, {-75, -400}}},
    {P::EmojiPicker, {Right, Middle, {-500, -330}}, {900, 200}},
    // The top buttons: the goals button left of the column of buttons at the right edge, the
    // play button left of it (on a narrow screen both below the column); the statistics button
    // right of the scoreboard.
    {P::GoalsButton, {Right, Top, {-168, -58}}, kRoundButton, Sizing::Fixed, 0, kNarrow,
     {Right, Top, {-60, -266}}},
    {P::SoloBoxA, SoloBoxAt(0), kSoloBox},
    {P::SoloBoxB, SoloBoxAt(1), kSoloBox},
    {P::SoloBoxC, SoloBoxAt(2), kSoloBox},
    {P::SoloBoxD, SoloBoxAt(3), kSoloBox},
    {P::StatsButton, {Left, Middle, {388, 465}}, kRoundButton},
    {P::PlayButton, {Right, Top, {-278, -58}}, kRoundButton, Sizing::Fixed, 0, kNarrow,
     {Right, Top, {-60, -370}}},
    // The popups of the results side and their dimmers, in the middle of the screen.
    {P::PopupBlack, {}, kBlack},
    {P::EndTurnPopup, {}, {720, 500}},
    {P::StatsPopup, {}, {640, 560}},
    {P::NewGamePopup, {}, {600, 440}},
    {P::LevelPopup, {}, {560, 480}},
    // The seats' plates beside their hands; seat A's right of its fan, but clear of the emoji
    // button in the bottom right corner.
    {P::PlateA, {Centre, Middle, {625, -395}}, kPlate, Sizing::Fixed, 0, kNarrow,
     {Right, Middle, {-220, -400}}},
    {P::PlateB, {Right, Middle, {-80, 240}}, kPlate, Sizing::Fixed, 0, kNarrow,
     {Right, Middle, {-80, 40}}},
    {P::PlateC, {Centre, Middle, {380, 440}}, kPlate},
    {P::PlateD, {Left, Middle, {80, 262}}, kPlate},
    // The settings and menu buttons stacked at the top right.
    {P::SettingsButton, {Right, Top, {-60, -162}}, {90, 90}},
    {P::MenuButton, {Right, Top, {-60, -58}}, {90, 90}},
};
// clang-format on

constexpr bool EveryPieceInOrder() {
  if (std::size(kTable) != kPieceCount) return false;
  for (std::size_t i = 0; i < kPieceCount; ++i)
    if (static_cast<std::size_t>(kTable[i].piece) != i) return false;
  return true;
}
static_assert(EveryPieceInOrder(), "the layout table has one entry per piece, in piece order");

float Along(AnchorX anchor, float half) {
  switch (anchor) {
    case Left:
      return -half;
    case Right:
      return half;
    default:
      return 0;
  }
}

float Along(AnchorY anchor) {
  switch (anchor) {
    case Bottom:
      return -540;
    case Top:
      return 540;
    default:
      return 0;
  }
}

}  // namespace

float CanvasWidth(plat::Vec2 screen) {
  return std::max(screen.x, 1440.0f);
}

bool TallScreen(plat::Vec2 screen) {
  return screen.y / screen.x > 0.7f;
}

const LayoutEntry& EntryOf(Piece piece) {
  return kTable[static_cast<std::size_t>(piece)];
}

Rect RectOf(Piece piece, plat::Vec2 screen) {
  const LayoutEntry& e = EntryOf(piece);
  const float width = CanvasWidth(screen);
  const Place& place = width < e.narrowBelow ? e.narrow : e.place;
  const plat::Vec2 at{Along(place.x, width / 2) + place.offset.x, Along(place.y) + place.offset.y};
  switch (e.sizing) {
    case Sizing::StretchX:
      return {at, {std::min(e.size.x, width - e.margin), e.size.y}};
    case Sizing::FillScreen:
      return {at, {width, std::max(screen.y, 1080.0f)}};
    default:
      return {at, e.size};
  }
}

bool FollowsWidth(Piece piece) {
  const LayoutEntry& e = EntryOf(piece);
  return e.place.x != Centre || e.narrowBelow > 0 || e.sizing != Sizing::Fixed;
}

}  // namespace scenes
