/*
 * Runs the avatar grid: each tile is an Avatars that marks itself and saves the choice, while
 * AvatarPopup owns the tiles and plays the opening and closing. A tap saves at once, so the apply
 * button just closes the popup. Opening and closing share one cancellable sequence slot, and
 * isClosing_ tells a popup that is shrinking from one that is open.
 */
#include "presentation/avatar_popup.h"

#include "model/player_prefs.h"
#include "model/player_profile.h"
#include "presentation/popup_motion.h"
#include "presentation/settings_rules.h"

namespace presentation {

using plat::Element;

Avatars::Avatars(plat::Engine& engine, Element* tileElement, Element* mark)
    : tile(tileElement), selectedIcon(mark), engine_(&engine) {
  if (tile) avatarImg = tile->Find("Mask/Avatar");
}

void Avatars::Start() {
  if (!tile) return;
  avatarNo = tile->Name();
  if (avatarImg) avatarImg->SetSprite(AvatarPicture(avatarNo));
  std::string stored = PlayerPrefs(engine_->Store()).GetPlayerAvatar();
  // A stored value of three or more characters is compared as "0", which names no tile.
  if (stored.size() >= 3) stored = "0";
  SetSelected(stored == avatarNo);
}

void Avatars::SetSelected(bool on) {
  selected = on;
  if (selectedIcon) selectedIcon->SetActive(on);
}

void Avatars::PickAvatar(std::vector<Avatars>& all) {
  // Tiles hidden at this moment keep their marks; Start settles those at the next opening.
  for (Avatars& other : all)
    if (other.tile && other.tile->ActiveInHierarchy()) other.SetSelected(false);
  SetSelected(true);
  // The choice goes to both the store and the live profile, so the two agree without a reload.
  PlayerPrefs(engine_->Store()).SetPlayerAvatar(avatarNo);
  model::Profile(*engine_).playerAvatar = avatarNo;
  engine_->MarkDirty();
}

AvatarPopup::AvatarPopup(plat::Engine& engine, AvatarPopupView view, std::function<void()> closing)
    : engine_(engine), view_(std::move(view)), closing_(std::move(closing)) {
  if (view_.avatarMidContent) midRest_ = view_.avatarMidContent->LocalPosition();
  tiles_.reserve(view_.tiles.size());
  for (Element* tile : view_.tiles)
    tiles_.emplace_back(engine_, tile, tile ? tile->Find("Selected") : nullptr);
  for (std::size_t i = 0; i < tiles_.size(); ++i)
    if (Element* tile = tiles_[i].tile)
      tile->MakeButton([this, i] { tiles_[i].PickAvatar(tiles_); });
  if (view_.applyPress)
    view_.applyPress->MakeButton([this] {
      // During the closing IsOpen is false, so a second press is dropped instead of toggling the
      // popup open again.
      if (IsOpen()) AvatarPopupToggle();
    });
}

AvatarPopup::~AvatarPopup() {
  // Open and Close use members of this object after their waits, so neither may outlive it.
  engine_.Sequences().CancelOwner(this);
}

bool AvatarPopup::IsOpen() const {
  return Showing(view_.avatarPopup) && !isClosing_;
}

void AvatarPopup::AvatarPopupToggle() {
  if (!view_.avatarPopup) return;
  bool close = IsOpen();
  engine_.Sequences().Cancel(toggle_);
  toggle_ = engine_.Start(this, close ? Close() : Open());
}

plat::Task AvatarPopup::Open() {
  // A Close that was cancelled midway never reaches its last line, so the flag is cleared here.
  isClosing_ = false;
  // The marks are read again at every opening: the avatar may have been stepped from the
  // settings popup since, and a mark on another avatar than the player's would be wrong.
  for (Avatars& tile : tiles_)
    tile.Start();
  if (Element* mid = view_.avatarMidContent) {
    engine_.Tweens().Kill(mid);
    mid->SetLocalPosition({midRest_.x, midRest_.y - 1000});
    engine_.Tweens().MoveLocal(mid, midRest_, 0.3f);
  }
  if (view_.avatarTitle) view_.avatarTitle->SetText("Avatars");
  if (view_.applyButton) view_.applyButton->SetText("Apply");
  PopupBounce(engine_, view_.avatarPopup, view_.avatarBlack, {1.7f, 1.4f, 1.5f});
  if (Element* icon = view_.avatarIcon) {
    icon->SetLocalScale(0);
    co_await plat::Wait{0.4};
    ScaleSteps(engine_, icon, {{1.2f, 0.2f}, {0.9f, 0.2f}, {1.0f, 0.2f}});
  }
}

plat::Task AvatarPopup::Close() {
  isClosing_ = true;
  // Runs before the shrink, so the callback fires even if a reopening then cancels the closing.
  if (closing_) closing_();
  co_await PopupShrink(view_.avatarPopup, view_.avatarBlack);
  isClosing_ = false;
}

}  // namespace presentation
