#pragma once

#include "platform/engine.h"

// The looping animations of the badge tiles. Each repeats while its element is shown; when the
// element is found hidden at the start of a round, its running tweens are killed and the loop
// ends. Each loop is owned by its element, so it ends with it.
namespace progress {

// Breathing: scale set to 1; each round scales to 1.05 in 1 s and back to 1 in 1 s, every 2 s.
plat::SequenceId StartBreathing(plat::Element* element);
// Glow pulsing: shown at scale 1; each round fades to 0.4 in 1 s and to 0.8 in 1 s, every 2 s.
plat::SequenceId StartGlowPulse(plat::Element* element);
// Tap hint pulsing: shown at scale 1; each round scales to 1.1 in 0.5 s and back in 0.5 s,
// every second.
plat::SequenceId StartTapHintPulse(plat::Element* element);

}  // namespace progress
