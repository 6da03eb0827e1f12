#include "presentation/general_game_settings.h"

#include "platform/instance.h"

namespace presentation {

GeneralGameSettings::~GeneralGameSettings() {
  plat::ClearInstance(GetEngine(), this);
}

void GeneralGameSettings::Awake() {
  plat::SetInstance(GetEngine(), this);
}

// The new-game popup opens with the popup bounce and closes by shrinking away; its content
// comes with the settings screens.
plat::Task GeneralGameSettings::NewGamePopupToggleIE(int state) {
  if (!newGamePopup) co_return;
  auto& tweens = GetEngine().Tweens();
  if (!newGamePopup->ActiveSelf()) {
    if (newGameBlack) newGameBlack->SetActive(true);
    newGamePopup->SetActive(true);
    if (newCloseButton) newCloseButton->SetActive(state == 0);
    newGamePopup->SetLocalScale(0);
    auto seq = tweens.MakeSequence();
    seq->Append(tweens.Scale(newGamePopup, 1.7f, 0.2f));
    seq->Append(tweens.Scale(newGamePopup, 1.4f, 0.2f));
    seq->Append(tweens.Scale(newGamePopup, 1.5f, 0.2f));
  } else {
    auto seq = tweens.MakeSequence();
    seq->Append(tweens.Scale(newGamePopup, 1.6f, 0.2f));
    seq->Append(tweens.Scale(newGamePopup, 0.0f, 0.2f));
    co_await plat::Wait{0.4};
    newGamePopup->SetActive(false);
    if (newGameBlack) newGameBlack->SetActive(false);
  }
}

}  // namespace presentation
