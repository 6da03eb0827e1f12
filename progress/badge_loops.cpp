/*
 * Drives three repeating pulses from one coroutine. StartLoop clears the element's earlier
 * sequences and tweens, resets its scale and starts Loop with the element as owner; Loop then
 * queues one round of tweens, waits for its length and repeats.
 */
#include "progress/badge_loops.h"

#include "presentation/popup_motion.h"

namespace progress {

namespace {

enum class LoopKind { Breathing, Glow, TapHint };

plat::Task Loop(plat::Element* e, LoopKind kind) {
  auto& engine = e->GetEngine();
  auto& tweens = engine.Tweens();
  while (true) {
    // Visibility is tested only between rounds, so the loop of a hidden element can last up to 2 s
    // more.
    if (!e->ActiveInHierarchy()) {
      tweens.Kill(e);
      co_return;
    }
    switch (kind) {
      case LoopKind::Breathing:
        presentation::ScaleSteps(engine, e, {{1.05f, 1.0f}, {1.0f, 1.0f}});
        // The wait equals the two steps, 1 + 1 s, so rounds do not overlap on the element.
        co_await plat::Wait{2.0};
        break;
      case LoopKind::Glow: {
        auto seq = tweens.MakeSequence();
        seq->Append(tweens.Fade(e, 0.4f, 1.0f));
        seq->Append(tweens.Fade(e, 0.8f, 1.0f));
        co_await plat::Wait{2.0};
        break;
      }
      case LoopKind::TapHint:
        presentation::ScaleSteps(engine, e, {{1.1f, 0.5f}, {1.0f, 0.5f}});
        co_await plat::Wait{1.0};
        break;
    }
  }
}

plat::SequenceId StartLoop(plat::Element* e, LoopKind kind) {
  if (!e) return 0;
  auto& engine = e->GetEngine();
  // A loop started again replaces the one running: two loops would fight over the element.
  engine.Sequences().CancelOwner(e);
  engine.Tweens().Kill(e);
  // Breathing leaves visibility alone, so on a hidden element it ends at Loop's first check.
  if (kind != LoopKind::Breathing) e->SetActive(true);
  e->SetLocalScale(1);
  return engine.Start(e, Loop(e, kind));
}

}  // namespace

plat::SequenceId StartBreathing(plat::Element* element) {
  return StartLoop(element, LoopKind::Breathing);
}

plat::SequenceId StartGlowPulse(plat::Element* element) {
  return StartLoop(element, LoopKind::Glow);
}

plat::SequenceId StartTapHintPulse(plat::Element* element) {
  return StartLoop(element, LoopKind::TapHint);
}

}  // namespace progress
