/*
 * Builds plain and text elements under a given parent for the scene code; a text element is a
 * plain one with its text settings added.
 */
#include "presentation/scene_kit.h"

namespace presentation {

plat::Element* MakeElement(plat::Element* parent, const std::string& name, plat::Vec2 position,
                           plat::Vec2 size, const std::string& sprite) {
  plat::Element* e = parent->AddChild(name);
  e->SetLocalPosition(position);
  e->SetSize(size);
  // An empty name skips SetSprite, which is how MakeText gets an element without a picture.
  if (!sprite.empty()) e->SetSprite(sprite);
  return e;
}

plat::Element* MakeText(plat::Element* parent, const std::string& name, plat::Vec2 position,
                        plat::Vec2 size, const std::string& text, float fontSize, bool bold) {
  plat::Element* e = MakeElement(parent, name, position, size);
  e->SetText(text);
  e->SetTextSize(fontSize);
  e->SetTextBold(bold);
  return e;
}

}  // namespace presentation
