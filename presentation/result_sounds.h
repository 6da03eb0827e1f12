#pragma once

#include "platform/engine.h"

namespace presentation {

// The sounds of a game's result and of a level-up.
enum class ResultSound { WinGame, YouLose, LevelUp };

// Plays a result sound at full volume while the stored master volume is not 0, as every sound
// of the table does.
void PlayResultSound(plat::Engine& engine, ResultSound sound);

// The clip name of a result sound.
const char* ResultSoundClip(ResultSound sound);

}  // namespace presentation
