/*
 * Plays the spades-broken effect as a coroutine that clones a template, starts two helpers for the
 * caption and the breaking spade, and paces the whole by fixed waits. All three coroutines note
 * run_ and compare it after every wait, so a run that has been replaced gives up before touching a
 * copy already destroyed. NewGame cancels a run by changing that counter.
 */
#include "presentation/spades_broken_manager.h"

#include "presentation/sound_manager.h"
#include "presentation/sound_table.h"
#include "presentation/spades_broken_controller.h"

namespace presentation {

using plat::Element;
using plat::Wait;

void SpadesBrokenManager::Awake() {
  // The burst's pictures are made with each run: a window decodes them ahead.
  GetEngine().PreparePictures(ParticleBurstPictures());
}

plat::Task SpadesBrokenManager::SpadesBrokenAnim() {
  if (animProtection) co_return;
  auto& tweens = GetEngine().Tweens();
  // Raising the counter makes this the current run; the helpers read the same value when they
  // start.
  const std::uint64_t run = ++run_;
  animProtection = true;
  SpadesBrokenParts parts;
  // Without a template or a holder no copy is made, yet the sound and the waits still run, so
  // animProtection is held just as long.
  if (view.spadesTemplate && view.spadesAnimHolder) {
    copy_ = view.spadesTemplate->Clone(view.spadesAnimHolder);
    copy_->SetLocalPosition(view.position);
    copy_->SetLocalRotation(0);
    copy_->SetActive(true);
    if (auto* controller = copy_->GetComponent<SpadesBrokenController>())
      parts = controller->PartsOf(*copy_);
  }
  co_await Wait{0.25};
  if (run != run_) co_return;

  if (parts.spadesA) {
    parts.spadesA->SetActive(true);
    parts.spadesA->SetLocalScale(0.0f);
  }
  if (sound)
    sound->SpadesBrokenSound();
  else
    PlaySoundOp(GetEngine(), SoundOp::SpadesBrokenSound);
  if (parts.spadesA) {
    auto pop = tweens.MakeSequence();
    pop->Append(tweens.Scale(parts.spadesA, 1.2f, 0.2f))
        .Append(tweens.Scale(parts.spadesA, 1.0f, 0.2f));
  }
  StartSequence(SpadesTxtAnim(parts.spadesTxt, parts.spadesParticle));
  StartSequence(SpadesBreakingAnim(parts.spadesA, parts.spadesB));
  co_await Wait{1.2};
  if (run != run_) co_return;

  // The closing tweens last 0.15 s, the same as the wait after them, so the copy goes once they
  // have run: 0.25 + 1.2 + 0.15 = 1.6 s in all.
  if (parts.spadesB) tweens.Scale(parts.spadesB, 0.0f, 0.15f);
  if (parts.spadesTxt) {
    tweens.Scale(parts.spadesTxt, 3.0f, 0.15f);
    tweens.Fade(parts.spadesTxt, 0.0f, 0.15f);
  }
  co_await Wait{0.15};
  if (run != run_) co_return;

  animProtection = false;
  if (copy_) copy_->Destroy();
  copy_ = nullptr;
}

plat::Task SpadesBrokenManager::SpadesTxtAnim(Element* chosen, Element* chosenParticle) {
  const std::uint64_t run = run_;
  auto& tweens = GetEngine().Tweens();
  co_await Wait{0.1};
  if (run != run_) co_return;
  if (chosen) {
    chosen->SetActive(true);
    chosen->SetImageAlpha(0.0f);
    chosen->SetLocalScale(4.0f);
    tweens.Fade(chosen, 1.0f, 0.15f);
    auto drop = tweens.MakeSequence();
    drop->Append(tweens.Scale(chosen, 0.9f, 0.2f)).Append(tweens.Scale(chosen, 1.0f, 0.1f));
  }
  co_await Wait{0.2};
  if (run != run_) co_return;
  ShowParticleBurst(chosenParticle);
}

plat::Task SpadesBrokenManager::SpadesBreakingAnim(Element* chosenA, Element* chosenB) {
  const std::uint64_t run = run_;
  auto& tweens = GetEngine().Tweens();
  // The whole spade's pop takes 0.4 s, so this fade begins during its last 0.1 s.
  co_await Wait{0.3};
  if (run != run_) co_return;
  if (chosenA) {
    chosenA->SetActive(true);
    tweens.Fade(chosenA, 0.0f, 0.15f);
  }
  if (chosenB) {
    chosenB->SetActive(true);
    chosenB->SetImageAlpha(0.0f);
    tweens.Fade(chosenB, 1.0f, 0.15f);
    auto pop = tweens.MakeSequence();
    pop->Append(tweens.Scale(chosenB, 1.2f, 0.1f)).Append(tweens.Scale(chosenB, 1.0f, 0.15f));
  }
}

void SpadesBrokenManager::NewGame() {
  // A cancelled run returns early and skips its own cleanup, so the flag and the copy are reset
  // here.
  ++run_;
  animProtection = false;
  if (copy_) copy_->Destroy();
  copy_ = nullptr;
}

}  // namespace presentation
