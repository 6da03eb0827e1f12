// The goals popup of the goals manager: opening and closing, its two sections and its level bar.

#include "presentation/popup_motion.h"
#include "profile/game_stats_manager.h"
#include "profile/level_manager.h"
#include "profile/level_rules.h"
#include "progress/badge_manager.h"
#include "progress/goals_manager.h"

namespace progress {

namespace {

constexpr plat::Color kGreen{44 / 255.0f, 255 / 255.0f, 104 / 255.0f, 1};
constexpr plat::Color kBlue{25 / 255.0f, 206 / 255.0f, 255 / 255.0f, 1};
// White with zero alpha, so a cover that fades between this and white changes its opacity without
// changing its tint.
constexpr plat::Color kClearWhite{1, 1, 1, 0};

// Where each section's content waits before it slides into the scroll view.
constexpr plat::Vec2 kDailyContentStart{0, -1000};
constexpr plat::Vec2 kAchievementContentStart{0, -2500};

// Kills a running tween first, so that two tweens do not write the scale when a section is shown
// again quickly. The scale goes from 0 to 1.1 in 0.15 s and settles at 1.0 after another 0.1 s.
void SpringIn(plat::Engine& engine, plat::Element* e) {
  if (!e) return;
  engine.Tweens().Kill(e);
  e->SetLocalScale(0);
  presentation::ScaleSteps(engine, e, {{1.1f, 0.15f}, {1.0f, 0.1f}});
}

void SlideIn(plat::Engine& engine, plat::Element* content, plat::Vec2 start) {
  if (!content) return;
  engine.Tweens().Kill(content);
  content->SetLocalPosition(start);
  engine.Tweens().MoveLocal(content, {0, 0}, 0.5f)->SetEase(plat::Ease::OutCubic);
}

}  // namespace

void GoalsManager::GoalsToggle() {
  StartSequence(GoalsPopupToggle());
}

// phase_ decides what the press means: Opening or Open starts a close, while Hidden or Closing
// leads to an opening.
plat::Task GoalsManager::GoalsPopupToggle() {
  auto& engine = GetEngine();
  auto* popup = view.goalsPopup;
  if (!popup) co_return;
  if (phase_ == Phase::Opening || phase_ == Phase::Open) {
    // The handle is kept because a press during the close has to cancel this sequence; otherwise
    // it would wake after its wait and hide the popup that was just opened again.
    closing_ = StartSequence(ClosePopup());
    co_return;
  }
  // A press while the popup shrinks opens it again from where it is.
  if (phase_ == Phase::Closing) engine.Sequences().Cancel(closing_);
  phase_ = Phase::Opening;
  presentation::SetShown(view.midContentA, false);
  presentation::SetShown(view.midContentB, false);
  // Zero means that no section is chosen yet. FirstSetup tests for it after its wait.
  section_ = 0;
  if (view.levelBar) {
    engine.Tweens().Kill(view.levelBar);
    view.levelBar->SetFill(0);
  }
  newGoalCounter = false;
  engine.Sequences().Cancel(setup_);
  setup_ = StartSequence(FirstSetup());
  StartSequence(PopupIconAnim());
  // A close can begin before the bounce ends, so the completion checks the phase and does not turn
  // Closing into Open.
  presentation::PopupBounce(engine, popup, view.goalsBlack, {1.7f, 1.4f, 1.5f})->OnComplete([this] {
    if (phase_ == Phase::Opening) phase_ = Phase::Open;
  });
}

plat::Task GoalsManager::ClosePopup() {
  phase_ = Phase::Closing;
  // A setup still in its 0.15 s wait would otherwise choose the daily section while the popup
  // shrinks.
  GetEngine().Sequences().Cancel(setup_);
  auto* popup = view.goalsPopup;
  GetEngine().Tweens().Kill(popup);
  presentation::ScaleSteps(GetEngine(), popup, {{1.6f, 0.2f}, {0.0f, 0.2f}});
  // Matches the two scale steps, 0.2 + 0.2 = 0.4 s, so the popup is deactivated when it has
  // reached scale 0. Change the times together.
  co_await plat::Wait{0.4};
  CheckGoalCounter();
  presentation::SetShown(view.goalsBlack, false);
  popup->SetActive(false);
  section_ = 0;
  phase_ = Phase::Hidden;
}

plat::Task GoalsManager::FirstSetup() {
  // The rows start at scale 0, so they are not seen at full size before DailySectionButton springs
  // them in.
  for (const auto& row : view.goal)
    if (row.row) row.row->SetLocalScale(0);
  if (view.starCountTxt)
    view.starCountTxt->SetText(std::to_string(profile::Stats(GetEngine()).starCount));
  co_await plat::Wait{0.15};
  // A section chosen in the meantime stays.
  if (section_ == 0) DailySectionButton();
  GoalPopupLevelCheck();
}

plat::Task GoalsManager::PopupIconAnim() {
  auto* icon = view.popupIcon;
  if (!icon) co_return;
  GetEngine().Tweens().Kill(icon);
  icon->SetLocalScale(0);
  // The icon stays at scale 0 during this wait, then takes three steps of 0.2 s, so it comes to
  // rest about 1 s after the press.
  co_await plat::Wait{0.4};
  presentation::ScaleSteps(GetEngine(), icon, {{1.2f, 0.2f}, {0.9f, 0.2f}, {1.0f, 0.2f}});
}

void GoalsManager::SectionLook(bool daily) {
  auto& tweens = GetEngine().Tweens();
  auto paint = [&tweens](plat::Element* cover, plat::Element* img, plat::Element* txt,
                         bool chosen) {
    if (cover) tweens.Color(cover, chosen ? plat::kWhite : kClearWhite, 0.2f);
    if (img) tweens.Color(img, chosen ? kGreen : kBlue, 0.2f);
    if (txt) tweens.TextColor(txt, chosen ? kGreen : kBlue, 0.2f);
  };
  paint(view.dailyButtonCover, view.dailyButtonImg, view.dailyButtonTxt, daily);
  paint(view.achievementButtonCover, view.achievementButtonImg, view.achievementButtonTxt, !daily);
  // The button of the section on show is locked and the other one unlocked, so a second press
  // cannot restart the slide.
  if (view.dailyButton) view.dailyButton->SetInteractable(!daily);
  if (view.achievementButton) view.achievementButton->SetInteractable(daily);
  if (view.popupTitle) view.popupTitle->SetText(daily ? "Daily Goals" : "Achievements");
}

void GoalsManager::DailySectionButton() {
  auto& engine = GetEngine();
  section_ = 'D';
  presentation::SetShown(view.midContentA, true);
  presentation::SetShown(view.midContentB, false);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    SpringIn(engine, view.goal[slot].row);
    GoalContent(slot);
  }
  SlideIn(engine, view.midContentA, kDailyContentStart);
  SectionLook(true);
  CheckButtonCounters("D");
}

