/*
 * Shows a message bar under the engine's persistent root and starts a coroutine that fades and
 * destroys it.
 */
#include "presentation/toast.h"

#include <algorithm>

namespace presentation {

namespace {

constexpr float kFadeSeconds = 0.4f;

plat::Task CloseLater(plat::Engine& engine, plat::Element* toast, double seconds) {
  // The fade is part of the requested time: 5 s means 4.6 s still and 0.4 s fading. Requests under
  // 0.4 s still get the full fade.
  co_await plat::Wait{std::max(0.0, seconds - kFadeSeconds)};
  engine.Tweens().Fade(toast, 0, kFadeSeconds);
  if (plat::Element* text = toast->Find("Txt")) engine.Tweens().TextFade(text, 0, kFadeSeconds);
  co_await plat::Wait{kFadeSeconds};
  toast->Destroy();
}

}  // namespace

plat::Element* ShowToast(plat::Engine& engine, std::string message, double seconds) {
  plat::Vec2 screen = engine.ScreenSize();
  plat::Element* toast = engine.PersistentRoot()->AddChild("Toast");
  // An image part with no picture draws a plain rectangle of its colour.
  toast->SetSprite("");
  toast->SetImageColor(plat::Color::Grey(0.08f, 0.85f));
  // A 1000-wide screen gives a bar of 920, a 1920-wide one the full 1400.
  toast->SetSize({std::min(1400.0f, screen.x - 80), 90});
  toast->SetLocalPosition({0, -screen.y / 2 + 110});
  plat::Element* text = toast->AddChild("Txt");
  text->SetSize({toast->Size().x - 40, 80});
  text->SetText(std::move(message));
  text->SetTextSize(30);
  engine.Start(toast, CloseLater(engine, toast, seconds));
  return toast;
}

}  // namespace presentation
