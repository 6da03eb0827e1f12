// The engine's side of a frame with the settings pieces open, and the relayout after a resize.
// A frame's drawing on the desktop renderer walks the same shown elements and their world
// transforms; what it then costs to fill the pixels is the graphics chip's (see bench/sdl for
// the software renderer, where the processor fills them too).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "presentation/lobby_scene.h"
#include "presentation/table_settings.h"
#include "scenes/game_scene.h"
#include "scenes/table_binding.h"

namespace {

struct SettingsTable {
  SettingsTable() {
    engine.Log().SetSink({});
    PlayerPrefs prefs(engine.Store());
    prefs.SetAppSession();
    prefs.SetGameCount(1);
    engine.RegisterScene("Game", [this](plat::Scene& scene) {
      scenes::BuildGameScene(scene);
      settings = &presentation::AddTableSettings(
          scene, scenes::TableSettingsPlacesFor(scene.GetEngine().ScreenSize()));
    });
    engine.LoadScene("Game");
    engine.Advance(4);
  }
  // What a draw walks: every shown element with a picture or a text, and its world transform.
  float Walk() {
    float sink = 0;
    engine.CurrentScene()->Root()->ForEach([&sink](plat::Element& e) {
      if (!e.ActiveSelf() || (!e.HasImage() && !e.HasText())) return;
      if (!e.ActiveInHierarchy()) return;
      plat::Affine m = e.WorldMatrix();
      sink += m.a + m.tx;
    });
    return sink;
  }
  plat::Engine engine;
  presentation::TableSettings* settings = nullptr;
};

void BM_FrameWithAvatarPopupEngineSide(benchmark::State& state) {
  SettingsTable t;
  t.settings->settings->SettingsToggle();
  t.engine.Advance(1.2);
  t.settings->avatars->AvatarPopupToggle();
  t.engine.Advance(1.2);
  for (auto _ : state) {
    t.engine.Frame();
    benchmark::DoNotOptimize(t.Walk());
  }
}
BENCHMARK(BM_FrameWithAvatarPopupEngineSide)->Unit(benchmark::kMicrosecond);

// The press of the settings button up to the end of its first frame: the refresh of every row,
// the start of the bounce and the slide, and the frame.
void BM_OpenSettingsFirstFrameEngineSide(benchmark::State& state) {
  SettingsTable t;
  auto& popup = *t.settings->settings;
  for (auto _ : state) {
    popup.SettingsToggle();
    t.engine.Frame();
    benchmark::DoNotOptimize(t.Walk());
    state.PauseTiming();
    popup.SettingsToggle();
    t.engine.Advance(1.2);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenSettingsFirstFrameEngineSide)->Unit(benchmark::kMicrosecond);

// A resize of the table in the middle of a round, between 16:9 and 4:3, and the frame after it.
void BM_TableRelayout(benchmark::State& state) {
  SettingsTable t;
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    t.engine.SetScreenSize(wide ? plat::Vec2{1920, 1080} : plat::Vec2{1440, 1080});
    t.engine.Frame();
  }
}
BENCHMARK(BM_TableRelayout)->Unit(benchmark::kMicrosecond);

// A resize of the Lobby between 16:9 and 4:3 and the frame after it.
void BM_LobbyRelayout(benchmark::State& state) {
  plat::Engine engine;
  engine.Log().SetSink({});
  engine.RegisterScene("Lobby", presentation::BuildLobbyScene);
  engine.LoadScene("Lobby");
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    engine.SetScreenSize(wide ? plat::Vec2{1920, 1080} : plat::Vec2{1440, 1080});
    engine.Frame();
  }
}
BENCHMARK(BM_LobbyRelayout)->Unit(benchmark::kMicrosecond);

}  // namespace
