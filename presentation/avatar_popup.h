#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace presentation {

// One tile of the avatar popup. The tile's element is named by its avatar number ("1".."36"),
// shows the picture in its child "Mask"/"Avatar" and marks the player's choice with
// `selectedIcon`.
class Avatars {
 public:
  Avatars(plat::Engine& engine, plat::Element* tile, plat::Element* selectedIcon);

  // Shows the tile's picture and marks it when it is the stored avatar.
  void Start();
  // The tile's touch: unmarks every tile of the list that is showing, marks this one and stores
  // its number as the player's avatar.
  void PickAvatar(std::vector<Avatars>& all);
  void SetSelected(bool selected);

  std::string avatarNo;
  bool selected = false;
  plat::Element* tile = nullptr;
  plat::Element* selectedIcon = nullptr;
  plat::Element* avatarImg = nullptr;

 private:
  plat::Engine* engine_;
};

// The elements of the avatar popup: its backdrop, popup, middle content (holding the tiles),
// title, title icon, the text of its apply button and the 36 tiles.
struct AvatarPopupView {
  plat::Element* avatarBlack = nullptr;
  plat::Element* avatarPopup = nullptr;
  plat::Element* avatarMidContent = nullptr;
  plat::Element* avatarTitle = nullptr;
  plat::Element* avatarIcon = nullptr;
  plat::Element* applyButton = nullptr;
  // The button whose caption `applyButton` is; it closes the popup.
  plat::Element* applyPress = nullptr;
  std::vector<plat::Element*> tiles;
};

// The avatar popup: the grid of the 36 avatars, the player's choice marked.
class AvatarPopup {
 public:
  // `closing` runs as the popup starts to close (the settings popup refreshes its content).
  AvatarPopup(plat::Engine& engine, AvatarPopupView view, std::function<void()> closing);
  ~AvatarPopup();
  AvatarPopup(const AvatarPopup&) = delete;
  AvatarPopup& operator=(const AvatarPopup&) = delete;

  void AvatarPopupToggle();
  bool IsOpen() const;
  std::vector<Avatars>& Tiles() { return tiles_; }
  const AvatarPopupView& View() const { return view_; }

 private:
  plat::Task Open();
  plat::Task Close();

  plat::Engine& engine_;
  AvatarPopupView view_;
  std::function<void()> closing_;
  std::vector<Avatars> tiles_;
  plat::Vec2 midRest_{};
  plat::SequenceId toggle_ = 0;
  bool isClosing_ = false;
};

}  // namespace presentation
