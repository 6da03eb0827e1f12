#pragma once

#include <SDL.h>

namespace plat::sdl {

// Where and how a picture is drawn turned: its part `src` scaled to width x height, mirrored by
// `flip`, turned clockwise by `angle` degrees about its centre, which lies at `centreX, centreY`
// in the output's pixels, and tinted by `colour` (opacity included).
struct Turn {
  SDL_Rect src;
  float width, height;
  double angle;
  SDL_RendererFlip flip;
  SDL_Color colour;
  float centreX, centreY;
};

// Draws a turned picture into an ARGB8888 output of w x h pixels, replacing what is there: each
// output pixel takes the picture's colour at its centre, filtered between the four nearest
// pixels of the picture (bilinear), the outside of the picture being transparent. In one pass,
// it costs a few times less than SDL's software renderer, which scales the picture, turns the
// result and then tints it, each into a surface of its own.
void DrawTurned(const Uint32* picture, int picturePitch, const Turn& turn, Uint32* out,
                int outPitch, int w, int h);

}  // namespace plat::sdl
