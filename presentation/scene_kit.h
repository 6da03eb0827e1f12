#pragma once

#include <string>

#include "platform/element.h"

namespace presentation {

// Makes a child element at a local position with a size, showing a picture when one is named.
// The scene builders lay out every element through these.
plat::Element* MakeElement(plat::Element* parent, const std::string& name, plat::Vec2 position,
                           plat::Vec2 size, const std::string& sprite = "");

// Makes a child element that shows a text of a size, in bold or not.
plat::Element* MakeText(plat::Element* parent, const std::string& name, plat::Vec2 position,
                        plat::Vec2 size, const std::string& text, float fontSize,
                        bool bold = false);

}  // namespace presentation
