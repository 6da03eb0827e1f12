#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "platform/recording_audio.h"
#include "presentation/smile_elements.h"
#include "presentation/smile_manager.h"
#include "presentation/sound_manager.h"
#include "presentation/spades_broken_controller.h"
#include "presentation/spades_broken_manager.h"
#include "presentation/table_effects.h"
#include "presentation/theme_manager.h"
#include "scenes/table_binding.h"

namespace effects_test {

// A small table: the sound, theme, reaction and spades-broken managers over their own elements,
// a recording sound device stamped by the frame clock, and a seeded random source.
struct EffectsTable {
  // Set while the engine is made, so it comes first and has no initializer of its own.
  plat::RecordingAudio* audio;
  plat::Engine engine;
  presentation::SoundManager* sound = nullptr;
  presentation::SmileManager* smiles = nullptr;
  presentation::SpadesBrokenManager* spades = nullptr;
  presentation::ThemeManager* theme = nullptr;
  presentation::SmileElements smileElements;

  explicit EffectsTable(int masterVolume = 1, std::uint64_t seed = 7) : engine(Config(seed)) {
    engine.Log().SetSink({});
    audio->SetClock([this] { return engine.Now(); });
    PlayerPrefs(engine.Store()).SetGameVolume(masterVolume);
    engine.RegisterScene("Table", [this](plat::Scene& scene) { Build(scene); });
    engine.LoadScene("Table");
  }

  plat::Element* Root() const { return engine.CurrentScene()->Root(); }

  // The clips played so far, by name.
  std::vector<std::string> Clips() const {
    std::vector<std::string> out;
    for (auto& p : audio->Plays())
      out.push_back(p.clip);
    return out;
  }

  // Runs frames until a condition holds or the time runs out; returns the time it held at.
  template <class F>
  double AdvanceUntil(F condition, double limit) {
    double end = engine.Now() + limit;
    while (!condition() && engine.Now() < end)
      engine.Frame();
    return engine.Now();
  }

 private:
  plat::EngineConfig Config(std::uint64_t seed) {
    plat::EngineConfig config;
    config.seed = seed;
    auto recorder = std::make_unique<plat::RecordingAudio>();
    audio = recorder.get();
    config.audio = std::move(recorder);
    return config;
  }

  void Build(plat::Scene& scene) {
    plat::Element* root = scene.Root();
    plat::Element* bg = root->AddChild("GameBg");
    bg->SetSprite("Images/Table/Felt");
    auto effects =
        presentation::AddTableEffects(scene, root, bg, scenes::SmileLayoutFor(engine.ScreenSize()));
    sound = effects.sound;
    theme = effects.theme;
    smiles = effects.smiles;
    spades = effects.spades;
    smileElements = effects.smileElements;
  }
};

}  // namespace effects_test
