#include "presentation/result_sounds.h"

#include "presentation/sound_table.h"

namespace presentation {
namespace {

SoundOp OpOf(ResultSound sound) {
  switch (sound) {
    case ResultSound::WinGame:
      return SoundOp::WinGameSound;
    case ResultSound::YouLose:
      return SoundOp::YouLoseSound;
    case ResultSound::LevelUp:
      return SoundOp::LevelUpSound;
  }
  return SoundOp::YouLoseSound;
}

}  // namespace

// The last clip of the result's sound, the one that tells the results apart. The names are
// literals, so the view ends where the text does.
const char* ResultSoundClip(ResultSound sound) {
  auto clips = ClipsOf(OpOf(sound));
  return clips.empty() ? "" : clips.back().clip.data();
}

void PlayResultSound(plat::Engine& engine, ResultSound sound) {
  PlaySoundOp(engine, OpOf(sound));
}

}  // namespace presentation
