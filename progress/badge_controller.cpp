/*
 * Runs the unlock of one badge tile, from the tap to the glowing display. TapToUnlock checks the
 * tile against the current statistics and the manager's list, then hands Unlock to the manager as
 * a timed sequence: the lock springs away, the tick replaces the bar, and the loops start. The
 * flag unlocking_ stays set until the last stage, so another tap meanwhile does nothing.
 */
#include "progress/badge_controller.h"

#include "presentation/popup_motion.h"
#include "progress/badge_loops.h"
#include "progress/badge_manager.h"
#include "progress/goal_events.h"

namespace progress {

BadgeController::BadgeController(BadgeManager& manager, const BadgeTileView& view)
    : BadgeTileView(view), manager_(manager) {}

std::string BadgeController::Code() const {
  return chosenType + std::to_string(chosenNo);
}

plat::Element* BadgeController::LockImage() const {
  return lockIcon ? lockIcon->Find("Icon") : nullptr;
}

void BadgeController::TapToUnlock() {
  if (unlocking_ || chosenType.empty()) return;
  BadgeStats stats = CurrentBadgeStats(manager_.GetEngine());
  if (StateOfBadge(chosenType[0], chosenNo, stats, manager_.badgeList) != BadgeState::Ready) return;
  unlocking_ = true;
  if (tile) tile->SetInteractable(false);
  manager_.StartSequence(Unlock());
}

void BadgeController::BounceAnim(plat::Element* element) {
  if (element) manager_.GetEngine().Tweens().Scale(element, 1.0f, 0.25f);
}

plat::Task BadgeController::Unlock() {
  auto& engine = manager_.GetEngine();
  presentation::SetShown(badgeContainer, true);
  if (badgeIcon) badgeIcon->SetLocalScale(0);
  std::string code = Code();
  // The badge is listed and stored before the first wait, so it is kept even if the animation
  // never finishes.
  manager_.AddBadgeToList(code);
  if (auto& onBadge = GoalObservers(engine).onBadge) onBadge(code);
  if (lockIcon) {
    engine.Tweens().Kill(lockIcon);
    presentation::ScaleSteps(engine, lockIcon, {{1.2f, 0.15f}, {0.0f, 0.1f}});
  }
  // Matches the lock's two steps, 0.15 + 0.1 s, so it has shrunk to 0 before it is hidden.
  co_await plat::Wait{0.25};

  presentation::SetShown(lockIcon, false);
  if (manager_.rewardSound) manager_.rewardSound();
  presentation::SetShown(barCover, false);
  if (filledBar) {
    engine.Tweens().Kill(filledBar);
    filledBar->SetFill(0);
  }
  if (processTxt) processTxt->SetText("");
  if (barTick) {
    barTick->SetActive(true);
    barTick->SetLocalScale(0);
  }
  presentation::SetShown(tapTo, false);
  BounceAnim(barTick);
  BounceAnim(badgeIcon);
  co_await plat::Wait{0.25};

  presentation::SetShown(highlight, true);
  // Started only after the 0.25 s bounce, because StartBreathing kills the icon's running tweens.
  StartBreathing(badgeIcon);
  StartGlowPulse(highlight);
  unlocking_ = false;
}

}  // namespace progress
