/*
 * Works as a polled state machine: a call to Act makes at most one successful press and returns,
 * so the caller keeps calling while the popup's animations run. step_ remembers where the visit
 * stands between calls, and a wait is a return of false with step_ unchanged. Goals() supplies the
 * manager whose state and view the steps read.
 */
#include "progress/goals_player.h"

#include "progress/badge_manager.h"
#include "progress/goals_manager.h"

namespace progress {

namespace {

bool Press(plat::Element* button) {
  return button && button->ActiveInHierarchy() && button->Click();
}

}  // namespace

GoalsManager* GoalsPlayer::Goals() {
  // The pointer, null included, is kept until the load count changes, so a manager of an earlier
  // scene is not used after a load.
  if (goalsOfLoad_ != engine_.SceneLoads()) {
    goalsOfLoad_ = engine_.SceneLoads();
    plat::Scene* scene = engine_.CurrentScene();
    goals_ = scene ? scene->FindManager<GoalsManager>() : nullptr;
  }
  return goals_;
}

bool GoalsPlayer::Act() {
  GoalsManager* goals = Goals();
  // Without a popup the visit is dropped, so Busy() turns false and does not hold up the round
  // end.
  if (!goals || !goals->view.goalsPopup) {
    armed_ = false;
    step_ = Step::Idle;
    return false;
  }
  const GoalsView& v = goals->view;
  switch (step_) {
    case Step::Idle:
      if (!armed_ || goals->PopupShowing()) return false;
      armed_ = false;
      step_ = Step::Daily;
      return Press(v.goalsButton);
    case Step::Daily: {
      if (!goals->PopupOpen() || goals->SectionShowing() != 'D') return false;
      bool waiting = false;
      for (int slot = 0; slot < kSlotCount; ++slot) {
        if (!IsClaimable(goals->goalState[slot], goals->Counts())) continue;
        if (Press(v.goal[slot].claimButton)) return true;
        waiting = true;  // its bar is still filling
      }
      if (waiting) return false;
      if (goals->peers.badges && goals->peers.badges->CheckNewBadge()) {
        step_ = Step::Achievements;
        return Press(v.achievementButton);
      }
      step_ = Step::Closing;
      return Press(v.closeButton);
    }
    case Step::Achievements: {
      if (goals->SectionShowing() != 'A') return false;
      BadgeManager* badges = goals->peers.badges;
      for (auto* section : badges->Sections())
        for (BadgeController* tile : *section)
          if (tile && tile->tile && tile->tile->Interactable() && Press(tile->tile)) return true;
      if (badges->CheckNewBadge()) return false;  // a bar is still filling
      step_ = Step::Closing;
      return Press(v.closeButton);
    }
    case Step::Closing:
      // The popup's element stays active through its shrinking, so a new visit cannot start on a
      // popup that is still closing.
      if (goals->PopupShowing() || v.goalsPopup->ActiveSelf()) return false;
      step_ = Step::Idle;
      return false;
  }
  return false;
}

}  // namespace progress
