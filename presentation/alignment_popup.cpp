#include "presentation/alignment_popup.h"

#include "model/player_prefs.h"
#include "presentation/general_game_settings.h"

namespace presentation {

namespace {

// The popup's rest scale and the scale steps of its opening and closing.
constexpr float kRestScale = 1.5f;
// How long a page takes to pop in and settle before its buttons take input.
constexpr double kPageSettle = 0.3;

void Lock(plat::Element* a, plat::Element* b, bool touchable) {
  if (a) a->SetInteractable(touchable);
  if (b) b->SetInteractable(touchable);
}

}  // namespace

plat::Task GeneralGameSettings::AlignmentPopup() {
  if (!alignmentPopup) co_return;
  auto& tweens = GetEngine().Tweens();
  if (!alignmentPopup->ActiveSelf()) {
    if (alignmentBlack) alignmentBlack->SetActive(true);
    alignmentPopup->SetActive(true);
    tweens.Kill(alignmentPopup);
    alignmentPopup->SetLocalScale(0.0f);
    co_await plat::Wait{0.25};
    StartSequence(AlignmentAnimations());
    auto bounce = tweens.MakeSequence();
    bounce->Append(tweens.Scale(alignmentPopup, 1.7f, 0.2f));
    bounce->Append(tweens.Scale(alignmentPopup, 1.4f, 0.2f));
    bounce->Append(tweens.Scale(alignmentPopup, kRestScale, 0.2f));
  } else {
    tweens.Kill(alignmentPopup);
    auto shrink = tweens.MakeSequence();
    shrink->Append(tweens.Scale(alignmentPopup, 1.6f, 0.2f));
    shrink->Append(tweens.Scale(alignmentPopup, 0.0f, 0.2f));
    co_await plat::Wait{0.4};
    alignmentPopup->SetActive(false);
    if (alignmentBlack) alignmentBlack->SetActive(false);
  }
}

plat::Task GeneralGameSettings::AlignmentAnimations() {
  Lock(alignmentOne, alignmentTwo, false);
  auto& tweens = GetEngine().Tweens();
  if (lineContent) {
    tweens.Kill(lineContent);
    lineContent->SetLocalScale(0.0f);
  }
  co_await plat::Wait{0.35};
  if (lineContent) {
    // The page's own bounce: over, under, and to rest.
    auto bounce = tweens.MakeSequence();
    bounce->Append(tweens.Scale(lineContent, 1.2f, 0.15f));
    bounce->Append(tweens.Scale(lineContent, 0.9f, 0.1f));
    bounce->Append(tweens.Scale(lineContent, 1.0f, 0.05f));
  }
  co_await plat::Wait{0.25};
  Lock(alignmentOne, alignmentTwo, true);
}

namespace {
// Page two pops in as page one did; its card-style buttons take input only once it has settled,
// so that the second tap of a double tap on a card-order button picks no card style unseen.
plat::Task ShowCardStylePage(GeneralGameSettings& self) {
  Lock(self.alignmentOne, self.alignmentTwo, false);
  auto& tweens = self.GetEngine().Tweens();
  if (self.sortingContent) {
    self.sortingContent->SetActive(true);
    tweens.Kill(self.sortingContent);
    self.sortingContent->SetLocalScale(0.0f);
    auto bounce = tweens.MakeSequence();
    bounce->Append(tweens.Scale(self.sortingContent, 1.2f, 0.15f));
    bounce->Append(tweens.Scale(self.sortingContent, 0.9f, 0.1f));
    bounce->Append(tweens.Scale(self.sortingContent, 1.0f, 0.05f));
  }
  co_await plat::Wait{kPageSettle};
  Lock(self.alignmentOne, self.alignmentTwo, true);
}

void ChooseCardOrder(GeneralGameSettings& self, int order) {
  Lock(self.sortingHigh, self.sortingLow, false);
  PlayerPrefs(self.GetEngine().Store()).SetCardOrder(order);
  if (self.lineContent) self.lineContent->SetActive(false);
  if (self.circleA) self.circleA->SetActive(false);
  if (self.circleB) self.circleB->SetActive(true);
  self.StartSequence(ShowCardStylePage(self));
}

void ChooseCardStyle(GeneralGameSettings& self, const char* style) {
  Lock(self.alignmentOne, self.alignmentTwo, false);
  PlayerPrefs(self.GetEngine().Store()).SetCardStyle(style);
  // The closing runs on the settings manager, not with the game, so that starting the game
  // (which the table scene does next, and which ends the sequences of any game before it) does
  // not stop it half way.
  self.StartSequence(self.AlignmentPopup());
}
}  // namespace

void GeneralGameSettings::SortingHighButton() {
  ChooseCardOrder(*this, 1);
}

void GeneralGameSettings::SortingLowButton() {
  ChooseCardOrder(*this, 0);
}

void GeneralGameSettings::ClassicCardButton() {
  ChooseCardStyle(*this, "Classic");
}

void GeneralGameSettings::ModernCardButton() {
  ChooseCardStyle(*this, "New");
}

}  // namespace presentation
