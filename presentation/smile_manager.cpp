#include "presentation/smile_manager.h"

#include "platform/instance.h"

namespace presentation {

SmileManager::~SmileManager() {
  plat::ClearInstance(GetEngine(), this);
}

void SmileManager::Awake() {
  plat::SetInstance(GetEngine(), this);
}

// The reactions come with the emoji presentation; the table needs no reaction yet.
plat::Task SmileManager::NilFailSmile(int) {
  co_return;
}

}  // namespace presentation
