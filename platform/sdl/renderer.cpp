/*
 * Records the engine's tree against the painter's current view, then has the painter draw that
 * recording.
 */
#include "platform/sdl/renderer.h"

namespace plat::sdl {

Renderer::Renderer(SDL_Renderer* renderer, Resources& resources)
    : recorder_(resources), painter_(renderer) {}

void Renderer::DrawFrame(Engine& engine) {
  RecordedFrame frame = recorder_.Record(engine, painter_.View());
  painter_.Paint(frame);
}

}  // namespace plat::sdl
