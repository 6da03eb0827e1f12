#pragma once

#include <array>
#include <cstddef>

#include "platform/element.h"

namespace scenes {

// The table scene's layout: one entry for every element that sits directly on the canvas, in
// canvas units. The canvas is 1080 units high and as wide as the screen, but never narrower than
// 4:3 (1440): a narrower or portrait screen shows the 4:3 table whole, with felt above and below.
// An entry is anchored to a point of that 4:3-or-wider box (an edge, a corner or the centre) and
// offset from it, so the table works from 4:3 to 21:9; seats A and C sit on the vertical centre
// line, seat B along the right edge and seat D along the left.

// Which vertical line of the canvas an entry's x is measured from.
enum class AnchorX { Left, Centre, Right };
// Which horizontal line of the canvas (540 above and below the centre) an entry's y is measured
// from.
enum class AnchorY { Bottom, Middle, Top };

// A point given as an anchor and an offset from it.
struct Place {
  AnchorX x = AnchorX::Centre;
  AnchorY y = AnchorY::Middle;
  plat::Vec2 offset{};
};

// How an entry's size follows the canvas.
enum class Sizing {
  // The size as given.
  Fixed,
  // As wide as the canvas less `margin`, at most the given width.
  StretchX,
  // The whole screen, taller than the canvas on a portrait screen.
  FillScreen,
};

// The table's pieces, one per entry of the table. Per-seat pieces come in the order A, B, C, D.
enum class Piece : std::size_t {
  Felt,
  IndicatorA,
  IndicatorB,
  IndicatorC,
  IndicatorD,
  HandA,
  HandB,
  HandC,
  HandD,
  Trick,
  LocationA,
  LocationB,
  LocationC,
  LocationD,
  BoxA,
  BoxB,
  BoxC,
  BoxD,
  CardHolder,
  DeckSpot,
  CardTemplate,
  Scoreboard,
  BidBubbleA,
  BidBubbleB,
  BidBubbleC,
  BidBubbleD,
  BidIndicatorA,
  BidIndicatorB,
  BidIndicatorC,
  BidIndicatorD,
  BidSuccessA,
  BidSuccessB,
  BidSuccessC,
  BidSuccessD,
  NilMarkA,
  NilMarkB,
  NilMarkC,
  NilMarkD,
  BiddingPopup,
  AlignmentBlack,
  AlignmentPopup,
  SmileBubbleA,
  SmileBubbleB,
  SmileBubbleC,
  SmileBubbleD,
  EmojiButton,
  EmojiPicker,
  GoalsButton,
  SoloBoxA,
  SoloBoxB,
  SoloBoxC,
  SoloBoxD,
  StatsButton,
  PlayButton,
  PopupBlack,
  EndTurnPopup,
  StatsPopup,
  NewGamePopup,
  LevelPopup,
  PlateA,
  PlateB,
  PlateC,
  PlateD,
  SettingsButton,
  MenuButton,
  Count,
};
inline constexpr std::size_t kPieceCount = static_cast<std::size_t>(Piece::Count);

// The piece of a seat in a group of four (Piece::HandA with seat 2 is Piece::HandC).
constexpr Piece SeatPiece(Piece seatA, int seat) {
  return static_cast<Piece>(static_cast<std::size_t>(seatA) + static_cast<std::size_t>(seat & 3));
}

// One entry of the table.
struct LayoutEntry {
  Piece piece;
  Place place;
  plat::Vec2 size;
  Sizing sizing = Sizing::Fixed;
  float margin = 0;
  // On a canvas narrower than this the entry stands at `narrow` instead (0: never).
  float narrowBelow = 0;
  Place narrow{};
};

// Where an entry lands on a canvas: its centre and its size, before any scale of its own.
struct Rect {
  plat::Vec2 centre;
  plat::Vec2 size;
};

// The canvas width the table lays out for on a screen: the screen's, never narrower than 4:3.
float CanvasWidth(plat::Vec2 screen);
// Whether a screen is tall: its height is more than 0.7 of its width (4:3 is, 16:10 is not). On
// a tall screen the top buttons shrink and the bots' plates grow.
bool TallScreen(plat::Vec2 screen);
// The table's entry of a piece.
const LayoutEntry& EntryOf(Piece piece);
// Where a piece lands on a screen of a size.
Rect RectOf(Piece piece, plat::Vec2 screen);
// Whether the piece's place or size depends on the canvas width.
bool FollowsWidth(Piece piece);

}  // namespace scenes
