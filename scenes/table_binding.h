#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/element.h"
#include "presentation/smile_elements.h"
#include "presentation/table_settings.h"
#include "scenes/table_layout.h"

namespace scenes {

// The table scene's elements that sit on the canvas, by name, as the builder made them from the
// layout table: the table's own managers take their elements from here, and a resize places
// them all again. Per-seat elements are arrays indexed by seat (0 A .. 3 D),
// `turnIndicators[seat]` for `playerAIndicator` .. `playerDIndicator` and so on for each array.
struct TableBinding {
  plat::Element* felt = nullptr;
  std::array<plat::Element*, 4> turnIndicators{};
  // The hands' containers, `playerContainer[seat]` for `playerAContainer` .. `playerDContainer`.
  std::array<plat::Element*, 4> playerContainer{};
  plat::Element* midCardLocation = nullptr;
  std::array<plat::Element*, 4> playerLocation{};
  std::array<plat::Element*, 4> playerBox{};
  plat::Element* cardHolder = nullptr;
  plat::Element* deckSpot = nullptr;
  plat::Element* cardTemplate = nullptr;

  // The bidding side: the team scoreboard, the bid bubbles, the bid (trick) indicators, the
  // made-bid marks and the nil marks, and the bidding popup.
  plat::Element* scoreboard = nullptr;
  std::array<plat::Element*, 4> biddingContainer{};
  std::array<plat::Element*, 4> pointIndicator{};
  std::array<plat::Element*, 4> successIndicator{};
  std::array<plat::Element*, 4> nilMark{};
  plat::Element* biddingPopup = nullptr;
  plat::Element* alignmentBlack = nullptr;
  plat::Element* alignmentPopup = nullptr;

  // The reactions: each seat's bubble, seat A's emoji button and the picker it opens.
  std::array<plat::Element*, 4> smileContainer{};
  plat::Element* emojiButton = nullptr;
  plat::Element* emojiPicker = nullptr;

  // The results side: the solo game's seat boxes, the top buttons and the popups.
  std::array<plat::Element*, 4> playerContainerSolo{};
  plat::Element* goalsButton = nullptr;
  plat::Element* statsButton = nullptr;
  plat::Element* playButton = nullptr;
  plat::Element* endTurnPopup = nullptr;
  plat::Element* statsPopup = nullptr;
  plat::Element* newGamePopup = nullptr;
  plat::Element* levelPopup = nullptr;

  // The seats' plates and the settings and menu buttons.
  std::array<plat::Element*, 4> playerTeam{};
  plat::Element* settingsButton = nullptr;
  plat::Element* menuButton = nullptr;

  // Every bound element with the piece of the layout table it stands at.
  std::vector<std::pair<Piece, plat::Element*>> Placed() const;
};

// Makes a child of the canvas at a piece's place and size for a screen, showing a picture when
// one is named.
plat::Element* MakePiece(plat::Element* canvas, const std::string& name, Piece piece,
                         plat::Vec2 screen, const std::string& sprite = "");

// The reaction elements' places on a screen: the seats' bubbles, seat A's emoji button and the
// picker above it.
presentation::SmileLayout SmileLayoutFor(plat::Vec2 screen);

// The places of the seats' plates and the settings and menu buttons on a screen.
presentation::TableSettingsPlaces TableSettingsPlacesFor(plat::Vec2 screen);

// Puts every bound element that follows the screen's width at its place for a screen size, and
// sizes the felt and seat A's fan; the cards are children of their hands and trick spots, so they
// move with them, and a running tween goes on from where its element is.
void PlaceTable(const TableBinding& table, plat::Vec2 screen);

}  // namespace scenes
