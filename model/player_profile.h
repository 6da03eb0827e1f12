#pragma once

#include <string>

#include "platform/engine.h"

namespace model {

// The player's display name and avatar as the table shows them, kept for the program's lifetime
// and refreshed from the store each time the table scene starts.
struct PlayerProfile {
  // The display name, copied from "Player Name".
  std::string playerName;
  // The avatar number as text, copied from "Player Avatar"; the avatar picker also sets it.
  std::string playerAvatar;
};

// The player's profile of an engine.
inline PlayerProfile& Profile(plat::Engine& engine) {
  return engine.Global<PlayerProfile>();
}

}  // namespace model
