/*
 * Plays the popups' scale motions as tween sequences. Opening and closing both kill the popup's
 * running tweens before starting their own, so a reversal midway does not leave two motions on one
 * scale.
 */
#include "presentation/popup_motion.h"

namespace presentation {

plat::SequenceRef ScaleSteps(plat::Engine& engine, plat::Element* element,
                             std::initializer_list<ScaleStep> steps, plat::Ease ease) {
  auto& tweens = engine.Tweens();
  auto seq = tweens.MakeSequence();
  for (const ScaleStep& s : steps) {
    auto t = tweens.Scale(element, s.scale, s.seconds);
    t->SetEase(ease);
    seq->Append(t);
  }
  return seq;
}

plat::SequenceRef PopupBounce(plat::Engine& engine, plat::Element* popup, plat::Element* backdrop,
                              std::initializer_list<float> scales) {
  SetShown(backdrop, true);
  popup->SetActive(true);
  popup->SetLocalScale(0);
  engine.PreparePicturesOf(*popup);
  engine.Tweens().Kill(popup);
  auto& tweens = engine.Tweens();
  auto seq = tweens.MakeSequence();
  for (float s : scales)
    seq->Append(tweens.Scale(popup, s, 0.2f));
  return seq;
}

plat::Task PopupShrink(plat::Element* popup, plat::Element* backdrop) {
  auto& engine = popup->GetEngine();
  engine.Tweens().Kill(popup);
  // The sequence is not awaited; the wait below matches its 0.2 + 0.2 s, so changing a step means
  // changing the wait too, or the popup hides too early or late.
  ScaleSteps(engine, popup, {{1.6f, 0.2f}, {0.0f, 0.2f}});
  co_await plat::Wait{0.4};
  popup->SetActive(false);
  SetShown(backdrop, false);
}

bool Showing(const plat::Element* popup) {
  return popup != nullptr && popup->ActiveInHierarchy();
}

void SetShown(plat::Element* element, bool shown) {
  if (element) element->SetActive(shown);
}

}  // namespace presentation
