#include "presentation/result_sounds.h"

#include "model/player_prefs.h"

namespace presentation {

const char* ResultSoundClip(ResultSound sound) {
  switch (sound) {
    case ResultSound::WinGame:
      return "WinGame";
    case ResultSound::YouLose:
      return "YouLose";
    case ResultSound::LevelUp:
      return "LevelUp";
  }
  return "";
}

void PlayResultSound(plat::Engine& engine, ResultSound sound) {
  if (PlayerPrefs(engine.Store()).GetGameVolume() == 0) return;
  engine.Sound().PlayOneShot(ResultSoundClip(sound), 1.0f);
}

}  // namespace presentation
