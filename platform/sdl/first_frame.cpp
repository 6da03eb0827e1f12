/*
 * Readies the engine's first scene and draws it into a memory surface, keeping the decoded
 * pictures for the window to take over.
 */
#include "platform/sdl/first_frame.h"

#include "platform/sdl/renderer.h"

namespace plat::sdl {

FirstFrame PrepareFirstFrame(Engine& engine, const std::function<void(Engine&)>& setup, int width,
                             int height) {
  // Must come first, as the scene it loads decides which pictures are decoded.
  if (setup) setup(engine);
  FirstFrame first;
  first.pictures = DecodePictures(ShownPictureFiles(engine));
  SDL_Surface* frame =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* software = frame ? SDL_CreateSoftwareRenderer(frame) : nullptr;
  if (!software) {
    // The pictures are still returned, with a null frame.
    if (frame) SDL_FreeSurface(frame);
    return first;
  }
  {
    // The inner scope destroys the drawer before the SDL renderer it draws with.
    Renderer drawer(software, engine.Assets());
    for (const DecodedPicture& d : first.pictures)
      drawer.Use(d.path, d.surface);
    drawer.DrawFrame(engine);
    SDL_RenderPresent(software);
  }
  SDL_DestroyRenderer(software);
  first.frame = frame;
  return first;
}

// May be called twice, or after surfaces were handed over: those are null, which SDL_FreeSurface
// ignores.
void Release(FirstFrame& first) {
  for (DecodedPicture& d : first.pictures)
    SDL_FreeSurface(d.surface);
  first.pictures.clear();
  if (first.frame) SDL_FreeSurface(first.frame);
  first.frame = nullptr;
}

}  // namespace plat::sdl
