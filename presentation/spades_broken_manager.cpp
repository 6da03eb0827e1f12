#include "presentation/spades_broken_manager.h"

#include "platform/instance.h"
#include "presentation/sound_manager.h"

namespace presentation {

SpadesBrokenManager::~SpadesBrokenManager() {
  plat::ClearInstance(GetEngine(), this);
}

void SpadesBrokenManager::Awake() {
  plat::SetInstance(GetEngine(), this);
}

// The effect's own pictures come with the table's presentation; its timeline is kept here
// because the bots wait for it.
plat::Task SpadesBrokenManager::SpadesBrokenAnim() {
  animProtection = true;
  co_await plat::Wait{0.25};
  if (auto* sound = plat::FindInstance<SoundManager>(GetEngine())) sound->SpadesBrokenSound();
  co_await plat::Wait{1.2};
  co_await plat::Wait{0.15};
  animProtection = false;
}

}  // namespace presentation
