/*
 * Passes each table event to PlaySoundOp, which tests the volume and looks up the clips, so no
 * clip name or volume is kept here.
 */
#include "presentation/sound_manager.h"

#include "presentation/sound_table.h"

namespace presentation {

void SoundManager::ThrowingCard() {
  PlaySoundOp(GetEngine(), SoundOp::ThrowingCard);
}
void SoundManager::GatheringCards() {
  PlaySoundOp(GetEngine(), SoundOp::GatheringCards);
}
void SoundManager::GottenBySound() {
  PlaySoundOp(GetEngine(), SoundOp::GottenBySound);
}
void SoundManager::PopSound() {
  PlaySoundOp(GetEngine(), SoundOp::PopSound);
}
void SoundManager::WinGameSound() {
  PlaySoundOp(GetEngine(), SoundOp::WinGameSound);
}
void SoundManager::YouLoseSound() {
  PlaySoundOp(GetEngine(), SoundOp::YouLoseSound);
}
void SoundManager::LevelUpSound() {
  PlaySoundOp(GetEngine(), SoundOp::LevelUpSound);
}
void SoundManager::WinRewardSound() {
  PlaySoundOp(GetEngine(), SoundOp::WinRewardSound);
}
void SoundManager::SpadesBrokenSound() {
  PlaySoundOp(GetEngine(), SoundOp::SpadesBrokenSound);
}

// The pops come at 0, 0.1, 0.2 and 0.3 s. The test at the start skips the waits when sound is off;
// PopSound tests again, so muting midway silences the remaining pops.
plat::Task SoundManager::EndOfBiddingPop() {
  if (!SoundIsOn(GetEngine())) co_return;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) co_await plat::Wait{0.1};
    PopSound();
  }
}

}  // namespace presentation
