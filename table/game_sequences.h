#pragma once

#include <cstdint>

#include "platform/engine.h"

namespace table {

// The timed sequences of one game share one owner, so that starting a new game ends every
// sequence of the game it replaces at its next wait and none of them can touch the new game.
// Every sequence that changes the state of a game (bidding, turns, tricks, the deal) is started
// here rather than on its manager.
plat::SequenceId StartGameSequence(plat::Engine& engine, plat::Task task);

// Ends every sequence of the game under way and opens a new game generation. Called once, at the
// very start of a new game.
void BeginNewGameGeneration(plat::Engine& engine);

// The generation of the game under way. A tween completion that changes the game's state
// captures it when the tween is made and does nothing if a new game has begun since.
std::uint64_t GameGeneration(plat::Engine& engine);

// The owner of the game's sequences (for counting them in checks).
plat::OwnerKey GameOwner(plat::Engine& engine);

}  // namespace table
