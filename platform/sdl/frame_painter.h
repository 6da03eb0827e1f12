#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/sdl/canvas_view.h"
#include "platform/sdl/copy_cache.h"
#include "platform/sdl/draw_list.h"

namespace plat::sdl {

// Paints recorded frames on an SDL renderer, on the thread that owns it: gives new pictures
// their textures, destroys released ones, and draws a frame's drawings on a cleared output or,
// with partial redraws, only over the part of the output in which the frame differs from the
// last one painted.
class FramePainter {
 public:
  explicit FramePainter(SDL_Renderer* renderer);
  ~FramePainter();
  FramePainter(const FramePainter&) = delete;
  FramePainter& operator=(const FramePainter&) = delete;

  // Takes the frame's changes to the pictures and, when it has drawings for the output's present
  // size, draws them. Returns whether it drew.
  bool Paint(RecordedFrame& frame);
  // Redraws only what changed from one frame to the next. The output must keep its pixels
  // between frames, as a window's surface drawn in software does.
  void SetPartialRedraw(bool on) { partial_ = on; }
  // The next frame is drawn whole (the output lost its pixels).
  void RedrawAll() { redrawAll_ = true; }
  // The parts of the output the last frame drew over; none when nothing changed.
  const std::vector<SDL_Rect>& LastDrawnAreas() const { return lastAreas_; }
  // The output's present size.
  CanvasView View() const;
  // How many drawn copies of scaled or turned pictures are kept (software rendering only).
  std::size_t KeptCopies() const { return copies_ ? copies_->Size() : 0; }

 private:
  // How an upright or turned (unskewed) picture is drawn.
  struct Placement {
    SDL_Rect src;
    SDL_FRect dst;
    double angle;
    SDL_RendererFlip flip;
    SDL_Color colour;
    bool cover;  // opaque, upright and unfaded: copied without blending
  };
  void MakeTexture(Picture& picture);
  void Draw(const CanvasView& view);
  bool Place(const DrawOp& op, const CanvasView& view, Placement& out) const;
  void Issue(const DrawOp& op, const CanvasView& view);
  // Whether an op drawn with the output cut to a rectangle gives the same pixels inside it as
  // when drawn whole.
  bool CutsCleanly(const DrawOp& op, const CanvasView& view);
  // The parts of the output to draw over this frame, from the last frame's drawings.
  std::vector<SDL_Rect> AreasToDraw(const CanvasView& view);

  SDL_Renderer* renderer_;
  std::vector<DrawOp> ops_, lastOps_;  // this frame's drawings and the last frame's
  bool partial_ = false;
  bool redrawAll_ = true;
  CanvasView lastView_{0, 0};
  std::vector<SDL_Rect> lastAreas_;
  // Pictures as drawn scaled or turned, kept where the renderer draws on the processor.
  std::unique_ptr<CopyCache> copies_;
};

}  // namespace plat::sdl
