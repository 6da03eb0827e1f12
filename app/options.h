#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// A button pressed, by its path from the scene's root, at a moment of virtual time.
struct TimedPress {
  std::string path;
  double at = 0;
};

// The command line of the desktop program.
struct Options {
  std::string dataDir;     // settings store folder; empty: the platform's preference folder
  std::string screenshot;  // PNG to write; empty: open a window
  double at = 0;           // seconds of virtual time before the screenshot is taken
  int width = 0;           // 0: the default of the mode
  int height = 0;
  std::uint64_t seed = 0;  // meaningful when seedGiven; else the program draws one
  bool seedGiven = false;
  std::string assets;  // empty: the folder the build drew the art into
  bool headless = false;
  bool help = false;  // print the usage and do nothing else
  // The program plays by itself, in a window or before a screenshot: seat A as the headless
  // runner plays it, and the buttons of the round end's popups.
  bool autoplay = false;
  // Where self-play stops, leaving the end-of-round popup open: after that many round ends, or
  // at the first game ended with "win" or "lose"; empty: it never stops.
  std::string autoplayStop;
  std::vector<TimedPress> presses;  // buttons pressed before a screenshot
  // Table effects started before a screenshot, by kind ("bubbles": a reaction at every seat,
  // "spadesBroken": the spades-broken effect) at a moment of virtual time.
  std::vector<TimedPress> effects;
  // What a screenshot's run puts up once the table is there: "advert" (a house advert) or
  // "rating" (the rating dialog); empty: nothing.
  std::string show;
  std::string frameStats;  // in a window: the file of per-frame costs; empty: none
};

// The outcome of reading the command line: the options, or a one-line error naming the option.
struct ParsedOptions {
  std::optional<Options> options;
  std::string error;
};

// Reads the arguments after the program name.
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// Checks the files and folders the options name, before any play: "" when they are usable, else
// a one-line error naming the option.
std::string CheckPaths(const Options& o);

// The text --help prints: every option of the window, the screenshot and the headless runner.
const char* UsageText();

// Whether the argument after an option can be its value: an empty text or another option
// cannot, so "--data-dir --games 5" says that --data-dir lacks its value.
bool IsValue(const std::vector<std::string>& args, std::size_t at);

// Whether the file can be written, checked before any play by creating it (and removing it again
// when it did not exist); "" when it can, else why not.
std::string CheckWritable(const std::string& file);

}  // namespace app
