#pragma once

#include "platform/engine.h"

namespace presentation {

// Names of the hand-layout popup's elements, found by the tests and the headless runner.
namespace alignment_names {
inline constexpr const char* kAlignmentBlack = "AlignmentBlack";
inline constexpr const char* kAlignmentPopup = "AlignmentPopup";
inline constexpr const char* kLineContent = "LineContent";
inline constexpr const char* kSortingContent = "SortingContent";
inline constexpr const char* kCircleA = "CircleA";
inline constexpr const char* kCircleB = "CircleB";
inline constexpr const char* kSortingHigh = "SortingHigh";
inline constexpr const char* kSortingLow = "SortingLow";
inline constexpr const char* kAlignmentOne = "AlignmentOne";
inline constexpr const char* kAlignmentTwo = "AlignmentTwo";
inline constexpr const char* kAlignmentTitle = "AlignmentTitle";
inline constexpr const char* kAlignmentWarning = "AlignmentWarning";
inline constexpr const char* kAlignmentIcon = "AlignmentIcon";
inline constexpr const char* kAlignmentBg = "AlignmentBg";
}  // namespace alignment_names

// Where the scene puts the hand-layout popup and its backdrop on the canvas.
struct AlignmentPlaces {
  plat::Vec2 backdrop, backdropSize;
  plat::Vec2 popup, popupSize;
};

// Makes the hand-layout popup (hidden) under a parent: a backdrop, the popup with its two pages
// (card order, then card style), the page markers and the four choice buttons, laid out in the
// popup's own units. The card-order buttons are wired to GeneralGameSettings when the scene
// wakes; the card-style buttons, the popup's last answer, are wired by the table scene, whose
// first game they deal.
void BuildAlignmentPopup(plat::Scene& scene, plat::Element* canvas, const AlignmentPlaces& places);

// Hands the hand-layout popup's elements to GeneralGameSettings and binds its card-order buttons
// once every manager of the scene exists, whatever order the scene added them in.
class AlignmentPopupBinding : public plat::Behaviour {
 public:
  AlignmentPopupBinding(plat::Scene& scene, plat::Element* backdrop, plat::Element* popup);
  void Awake() override;

 private:
  plat::Element* backdrop_;
  plat::Element* popup_;
};

}  // namespace presentation
