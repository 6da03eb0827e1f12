/*
 * Keeps the player's level and runs the level-up popup. RaiseLevel is the single step that moves
 * the level on, used by the manager here and by the statistics code when no manager is set.
 * LevelUpToggle opens or closes the popup by its visibility, and LevelUpContentAnim reveals the
 * parts in turn, with the close button locked meanwhile.
 */
#include "profile/level_manager.h"

#include "model/player_prefs.h"
#include "presentation/popup_motion.h"
#include "presentation/result_sounds.h"
#include "profile/game_stats_manager.h"
#include "profile/level_rules.h"
#include "profile/stats_rules.h"

namespace profile {

using plat::Wait;

void RaiseLevel(plat::Engine& engine) {
  int level = CountAfter(Stats(engine).previousLevel, 1);
  // The level is held in two shared structs as well as the store; all three change together so
  // that no reader sees an old level.
  Stats(engine).previousLevel = level;
  Level(engine).previousLevel = level;
  PlayerPrefs(engine.Store()).SetPreviousLevel(level);
}

void LevelManager::Start() {
  Level(GetEngine()).previousLevel = PlayerPrefs(GetEngine().Store()).GetPreviousLevel();
}

std::int64_t LevelManager::CalculateLevelScore(int chosenScore) const {
  // Without the qualifier the call would find this method and recurse without end.
  return profile::CalculateLevelScore(chosenScore);
}

void LevelManager::IncreaseTheLevel() {
  RaiseLevel(GetEngine());
}

plat::Task LevelManager::LevelUpToggle(int currentLevel) {
  if (!levelPopup) co_return;
  if (presentation::Showing(levelPopup)) {
    co_await presentation::PopupShrink(levelPopup, levelBlack);
    co_return;
  }
  auto& engine = GetEngine();
  presentation::SetShown(levelBlack, true);
  levelPopup->SetActive(true);
  levelPopup->SetLocalScale(0);
  StartSequence(LevelUpContentAnim());
  for (auto* text : {levelTxt, levelSubTxt})
    if (text) text->SetText(std::to_string(currentLevel));
  presentation::PopupBounce(engine, levelPopup, levelBlack, {1.7f, 1.4f, 1.5f});
  presentation::PlayResultSound(engine, presentation::ResultSound::LevelUp);
  // The spin never ends, so the flag lets it start just once; a second endless tween on each
  // reopening would add to the first.
  if (!levelBurstActive && levelBurst) {
    levelBurstActive = true;
    // One degree every 0.05 s, each loop adding to the last, for as long as the scene lives.
    engine.Tweens()
        .RotateLocal(levelBurst, levelBurst->LocalRotation() + 1.0f, 0.05f)
        ->SetEase(plat::Ease::Linear)
        .SetLoops(-1, plat::LoopType::Incremental);
  }
}

void LevelManager::LevelPopupShut() {
  // The lock keeps a second press during the shrink from toggling the popup again.
  if (closeButton) closeButton->SetInteractable(false);
  // The number is used only when opening, so 0 goes unread while the popup is showing.
  StartSequence(LevelUpToggle(0));
}

void LevelManager::LevelUpMaterialAnim(plat::Element* element) {
  if (!element) return;
  presentation::ScaleSteps(GetEngine(), element, {{1.2f, 0.2f}, {0.9f, 0.2f}, {1.0f, 0.2f}});
}

plat::Task LevelManager::LevelUpContentAnim() {
  if (closeButton) closeButton->SetInteractable(false);
  presentation::SetShown(confetti, false);
  presentation::SetShown(particleA, false);
  // Each part starts at scale zero and stays unseen until its own pop below.
  for (auto* e :
       {ribbon, levelBurst, levelTxt, levelSubTxt, titleTxt, titleSubTxt, levelCrown, levelUpBg})
    if (e) e->SetLocalScale(0);
  co_await Wait{0.5};
  LevelUpMaterialAnim(levelUpBg);
  co_await Wait{0.15};
  presentation::SetShown(confetti, true);
  LevelUpMaterialAnim(ribbon);
  presentation::SetShown(particleA, true);
  co_await Wait{0.15};
  LevelUpMaterialAnim(levelBurst);
  co_await Wait{0.15};
  LevelUpMaterialAnim(levelSubTxt);
  LevelUpMaterialAnim(levelTxt);
  co_await Wait{0.15};
  LevelUpMaterialAnim(titleTxt);
  LevelUpMaterialAnim(titleSubTxt);
  co_await Wait{0.15};
  LevelUpMaterialAnim(levelCrown);
  co_await Wait{0.5};
  // The waits add up to 0.5 + 5 x 0.15 + 0.5 = 1.75 s, so the button unlocks as the crown's 0.6 s
  // pop is nearly done.
  if (closeButton) closeButton->SetInteractable(true);
}

}  // namespace profile
