/*
 * Puts one goal row on screen. Fill has FillRow work out what the row should show, writes the
 * texts and icon, then sets or tweens the bar. ChangeButtonStates switches the row's look and its
 * claim button, either at once or when the bar's tween completes.
 */
#include "progress/goal_container_manager.h"

#include "presentation/popup_motion.h"

namespace progress {

GoalContainerManager::GoalContainerManager(plat::Engine& engine, const GoalRowView& view)
    : titleTxt(view.titleTxt),
      titleSubTxt(view.titleSubTxt),
      filledBar(view.filledBar),
      barProcess(view.barProcess),
      goalStateA(view.goalStateA),
      goalStateB(view.goalStateB),
      goalStateC(view.goalStateC),
      skipButton(view.skipButton),
      row(view.row),
      claimButton(view.claimButton),
      rewardTxt(view.rewardTxt),
      kindIcon(view.kindIcon),
      engine_(engine) {}

void GoalContainerManager::ChangeButtonStates(const std::string& chosenState) {
  // The index stays -1 for an unknown text, which leaves the row untouched.
  int shown = chosenState == "0" ? 0 : chosenState == "1" ? 1 : chosenState == "2" ? 2 : -1;
  if (shown < 0) return;
  presentation::SetShown(goalStateA, shown == 0);
  presentation::SetShown(goalStateB, shown == 1);
  presentation::SetShown(goalStateC, shown == 2);
  if (row) row->SetSprite(shown == 2 ? "Images/Goals/GoalRowClaimed" : "Images/Goals/GoalRow");
  if (claimButton) claimButton->SetInteractable(shown == 1);
}

void GoalContainerManager::Fill(const std::string& state, const DailyCounts& counts) {
  RowFill f = FillRow(state, counts);
  if (!f.known) return;
  if (titleTxt) titleTxt->SetText(f.title);
  if (titleSubTxt) titleSubTxt->SetText(f.subtitle);
  if (barProcess) barProcess->SetText(f.barText);
  GoalState parsed;
  // The result needs no test: f.known already shows that this same text parses.
  ParseGoalState(state, parsed);
  if (rewardTxt) rewardTxt->SetText(GoalRewardText(parsed.slot));
  if (kindIcon) kindIcon->SetSprite(GoalKindImage(parsed.kind));
  presentation::SetShown(skipButton, f.skipShown);

  std::string rowState = RowStateText(f.state);
  if (!f.stateAfterTween) ChangeButtonStates(rowState);
  if (!filledBar) {
    // With no bar there is no tween to wait for, so the delayed state is shown now; otherwise a
    // ready row would never enable its claim button.
    if (f.stateAfterTween) ChangeButtonStates(rowState);
    return;
  }
  // A row filled again (a skip, a claim, the section shown again) replaces the running fill.
  engine_.Tweens().Kill(filledBar);
  // A ready row starts from empty and a row without a tween jumps to its fill. A claimed or partly
  // filled row skips this and tweens on from the bar's present fill.
  if (f.fillFromZero || !f.tween) filledBar->SetFill(f.fillFromZero ? 0 : f.fillTo);
  if (!f.tween) return;
  auto fill = engine_.Tweens().Fill(filledBar, f.fillTo, 0.3f);
  // The callback holds this object's pointer, so the row must still exist when the tween
  // completes; rowState is copied because the local ends with this call.
  if (f.stateAfterTween) fill->OnComplete([this, rowState] { ChangeButtonStates(rowState); });
}

}  // namespace progress
