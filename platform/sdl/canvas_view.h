#pragma once

#include "platform/math.h"

namespace plat::sdl {

// How the canvas sits on a screen of pixels: its origin at the centre, y up. A landscape screen
// of 4:3 or wider shows 1080 units of height and as much width as its shape allows; a narrower
// or portrait screen shows the 4:3 canvas (1440 units wide) scaled to fit its width, with room
// above and below.
struct CanvasView {
  static constexpr float kCanvasHeight = 1080;
  static constexpr float kNarrowestWidth = 1440;

  float pixelWidth = 1920;
  float pixelHeight = 1080;

  float PixelsPerUnit() const {
    float byHeight = pixelHeight / kCanvasHeight;
    float byWidth = pixelWidth / kNarrowestWidth;
    return byWidth < byHeight ? byWidth : byHeight;
  }
  // The canvas size in units for this screen (what the engine is told on every resize).
  Vec2 CanvasSize() const {
    float k = PixelsPerUnit();
    return {pixelWidth / k, pixelHeight / k};
  }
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
