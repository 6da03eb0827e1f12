#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math.h"
#include "platform/sdl/canvas_view.h"

namespace plat::sdl {

// A colour as SDL's renderers take it, each channel rounded to a byte.
inline SDL_Color ToSdl(Color c) {
  auto channel = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

// A picture or a rendered text that frames draw. The recorder makes it from decoded pixels and
// owns it while frames may name it; the painter gives it its texture the first time a frame
// naming it is painted, on the painting thread, and destroys it there once it is released. The
// fields above the painter's are fixed when it is made.
struct Picture {
  Picture(SDL_Surface* decoded, bool isArt);  // takes the surface
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  const std::uint64_t serial;  // never given twice, unlike an address
  const int width, height;
  const bool art;        // a picture of a file: read back for turning, scanned for opacity
  bool nearest = false;  // drawn without filtering (the placeholder)
  SDL_Color baked{255, 255, 255, 255};  // the tint its pixels hold already

  // The painter's.
  SDL_Surface* pixels = nullptr;  // until its texture is made
  SDL_Texture* texture = nullptr;
  bool opaque = false;  // not a single see-through pixel: copied without blending when unfaded
};

// One drawing of a frame as the recorder issues it: the part [u0,u1] of a picture or text (or a
// plain rectangle of its colour when there is no picture) over the local rectangle
// [x0,x1]x[y0,y1] of an element placed by world.
struct DrawOp {
  Picture* picture = nullptr;
  std::uint64_t serial = 0;  // the picture's; compared in its stead, as it may be gone since
  std::size_t content = 0;   // what a text says, hashed; 0 for pictures
  float u0 = 0, u1 = 1, x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  Affine world;
  Color color;
  bool keep = false;  // its drawn copies may be kept (a picture that lives as long as the renderer)
  SDL_Rect box{0, 0, 0, 0};  // every pixel it may touch

  bool SameAs(const DrawOp& o) const;
};

// What the game hands the painter for one frame: the drawings for an output of the view's size,
// and the pictures made and released since the frame before. A frame of changes only
// (drawn false) carries no drawings.
struct RecordedFrame {
  CanvasView view{0, 0};
  bool drawn = false;
  std::vector<DrawOp> ops;
  std::vector<Picture*> made;                      // to be given their textures
  std::vector<std::unique_ptr<Picture>> released;  // destroyed once painted

  bool HasChanges() const { return !made.empty() || !released.empty(); }
  // Takes in a later frame not painted yet: its drawings replace these, its changes follow.
  void Merge(RecordedFrame&& later);
};

// The parts of the output in which two frames' drawings may differ, as at most `most`
// rectangles: the boxes of the drawings that one frame has and the other has not, or has in
// another order among the rest, gathered. Empty when the frames draw the same.
std::vector<SDL_Rect> Damage(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now,
                             std::size_t most);

// Gathers rectangles into at most `most`: overlapping ones, and ones whose joint rectangle is
// no larger than the two together, are joined, then the pairs whose joining adds least.
void Gather(std::vector<SDL_Rect>& rects, std::size_t most);

// The rectangle that holds both.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b);
bool Overlap(const SDL_Rect& a, const SDL_Rect& b);
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer);
bool Overlap(const SDL_Rect& box, const std::vector<SDL_Rect>& areas);

}  // namespace plat::sdl
