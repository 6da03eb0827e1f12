#include "presentation/sound_manager.h"

#include "model/player_prefs.h"
#include "platform/instance.h"

namespace presentation {

SoundManager::~SoundManager() {
  plat::ClearInstance(GetEngine(), this);
}

void SoundManager::Awake() {
  plat::SetInstance(GetEngine(), this);
}

bool SoundManager::SoundOn() const {
  return PlayerPrefs(GetEngine().Store()).GetGameVolume() != 0;
}

void SoundManager::Play(const char* clip, float volume) {
  if (SoundOn()) GetEngine().Sound().PlayOneShot(clip, volume);
}

void SoundManager::ThrowingCard() {
  Play("throwingCard", 0.1f);
}
void SoundManager::GatheringCards() {
  Play("throwingCard", 0.05f);
}
void SoundManager::GottenBySound() {
  Play("cardLanded", 0.2f);
}
void SoundManager::PopSound() {
  Play("popSound", 0.05f);
}
void SoundManager::SpadesBrokenSound() {
  Play("spadesBroken", 0.3f);
}

void SoundManager::WinRewardSound() {
  Play("TaDa", 1.0f);
}

plat::Task SoundManager::EndOfBiddingPop() {
  if (!SoundOn()) co_return;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) co_await plat::Wait{0.1};
    PopSound();
  }
}

}  // namespace presentation
