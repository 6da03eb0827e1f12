#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "presentation/spades_broken_manager.h"
#include "scenes/game_scene.h"

namespace {

// The engine's part of a frame of the table scene while the spades-broken effect shows its
// cracking spade, caption and particles (0.55 s to 1.45 s of the effect): tweens, sequences and
// the tree, without drawing.
void BM_TableUpdateDuringSpadesBroken(benchmark::State& state) {
  plat::EngineConfig config;
  config.seed = 11;
  plat::Engine engine(std::move(config));
  engine.Log().SetSink({});
  engine.RegisterScene("Game", scenes::BuildGameScene);
  engine.LoadScene("Game");
  engine.Advance(4.0);
  auto& effect = *engine.CurrentScene()->FindManager<presentation::SpadesBrokenManager>();
  double started = 0;
  auto restart = [&] {
    effect.NewGame();
    started = engine.Now();
    effect.StartSequence(effect.SpadesBrokenAnim());
    engine.Advance(0.55);
  };
  restart();
  for (auto _ : state) {
    engine.Frame();
    if (engine.Now() - started > 1.44) {
      state.PauseTiming();
      restart();
      state.ResumeTiming();
    }
  }
  // The effect's copy with its flying particles, so the frames measured are the effect's.
  state.counters["tweens"] = engine.Tweens().ActiveCount();
  state.counters["particles"] =
      effect.RunningCopy() ? effect.RunningCopy()->Find("SpadesParticle")->ChildCount() : 0;
}
BENCHMARK(BM_TableUpdateDuringSpadesBroken)->Unit(benchmark::kMicrosecond);

}  // namespace
