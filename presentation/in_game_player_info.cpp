#include "presentation/in_game_player_info.h"

#include "platform/instance.h"

namespace presentation {

InGamePlayerInfo::~InGamePlayerInfo() {
  plat::ClearInstance(GetEngine(), this);
}

void InGamePlayerInfo::Awake() {
  plat::SetInstance(GetEngine(), this);
}

// The avatars and team colours come with the seat presentation; a game needs nothing of them yet.
void InGamePlayerInfo::SetPlayerInformation() {}

}  // namespace presentation
