#pragma once

#include "platform/engine.h"

namespace scenes {

// Gives a table scene its table state (the hands, the trick and the turn, owned by the scene's
// TableStateOwner) and hands every manager of the scene that state and the peers it calls (see
// platform/peer.h), as plain fields, once, when the scene is built. A manager the
// scene leaves out is left null where it is optional; a required peer left unset stops the
// program when the scene wakes. The table scene's builder calls it once, after every manager is
// added; a test table built from one side of the table calls it the same way.
void WireTable(plat::Scene& scene);

}  // namespace scenes
