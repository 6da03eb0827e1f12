#pragma once

#include <string>

namespace art {

// Lays out the 52 New and 52 Classic faces and the backs of an asset folder on one image.
bool WriteContactSheet(const std::string& root, const std::string& out);

// Lays out every picture under root/folder, each scaled to fit a square cell of `cell` pixels
// and named below, on a checker that shows transparency.
bool WriteFolderSheet(const std::string& root, const std::string& folder, int cell,
                      const std::string& out);

}  // namespace art
