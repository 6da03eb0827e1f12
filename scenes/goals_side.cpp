/*
 * Builds the goals button and the goals popup in two calls that share the view inside one
 * GoalsManager. BuildGoalsButton fills the button's part of it; BuildGoalsSide adds the popup's
 * part, then binds the badges and the goals to that view.
 */
#include "scenes/goals_side.h"

#include "presentation/sound_manager.h"
#include "profile/game_stats_manager.h"
#include "profile/level_manager.h"
#include "progress/badge_manager.h"
#include "progress/goals_manager.h"
#include "progress/goals_scene.h"
#include "scenes/results_scene.h"
#include "scenes/table_binding.h"
#include "scoring/turn_end_manager.h"

namespace scenes {

namespace {

// Returns the scene's manager, adding it when there is none, so both builders get the same one
// whichever of them needs it first.
template <class T>
T& ManagerOf(plat::Scene& scene) {
  if (T* m = scene.FindManager<T>()) return *m;
  return scene.AddManager<T>();
}

}  // namespace

void BuildGoalsButton(plat::Scene& scene, plat::Element* canvas, TableBinding& table) {
  auto& goals = ManagerOf<progress::GoalsManager>(scene);
  progress::BuildGoalsButton(
      canvas, RectOf(Piece::GoalsButton, scene.GetEngine().ScreenSize()).centre, goals.view);
  table.goalsButton = goals.view.goalsButton;
}

void BuildGoalsSide(plat::Scene& scene, plat::Element* canvas) {
  auto& goals = ManagerOf<progress::GoalsManager>(scene);
  progress::BuildGoalsPopup(canvas, goals.view);
  // The dimmer is moved to the end first and the popup second, which leaves the popup above its
  // own dimmer.
  for (const char* name : {results_names::kLevelBlack, results_names::kLevelPopup})
    if (plat::Element* e = canvas->Find(name)) e->SetAsLastSibling();

  auto& badges = ManagerOf<progress::BadgeManager>(scene);
  badges.Bind(goals.view.badges);
  // Looked up without being added: a scene with no sound manager at this moment gives its rewards
  // silently.
  auto* sound = scene.FindManager<presentation::SoundManager>();
  badges.rewardSound = [sound] {
    if (sound) sound->WinRewardSound();
  };
  goals.Bind(goals.view, {&ManagerOf<profile::GameStatsManager>(scene),
                          &ManagerOf<profile::LevelManager>(scene), &badges});
  // The round end runs the daily check before it counts the round into today's statistics.
  ManagerOf<scoring::TurnEndManager>(scene).goals = &goals;
}

}  // namespace scenes
