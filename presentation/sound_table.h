#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/engine.h"

namespace presentation {

// The sound operations of the table, one per event that makes a sound.
enum class SoundOp {
  ThrowingCard,
  GatheringCards,
  GottenBySound,
  PopSound,
  WinGameSound,
  YouLoseSound,
  LevelUpSound,
  WinRewardSound,
  SpadesBrokenSound,
};

// One clip of an operation and the volume scale it plays at.
struct ClipPlay {
  std::string_view clip;
  float volume;
};

// The eight clips of the table, by the names the sound device finds them under.
inline constexpr std::array<std::string_view, 8> kTableClips = {
    "throwingCard", "winGame",  "applause",     "cardLanded",
    "taDaSound",    "popSound", "spadesBroken", "quickSmash",
};

// Every sound operation, for checks that walk them all.
inline constexpr std::array<SoundOp, 9> kSoundOps = {
    SoundOp::ThrowingCard, SoundOp::GatheringCards, SoundOp::GottenBySound,
    SoundOp::PopSound,     SoundOp::WinGameSound,   SoundOp::YouLoseSound,
    SoundOp::LevelUpSound, SoundOp::WinRewardSound, SoundOp::SpadesBrokenSound,
};

// The clips an operation starts together, with their volume scales.
std::span<const ClipPlay> ClipsOf(SoundOp op);

// Whether sound is on: the stored master volume is not 0.
bool SoundIsOn(plat::Engine& engine);

// Plays the clips of an operation as one-shot sounds while sound is on; nothing otherwise.
void PlaySoundOp(plat::Engine& engine, SoundOp op);

}  // namespace presentation
