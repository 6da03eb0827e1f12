#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "platform/math.h"

namespace plat::sdl {

// One drawing of a frame as the renderer issues it: the part [u0,u1] of a picture or text (or a
// plain rectangle of its colour when the texture is null) over the local rectangle
// [x0,x1]x[y0,y1] of an element placed by world.
struct DrawOp {
  SDL_Texture* texture = nullptr;
  std::size_t content = 0;  // what a text says, hashed; 0 for pictures
  float u0 = 0, u1 = 1, x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  Affine world;
  Color color;
  bool keep = false;  // its drawn copies may be kept (a picture that lives as long as the renderer)
  SDL_Rect box{0, 0, 0, 0};  // every pixel it may touch

  bool SameAs(const DrawOp& o) const;
};

// The smallest rectangle that holds every pixel in which two frames' drawings may differ: the
// drawings between their common beginning and their common end, in both frames. Empty (zero
// width) when the frames draw the same.
SDL_Rect Damage(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now);

// The rectangle that holds both.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b);
bool Overlap(const SDL_Rect& a, const SDL_Rect& b);
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer);

}  // namespace plat::sdl
