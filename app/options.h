#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of the desktop program.
struct Options {
  std::string dataDir;     // settings store folder; empty: the platform's preference folder
  std::string screenshot;  // PNG to write; empty: open a window
  double at = 0;           // seconds of virtual time before the screenshot is taken
  int width = 0;           // 0: the default of the mode
  int height = 0;
  std::uint64_t seed = 1;
  bool seedGiven = false;
  std::string assets;  // empty: the folder the build drew the art into
  bool headless = false;
  bool autoplay = false;  // the program plays seat A by itself
};

// The outcome of reading the command line: the options, or a one-line error naming the option.
struct ParsedOptions {
  std::optional<Options> options;
  std::string error;
};

// Reads the arguments after the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

}  // namespace app
