#pragma once

#include <filesystem>

#include "platform/engine.h"

namespace app {

// Opens the settings store of a data folder for the engine. A store that cannot use its file,
// at opening or at the first set that fails in play, tells the player once with a toast. `vfs`
// names the SQLite file layer (null: the default one).
void OpenStoreWithNotice(plat::Engine& engine, const std::filesystem::path& dir,
                         const char* vfs = nullptr);

}  // namespace app
