#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/engine.h"

namespace plat::sdl {

// What the desktop front end needs to make and start the engine.
struct DesktopConfig {
  int width = 1280;
  int height = 720;
  std::uint64_t seed = 1;
  std::filesystem::path assets;
  // Called once the engine exists: opens the store, registers the scenes, loads the first one.
  std::function<void(Engine&)> setup;
  // Called after every frame, when set: the program can play by itself.
  std::function<void(Engine&)> afterFrame;
  // A screenshot's screen changes to this size (pixels) at this moment of its run, as a window
  // resized or a phone turned would; the picture is drawn at the new size. 0: it keeps its size.
  int resizeWidth = 0;
  int resizeHeight = 0;
  double resizeAt = 0;
  // In a window: where to write one line per drawn frame with its costs; empty: nowhere.
  std::filesystem::path frameStats;
};

// Runs the game in a resizable window on the real clock until the window is closed. The first
// frame is timed from `started`. Returns the exit status.
int RunWindow(const DesktopConfig& config, std::chrono::steady_clock::time_point started);

// Runs the game without a window on the virtual clock for `at` seconds (frames of 1/60 s), draws
// that frame at the configured size in software and writes it as PNG. Needs no display and no
// sound device. Returns the exit status.
int RunScreenshot(const DesktopConfig& config, const std::filesystem::path& file, double at);

}  // namespace plat::sdl
