/*
 * Ties each element of the table to the Piece whose rectangle the layout defines, so that building
 * and later placing use the same source. MakePiece creates an element from its piece's rectangle,
 * and PlaceTable goes through TableBinding::Placed and applies the rectangles again for a given
 * screen. The two other functions pass the same positions to the presentation side in its own
 * structures.
 */
#include "scenes/table_binding.h"

#include "presentation/scene_kit.h"

namespace scenes {

namespace {

// The array must be in seat order, A to D, because its index picks the piece: elements[2] is
// paired with SeatPiece(seatA, 2).
void AddSeats(std::vector<std::pair<Piece, plat::Element*>>& out, Piece seatA,
              const std::array<plat::Element*, 4>& elements) {
  for (int seat = 0; seat < 4; ++seat)
    out.emplace_back(SeatPiece(seatA, seat), elements[seat]);
}

}  // namespace

// Lists 20 single pieces and 11 groups of four seats, 64 pairs in all. Elements that were not made
// are listed as null, so users of the list must check. A new element has to be added here, or
// PlaceTable will not move it.
std::vector<std::pair<Piece, plat::Element*>> TableBinding::Placed() const {
  std::vector<std::pair<Piece, plat::Element*>> out{
      {Piece::Felt, felt},
      {Piece::Trick, midCardLocation},
      {Piece::CardHolder, cardHolder},
      {Piece::DeckSpot, deckSpot},
      {Piece::CardTemplate, cardTemplate},
      {Piece::Scoreboard, scoreboard},
      {Piece::BiddingPopup, biddingPopup},
      {Piece::AlignmentBlack, alignmentBlack},
      {Piece::AlignmentPopup, alignmentPopup},
      {Piece::EmojiButton, emojiButton},
      {Piece::EmojiPicker, emojiPicker},
      {Piece::GoalsButton, goalsButton},
      {Piece::StatsButton, statsButton},
      {Piece::PlayButton, playButton},
      {Piece::EndTurnPopup, endTurnPopup},
      {Piece::StatsPopup, statsPopup},
      {Piece::NewGamePopup, newGamePopup},
      {Piece::LevelPopup, levelPopup},
      {Piece::SettingsButton, settingsButton},
      {Piece::MenuButton, menuButton},
  };
  AddSeats(out, Piece::IndicatorA, turnIndicators);
  AddSeats(out, Piece::HandA, playerContainer);
  AddSeats(out, Piece::LocationA, playerLocation);
  AddSeats(out, Piece::BoxA, playerBox);
  AddSeats(out, Piece::BidBubbleA, biddingContainer);
  AddSeats(out, Piece::BidIndicatorA, pointIndicator);
  AddSeats(out, Piece::BidSuccessA, successIndicator);
  AddSeats(out, Piece::NilMarkA, nilMark);
  AddSeats(out, Piece::SmileBubbleA, smileContainer);
  AddSeats(out, Piece::SoloBoxA, playerContainerSolo);
  AddSeats(out, Piece::PlateA, playerTeam);
  return out;
}

plat::Element* MakePiece(plat::Element* canvas, const std::string& name, Piece piece,
                         plat::Vec2 screen, const std::string& sprite) {
  const Rect r = RectOf(piece, screen);
  return presentation::MakeElement(canvas, name, r.centre, r.size, sprite);
}

// The bubble and the button each have a single size in the layout, taken from the width alone;
// seat A's bubble stands for all four seats.
presentation::SmileLayout SmileLayoutFor(plat::Vec2 screen) {
  presentation::SmileLayout layout;
  for (int seat = 0; seat < 4; ++seat)
    layout.bubbles[seat] = RectOf(SeatPiece(Piece::SmileBubbleA, seat), screen).centre;
  layout.emojiButton = RectOf(Piece::EmojiButton, screen).centre;
  layout.picker = RectOf(Piece::EmojiPicker, screen).centre;
  layout.bubbleSize = RectOf(Piece::SmileBubbleA, screen).size.x;
  layout.buttonSize = RectOf(Piece::EmojiButton, screen).size.x;
  return layout;
}

presentation::TableSettingsPlaces TableSettingsPlacesFor(plat::Vec2 screen) {
  presentation::TableSettingsPlaces places;
  places.settingsButton = RectOf(Piece::SettingsButton, screen).centre;
  places.menuButton = RectOf(Piece::MenuButton, screen).centre;
  for (int seat = 0; seat < 4; ++seat)
    places.plates[seat] = RectOf(SeatPiece(Piece::PlateA, seat), screen).centre;
  return places;
}

void PlaceTable(const TableBinding& table, plat::Vec2 screen) {
  for (const auto& [piece, element] : table.Placed()) {
    // Skips elements that were not made and pieces that do not follow the width, which keep the
    // place they were given when built.
    if (!element || !FollowsWidth(piece)) continue;
    const Rect r = RectOf(piece, screen);
    element->SetLocalPosition(r.centre);
    // A Fixed piece is only moved and keeps its present size; the others are resized as well.
    if (EntryOf(piece).sizing != Sizing::Fixed) element->SetSize(r.size);
  }
}

}  // namespace scenes
