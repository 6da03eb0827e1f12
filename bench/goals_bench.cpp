#include <benchmark/benchmark.h>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "profile/game_stats_manager.h"
#include "profile/level_manager.h"
#include "progress/badge_manager.h"
#include "progress/goals_manager.h"
#include "progress/goals_scene.h"

namespace {

// A table scene with the goals button and popup at 1920x1080, the goals of the day drawn.
struct GoalsScene {
  plat::Engine engine;
  progress::GoalsView view;

  GoalsScene() {
    engine.Log().SetSink({});
    engine.Clock().Fix({2026, 12, 24, 12, 0, 0, 4});
    engine.RegisterScene("Game", [this](plat::Scene& scene) {
      view = {};
      progress::BuildGoalsButton(scene.Root(), {700, 460}, view);
      progress::BuildGoalsPopup(scene.Root(), view);
      auto& stats = scene.AddManager<profile::GameStatsManager>();
      auto& level = scene.AddManager<profile::LevelManager>();
      stats.level = &level;
      auto& badges = scene.AddManager<progress::BadgeManager>();
      badges.Bind(view.badges);
      scene.AddManager<progress::GoalsManager>().Bind(view, {&stats, &level, &badges});
    });
  }
  progress::GoalsManager& Goals() {
    return *engine.CurrentScene()->FindManager<progress::GoalsManager>();
  }
};

// The walk a drawing pass makes over the shown tree: every shown element's world transform.
float WalkShown(plat::Element& root) {
  float sum = 0;
  std::function<void(plat::Element&)> walk = [&](plat::Element& e) {
    if (!e.ActiveSelf()) return;
    sum += e.WorldMatrix().a;
    for (int i = 0; i < e.ChildCount(); ++i)
      walk(*e.Child(i));
  };
  walk(root);
  return sum;
}

// One frame of the achievements section with every looping animation running: eight unlocked
// badges breathing, four of them just unlocked with their glow pulsing too, and eight ready ones
// with their glow, lock and tap hint moving; then the walk of the shown tree a drawing pass makes.
void BM_AchievementsFrame(benchmark::State& state) {
  GoalsScene s;
  PlayerPrefs prefs(s.engine.Store());
  prefs.SetBadgeList(",B1,B2,G1,G2");
  prefs.SetBidWinCount(1500);
  prefs.SetGoalCount(100);
  prefs.SetWinCount(100);
  prefs.SetNilCount(100);
  s.engine.LoadScene("Game");
  s.view.goalsButton->Click();
  s.engine.Advance(1.0);
  s.view.achievementButton->Click();
  s.engine.Advance(1.0);
  for (const char* code : {"W1", "W2", "N1", "N2"}) {
    int section = progress::BadgeSectionIndex(code[0]);
    s.view.badges[section][code[1] - '1'].tile->Click();
  }
  s.engine.Advance(1.0);
  plat::Element* root = s.engine.CurrentScene()->Root();
  float sink = 0;
  for (auto _ : state) {
    s.engine.Frame();
    sink += WalkShown(*root);
  }
  benchmark::DoNotOptimize(sink);
  state.counters["tweens"] = s.engine.Tweens().ActiveCount();
  state.counters["loops"] = s.engine.Sequences().RunningCount();
}
BENCHMARK(BM_AchievementsFrame)->Unit(benchmark::kMicrosecond);

// A press of the goals button and the frame that follows: the popup's first frame.
void BM_OpenGoalsPopup(benchmark::State& state) {
  GoalsScene s;
  s.engine.LoadScene("Game");
  plat::Element* root = s.engine.CurrentScene()->Root();
  float sink = 0;
  for (auto _ : state) {
    s.view.goalsButton->Click();
    s.engine.Frame();
    sink += WalkShown(*root);
    state.PauseTiming();
    s.engine.Advance(1.0);
    s.view.closeButton->Click();
    s.engine.Advance(1.0);
    state.ResumeTiming();
  }
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_OpenGoalsPopup)->Unit(benchmark::kMicrosecond);

}  // namespace
