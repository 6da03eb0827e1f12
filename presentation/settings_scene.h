#pragma once

#include "platform/element.h"
#include "presentation/avatar_popup.h"
#include "presentation/settings_popup.h"

namespace presentation {

// The settings popup, its delete-data question and the avatar popup, built hidden at the
// middle of a canvas, above everything built before them.
struct SettingsElements {
  SettingsPopupView settings;
  AvatarPopupView avatars;
};
SettingsElements BuildSettingsPopups(plat::Element* canvas);

// A full-screen dimmer behind a popup, hidden until the popup opens; taps on it are taken so
// that nothing under the popup is pressed.
plat::Element* MakeBackdrop(plat::Element* canvas, const char* name);
// A button with a picture and a caption in its child "Txt".
plat::Element* MakeCaptioned(plat::Element* parent, const char* name, plat::Vec2 at,
                             plat::Vec2 size, const char* sprite, const char* caption,
                             float fontSize);

}  // namespace presentation
