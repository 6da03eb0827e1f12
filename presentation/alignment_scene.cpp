/*
 * Builds the hand-layout popup as a hidden element tree and connects it to GeneralGameSettings in
 * two stages. BuildAlignmentPopup runs first: it makes both pages and their tiles with empty
 * buttons, then adds AlignmentPopupBinding to the scene with the backdrop and popup. When the
 * scene wakes, Awake looks the parts up by the names they were built with, stores them in the
 * settings manager's fields and binds the card-order tiles. From then on GeneralGameSettings
 * opens, pages and closes what was built here.
 */
#include <string>

#include "presentation/alignment_popup.h"
#include "presentation/general_game_settings.h"
#include "presentation/scene_kit.h"

namespace presentation {

namespace {

using plat::Element;
using plat::Vec2;
namespace n = alignment_names;

// One choice of a page: a picture above its label, the whole tile pressable.
Element* MakeChoice(Element* page, const std::string& name, float x, const std::string& picture,
                    Vec2 pictureSize, const std::string& label) {
  // The tiles of a page sit at x = -135 and 135, so with a width of 230 they cover -250 to -20 and
  // 20 to 250, leaving a gap of 40.
  Element* tile = MakeElement(page, name, {x, 0}, {230, 250});
  tile->SetSprite("Images/UI/Panel");
  Element* icon = MakeElement(tile, "Icon", {0, 25}, pictureSize);
  icon->SetSprite(picture);
  MakeText(tile, "Txt", {0, -95}, {220, 40}, label, 26, true);
  // The button starts without a handler; one is set later, by Awake for the card-order tiles.
  tile->MakeButton(nullptr);
  return tile;
}

}  // namespace

// The popup's own units are scaled by 1.5 at rest; the page contents keep inside its 700x460.
void BuildAlignmentPopup(plat::Scene& scene, Element* canvas, const AlignmentPlaces& places) {
  Element* black = MakeElement(canvas, n::kAlignmentBlack, places.backdrop, places.backdropSize);
  black->SetSprite("Images/UI/Black");
  black->SetImageColor(plat::Color{0, 0, 0, 0.6f});
  // The backdrop takes the taps that would otherwise reach the table under it.
  black->SetOnTouch([] {});

  Element* popup = MakeElement(canvas, n::kAlignmentPopup, places.popup, places.popupSize);
  Element* bg = MakeElement(popup, n::kAlignmentBg, {0, 0}, {700, 460});
  bg->SetSprite("Images/PopupStable/GeneralPopup");
  Element* icon = MakeElement(popup, n::kAlignmentIcon, {0, 215}, {90, 90});
  icon->SetSprite("Images/Bidding/TopIcon");
  MakeText(popup, n::kAlignmentTitle, {0, 138}, {640, 50}, "How Should Your Cards Be Arranged?", 28,
           true);

  Element* line = MakeElement(popup, n::kLineContent, {0, -5}, {700, 260});
  MakeChoice(line, n::kSortingHigh, -135, "Images/BigSetting/Icons/HighFirst", {150, 150},
             "High First");
  MakeChoice(line, n::kSortingLow, 135, "Images/BigSetting/Icons/LowFirst", {150, 150},
             "Low First");

  Element* sorting = MakeElement(popup, n::kSortingContent, {0, -5}, {700, 260});
  MakeChoice(sorting, n::kAlignmentOne, -135, "Images/Cards/Classic/S13", {110, 154}, "Classic");
  MakeChoice(sorting, n::kAlignmentTwo, 135, "Images/Cards/New/S13", {110, 154}, "Modern");
  // Page one alone is active at the start; ChooseCardOrder hides it and ShowCardStylePage
  // activates this one.
  sorting->SetActive(false);

  MakeText(popup, n::kAlignmentWarning, {0, -160}, {640, 36},
           "You can change both later in the settings.", 20, true);

  // Two grey dots with the filled marker of the page shown over them.
  for (float x : {-18.0f, 18.0f}) {
    Element* dot = MakeElement(popup, "Dot", {x, -200}, {18, 18});
    dot->SetSprite("Images/UI/WhiteCircle");
    dot->SetImageColor(plat::Color::Grey(0.5f));
  }
  Element* circleA = MakeElement(popup, n::kCircleA, {-18, -200}, {18, 18});
  circleA->SetSprite("Images/UI/WhiteCircle");
  Element* circleB = MakeElement(popup, n::kCircleB, {18, -200}, {18, 18});
  circleB->SetSprite("Images/UI/WhiteCircle");
  // Marker B belongs to page two, so it stays hidden until ChooseCardOrder swaps it with marker A.
  circleB->SetActive(false);

  // AlignmentPopup reads the popup's own active flag to pick its direction, so starting inactive
  // makes its first call open it.
  black->SetActive(false);
  popup->SetActive(false);
  scene.AddManager<AlignmentPopupBinding>(black, popup);
}

AlignmentPopupBinding::AlignmentPopupBinding(plat::Scene& scene, Element* backdrop, Element* popup)
    : plat::Behaviour(scene), backdrop_(backdrop), popup_(popup) {}

void AlignmentPopupBinding::Awake() {
  auto* settings = GetScene().FindManager<GeneralGameSettings>();
  // Without a settings manager nothing is bound and the popup stays hidden.
  if (!settings) return;
  settings->alignmentBlack = backdrop_;
  settings->alignmentPopup = popup_;
  settings->alignmentBg = popup_->Find(n::kAlignmentBg);
  settings->alignmentIcon = popup_->Find(n::kAlignmentIcon);
  settings->alignmentTitle = popup_->Find(n::kAlignmentTitle);
  settings->alignmentWarning = popup_->Find(n::kAlignmentWarning);
  settings->lineContent = popup_->Find(n::kLineContent);
  settings->sortingContent = popup_->Find(n::kSortingContent);
  settings->circleA = popup_->Find(n::kCircleA);
  settings->circleB = popup_->Find(n::kCircleB);
  // The tiles lie one level deeper than the pages, so the path names the page first, such as
  // LineContent/SortingHigh.
  settings->sortingHigh = popup_->Find(std::string(n::kLineContent) + "/" + n::kSortingHigh);
  settings->sortingLow = popup_->Find(std::string(n::kLineContent) + "/" + n::kSortingLow);
  settings->alignmentOne = popup_->Find(std::string(n::kSortingContent) + "/" + n::kAlignmentOne);
  settings->alignmentTwo = popup_->Find(std::string(n::kSortingContent) + "/" + n::kAlignmentTwo);
  settings->sortingHigh->SetOnClick([settings] { settings->SortingHighButton(); });
  settings->sortingLow->SetOnClick([settings] { settings->SortingLowButton(); });
}

}  // namespace presentation
