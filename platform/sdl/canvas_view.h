#pragma once

#include "platform/math.h"

namespace plat::sdl {

// How the canvas sits on a screen of pixels: 1080 units high, its origin at the centre, y up,
// and as wide as the screen's shape allows.
struct CanvasView {
  static constexpr float kCanvasHeight = 1080;

  float pixelWidth = 1920;
  float pixelHeight = 1080;

  float PixelsPerUnit() const { return pixelHeight / kCanvasHeight; }
  // The canvas size in units for this screen (what the engine is told on every resize).
  Vec2 CanvasSize() const { return {pixelWidth / PixelsPerUnit(), kCanvasHeight}; }
  Vec2 ToPixels(Vec2 canvas) const {
    float k = PixelsPerUnit();
    return {pixelWidth / 2 + canvas.x * k, pixelHeight / 2 - canvas.y * k};
  }
  Vec2 ToCanvas(Vec2 pixels) const {
    float k = PixelsPerUnit();
    return {(pixels.x - pixelWidth / 2) / k, (pixelHeight / 2 - pixels.y) / k};
  }
};

// Maps a point in window coordinates (what mouse events report) to output pixels, which differ
// on high-density screens.
inline Vec2 WindowToPixels(Vec2 window, Vec2 windowSize, Vec2 pixelSize) {
  if (windowSize.x <= 0 || windowSize.y <= 0) return window;
  return {window.x * pixelSize.x / windowSize.x, window.y * pixelSize.y / windowSize.y};
}

}  // namespace plat::sdl
