#pragma once

#include "platform/engine.h"

// Hands every manager of a table scene the peers it calls (see platform/peer.h): each finds the
// others it needs in the scene, as plain fields, once, when the scene is built. A manager the
// scene leaves out is left null where it is optional; a required peer left unset stops the
// program when the scene wakes. The table scene's builder calls it once, after every manager is
// added; a test table built from one side of the table calls it the same way.
void WireTable(plat::Scene& scene);
