#pragma once

#include <string>

namespace art {

// Lays out the 52 New and 52 Classic faces and the backs of an asset folder on one image.
bool WriteContactSheet(const std::string& root, const std::string& out);

}  // namespace art
