#pragma once

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/canvas_view.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/frame_painter.h"
#include "platform/sdl/frame_recorder.h"

namespace plat::sdl {

// Draws the element tree of an engine on an SDL renderer, recording and painting each frame on
// the calling thread: what a picture in memory or a benchmark needs. The window records on the
// game's thread and paints on its own.
class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, Resources& resources);

  // Draws the whole tree at the renderer's real output size: on a cleared output, or, with
  // partial redraws, only over the part of the output in which this frame differs from the last.
  void DrawFrame(Engine& engine);
  FrameRecorder& Recorder() { return recorder_; }
  FramePainter& Painter() { return painter_; }

  void SetPartialRedraw(bool on) { painter_.SetPartialRedraw(on); }
  void RedrawAll() { painter_.RedrawAll(); }
  const std::vector<SDL_Rect>& LastDrawnAreas() const { return painter_.LastDrawnAreas(); }
  std::size_t KeptCopies() const { return painter_.KeptCopies(); }
  CanvasView View() const { return painter_.View(); }
  void Use(const std::string& path, SDL_Surface* surface) { recorder_.Use(path, surface); }

 private:
  // The recorder's pictures outlive the painter's copies of them.
  FrameRecorder recorder_;
  FramePainter painter_;
};

}  // namespace plat::sdl
