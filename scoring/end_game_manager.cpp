/*
 * Plays the victory effects of a won game: looping tweens turn the two bursts, while two tasks
 * time the fireworks and the ornaments with waits between steps. A missing element is skipped but
 * its wait still runs, so the rest keeps its timing.
 */
#include "scoring/end_game_manager.h"

#include "presentation/popup_motion.h"

namespace scoring {

using plat::Wait;

void EndGameManager::BurstAnim() {
  if (burstStarted_) return;
  burstStarted_ = true;
  auto& tweens = GetEngine().Tweens();
  // Each loop adds its step to the last, so the bursts keep turning for as long as the scene.
  auto spin = [&](plat::Element* burst, float degrees, float seconds) {
    if (!burst) return;
    // One degree per loop gives burst A 20 degrees a second and burst B about 14 the other way;
    // linear easing keeps the speed even where loops join.
    tweens.RotateLocal(burst, burst->LocalRotation() + degrees, seconds)
        ->SetEase(plat::Ease::Linear)
        .SetLoops(-1, plat::LoopType::Incremental);
  };
  spin(burstA, 1.0f, 0.05f);
  spin(burstB, -1.0f, 0.07f);
}

plat::Task EndGameManager::FireWorksAnim() {
  std::vector<plat::Element*> fired;
  for (plat::Element* pos : {pos1, pos2, pos3}) {
    co_await Wait{0.25};
    if (!firework || !pos) continue;
    plat::Element* copy = firework->Clone(pos);
    copy->SetLocalPosition({0, 0});
    copy->SetActive(true);
    fired.push_back(copy);
    fireworks_.push_back(copy);
  }
  co_await Wait{1.0};
  for (plat::Element* copy : fired) {
    // The copy leaves the shared list before it is destroyed, so Fireworks() does not hand out a
    // dead element.
    std::erase(fireworks_, copy);
    copy->Destroy();
  }
}

plat::Task EndGameManager::WinTitleAnim() {
  // All ornaments shrink to nothing before the first wait, so none shows early; they pop at 0.6,
  // 0.9 and 1.2 s.
  for (auto* e : {oliveCrown, goldSpades, trumpetLeft, trumpetRight})
    if (e) e->SetLocalScale(0);
  co_await Wait{0.6};
  BounceAnims(oliveCrown);
  co_await Wait{0.3};
  BounceAnims(trumpetLeft);
  BounceAnims(trumpetRight);
  co_await Wait{0.3};
  BounceAnims(goldSpades);
}

void EndGameManager::BounceAnims(plat::Element* chosen) {
  if (!chosen) return;
  presentation::ScaleSteps(GetEngine(), chosen, {{1.2f, 0.2f}, {1.0f, 0.2f}});
}

}  // namespace scoring
