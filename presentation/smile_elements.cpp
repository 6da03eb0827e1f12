/*
 * Builds the bubbles, the emoji button and the picker, and ties taps to the manager. The manager's
 * view is copied first, because it holds the picture paths that the picker faces need. The new
 * elements are filled into that copy, which is stored back at the end; until then the manager's
 * own view lacks them.
 */
#include "presentation/smile_elements.h"

#include <string>

namespace presentation {

using plat::Element;

namespace {

constexpr const char* kSeatLetters[4] = {"A", "B", "C", "D"};
constexpr const char* kButtonNames[6] = {"SmileA", "SmileB", "SmileC",
                                         "SmileD", "SmileE", "SmileF"};

// The face a picker button shows: the main layer of the reaction it sends.
const std::string& FaceOf(const SmileView& view, Reaction r) {
  // The reaction number indexes arrays of three, so it must be 0 to 2.
  return r.kind == ReactionKind::Good ? view.goodSmilesA[r.number] : view.badSmilesA[r.number];
}

}  // namespace

SmileElements BuildSmileElements(Element* parent, const SmileLayout& layout, SmileManager& smiles) {
  SmileElements out;
  SmileView& view = out.view;
  view = smiles.view;
  for (int seat = 0; seat < 4; ++seat) {
    Element* bubble = parent->AddChild(std::string("SmileBubble") + kSeatLetters[seat]);
    bubble->SetSprite("Images/Reactions/Bubble");
    // The bubble's art is 280x260 with its tail below on the left.
    bubble->SetSize({layout.bubbleSize, layout.bubbleSize * 260 / 280});
    bubble->SetLocalPosition(layout.bubbles[seat]);
    // With the default width of 180 a face is 104.4 wide and 14.4 off the centre. Both layers
    // share that place, so the second fades in exactly where the first one sits.
    float face = layout.bubbleSize * 0.58f;
    Element* main = bubble->AddChild("SmileA");
    main->SetSize({face, face});
    main->SetLocalPosition({0, layout.bubbleSize * 0.08f});
    Element* second = bubble->AddChild("SmileB");
    second->SetSize({face, face});
    second->SetLocalPosition({0, layout.bubbleSize * 0.08f});
    bubble->SetActive(false);
    view.smileContainers[seat] = bubble;
    view.smileA[seat] = main;
    view.smileB[seat] = second;
  }

  Element* button = parent->AddChild("EmojiButton");
  button->SetSprite("Images/Reactions/EmojiButton");
  button->SetSize({layout.buttonSize, layout.buttonSize});
  button->SetLocalPosition(layout.emojiButton);
  button->MakeButton([&smiles] { smiles.PlayerSmileAction(); });
  out.emojiButton = button;

  // One row of six on the picker's bar: the good reactions, then the bad ones.
  constexpr float kCell = 145;
  Element* picker = parent->AddChild("EmojiPicker");
  picker->SetSprite("Images/Reactions/Picker");
  picker->SetSize({900, 200});
  picker->SetLocalPosition(layout.picker);
  for (int i = 0; i < 6; ++i) {
    PickerButton which = kPickerButtons[i];
    Element* b = picker->AddChild(kButtonNames[i]);
    b->SetSprite("Images/Reactions/PickerButton");
    b->SetSize({130, 130});
    // Centres the row: the buttons run from -362.5 to 362.5, and with half a button added the row
    // ends at 427.5, inside the bar's half width of 450.
    b->SetLocalPosition({(static_cast<float>(i) - 2.5f) * kCell, 0});
    // The manager is captured by reference, so it must outlive the buttons.
    b->MakeButton([&smiles, which] { smiles.SmileAction(which); });
    Element* faceImage = b->AddChild("Face");
    faceImage->SetSprite(FaceOf(view, PickerReaction(which)));
    faceImage->SetSize({104, 104});
    out.pickerButtons[i] = b;
  }
  picker->SetActive(false);
  view.playerSmileContainer = picker;
  smiles.view = view;
  return out;
}

}  // namespace presentation
