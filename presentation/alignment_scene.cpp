#include <string>

#include "presentation/alignment_popup.h"
#include "presentation/general_game_settings.h"

namespace presentation {

namespace {

using plat::Element;
using plat::Vec2;
namespace n = alignment_names;

Element* Make(Element* parent, const std::string& name, Vec2 position, Vec2 size) {
  Element* e = parent->AddChild(name);
  e->SetLocalPosition(position);
  e->SetSize(size);
  return e;
}

Element* MakeText(Element* parent, const std::string& name, Vec2 position, Vec2 size,
                  const std::string& text, float fontSize) {
  Element* e = Make(parent, name, position, size);
  e->SetText(text);
  e->SetTextSize(fontSize);
  e->SetTextBold(true);
  return e;
}

// One choice of a page: a picture above its label, the whole tile pressable.
Element* MakeChoice(Element* page, const std::string& name, float x, const std::string& picture,
                    Vec2 pictureSize, const std::string& label) {
  Element* tile = Make(page, name, {x, 0}, {230, 250});
  tile->SetSprite("Images/UI/Panel");
  Element* icon = Make(tile, "Icon", {0, 25}, pictureSize);
  icon->SetSprite(picture);
  MakeText(tile, "Txt", {0, -95}, {220, 40}, label, 26);
  tile->MakeButton(nullptr);
  return tile;
}

}  // namespace

// The popup's own units are scaled by 1.5 at rest, so 700x460 here covers 1050x690 of the
// canvas and fits every screen from 4:3 (1440 wide) on.
void BuildAlignmentPopup(plat::Scene& scene, Element* canvas) {
  Element* black = Make(canvas, n::kAlignmentBlack, {0, 0}, {4000, 1200});
  black->SetSprite("Images/UI/Black");
  black->SetImageColor(plat::Color{0, 0, 0, 0.6f});
  // The backdrop takes the taps that would otherwise reach the table under it.
  black->SetOnTouch([] {});

  Element* popup = Make(canvas, n::kAlignmentPopup, {0, 0}, {700, 460});
  Element* bg = Make(popup, n::kAlignmentBg, {0, 0}, {700, 460});
  bg->SetSprite("Images/PopupStable/GeneralPopup");
  Element* icon = Make(popup, n::kAlignmentIcon, {0, 215}, {90, 90});
  icon->SetSprite("Images/Bidding/TopIcon");
  MakeText(popup, n::kAlignmentTitle, {0, 150}, {640, 50}, "How Should Your Cards Be Arranged?",
           28);

  Element* line = Make(popup, n::kLineContent, {0, -5}, {700, 260});
  MakeChoice(line, n::kSortingHigh, -135, "Images/BigSetting/Icons/HighFirst", {150, 150},
             "High First");
  MakeChoice(line, n::kSortingLow, 135, "Images/BigSetting/Icons/LowFirst", {150, 150},
             "Low First");

  Element* sorting = Make(popup, n::kSortingContent, {0, -5}, {700, 260});
  MakeChoice(sorting, n::kAlignmentOne, -135, "Images/Cards/Classic/S13", {110, 154}, "Classic");
  MakeChoice(sorting, n::kAlignmentTwo, 135, "Images/Cards/New/S13", {110, 154}, "Modern");
  sorting->SetActive(false);

  MakeText(popup, n::kAlignmentWarning, {0, -160}, {640, 36},
           "You can change both later in the settings.", 20);

  // Two grey dots with the filled marker of the page shown over them.
  for (float x : {-18.0f, 18.0f}) {
    Element* dot = Make(popup, "Dot", {x, -200}, {18, 18});
    dot->SetSprite("Images/UI/WhiteCircle");
    dot->SetImageColor(plat::Color::Grey(0.5f));
  }
  Element* circleA = Make(popup, n::kCircleA, {-18, -200}, {18, 18});
  circleA->SetSprite("Images/UI/WhiteCircle");
  Element* circleB = Make(popup, n::kCircleB, {18, -200}, {18, 18});
  circleB->SetSprite("Images/UI/WhiteCircle");
  circleB->SetActive(false);

  black->SetActive(false);
  popup->SetActive(false);
  scene.AddManager<AlignmentPopupBinding>(black, popup);
}

AlignmentPopupBinding::AlignmentPopupBinding(plat::Scene& scene, Element* backdrop, Element* popup)
    : plat::Behaviour(scene), backdrop_(backdrop), popup_(popup) {}

void AlignmentPopupBinding::Awake() {
  auto* settings = GetScene().FindManager<GeneralGameSettings>();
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
  settings->sortingHigh = popup_->Find(std::string(n::kLineContent) + "/" + n::kSortingHigh);
  settings->sortingLow = popup_->Find(std::string(n::kLineContent) + "/" + n::kSortingLow);
  settings->alignmentOne = popup_->Find(std::string(n::kSortingContent) + "/" + n::kAlignmentOne);
  settings->alignmentTwo = popup_->Find(std::string(n::kSortingContent) + "/" + n::kAlignmentTwo);
  settings->sortingHigh->SetOnClick([settings] { settings->SortingHighButton(); });
  settings->sortingLow->SetOnClick([settings] { settings->SortingLowButton(); });
  settings->alignmentOne->SetOnClick([settings] { settings->ClassicCardButton(); });
  settings->alignmentTwo->SetOnClick([settings] { settings->ModernCardButton(); });
}

}  // namespace presentation
