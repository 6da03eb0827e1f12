#pragma once

#include <string>
#include <vector>

namespace app {

// Plays games on the virtual clock without a window, as fast as the machine allows. The
// arguments are those of the command line after the program name. Returns the exit status.
int RunHeadless(const std::vector<std::string>& args);

}  // namespace app