void GoalsManager::AchievementSectionButton() {
  auto& engine = GetEngine();
  section_ = 'A';
  presentation::SetShown(view.midContentB, true);
  presentation::SetShown(view.midContentA, false);
  if (peers.badges) peers.badges->FirstJump();
  SlideIn(engine, view.midContentB, kAchievementContentStart);
  SectionLook(false);
  if (peers.badges) peers.badges->SetBadgesUp();
  CheckButtonCounters("A");
}

// Handles one level per pass. On a level-up the completion raises the level and calls this method
// again, which reads the stats afresh; a score good for two level-ups therefore runs three passes,
// the last one without a level-up. Both branches of the completion must raise the stored level, or
// the passes would not end.
void GoalsManager::GoalPopupLevelCheck() {
  auto& engine = GetEngine();
  const auto& stats = profile::Stats(engine);
  profile::LevelCheckStep step =
      profile::CheckLevelInclusive(stats.previousLevel, stats.totalScore);
  if (view.currentResult) view.currentResult->SetText(profile::ProgressText(step.progress));
  if (view.nextLevel) view.nextLevel->SetText(std::to_string(step.nextLevel));
  // The next level is captured by value, because step is gone by the time the fill completes.
  auto done = [this, next = step.nextLevel] {
    auto& engine = GetEngine();
    if (peers.level) {
      peers.level->StartSequence(peers.level->LevelUpToggle(next));
      peers.level->IncreaseTheLevel();
    } else {
      profile::RaiseLevel(engine);
    }
    GoalPopupLevelCheck();
  };
  if (!view.levelBar) {
    if (step.levelUp) done();
    return;
  }
  // A claim during a running check replaces it, so a level is never raised twice for one bar.
  engine.Tweens().Kill(view.levelBar);
  // A level-up fills the bar from empty; otherwise the bar moves on from its present fill.
  if (step.levelUp) view.levelBar->SetFill(0);
  auto fill = engine.Tweens().Fill(view.levelBar, step.barFill, 1.0f);
  if (step.levelUp) fill->OnComplete(done);
}

}  // namespace progress
