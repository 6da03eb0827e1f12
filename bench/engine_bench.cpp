#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine.h"

namespace {

// One frame of the engine with 1,000 tweens running on 1,000 elements (world moves, fades,
// rotations and scales), measured while none of them ends.
void BM_FrameWith1000Tweens(benchmark::State& state) {
  plat::Engine engine;
  engine.RegisterScene("B", [](plat::Scene&) {});
  engine.LoadScene("B");
  plat::Element* hand = engine.CurrentScene()->Root()->AddChild("Hand");
  hand->SetLocalRotation(10);
  auto& tweens = engine.Tweens();
  std::vector<plat::TweenRef> keep;
  for (int i = 0; i < 1000; ++i) {
    plat::Element* card = hand->AddChild("Card");
    card->SetSprite("Images/Cards/New/S13");
    switch (i % 4) {
      case 0:
        keep.push_back(tweens.Move(card, {500, 300}, 1e6f));
        break;
      case 1:
        keep.push_back(tweens.Fade(card, 0, 1e6f));
        break;
      case 2:
        keep.push_back(tweens.RotateLocal(card, 360, 1e6f));
        break;
      default:
        keep.push_back(tweens.Scale(card, 2, 1e6f));
        break;
    }
  }
  engine.Frame();
  for (auto _ : state)
    engine.Frame();
  state.counters["tweens"] = tweens.ActiveCount();
}
BENCHMARK(BM_FrameWith1000Tweens)->Unit(benchmark::kMicrosecond);

plat::Task Waiter(long& resumes) {
  for (;;) {
    co_await plat::Wait{1.0 / 60.0};
    ++resumes;
  }
}

// One frame in which each of 1,000 waiting sequences resumes and parks on its next wait.
void BM_Resume1000Sequences(benchmark::State& state) {
  plat::Engine engine;
  long resumes = 0;
  int owner = 0;
  for (int i = 0; i < 1000; ++i)
    engine.Start(&owner, Waiter(resumes));
  for (auto _ : state)
    engine.Frame();
  state.counters["resumes/frame"] = static_cast<double>(resumes) / state.iterations();
}
BENCHMARK(BM_Resume1000Sequences)->Unit(benchmark::kMicrosecond);

}  // namespace
