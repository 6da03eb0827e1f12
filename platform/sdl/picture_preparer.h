#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/renderer.h"

namespace plat::sdl {

// A picture decoded away from the game thread, in the renderers' usual texture format.
struct DecodedPicture {
  std::string path;
  SDL_Surface* surface = nullptr;
};

// Decodes picture files on worker threads, each thread a share of the list, and returns what
// could be read (the caller owns the surfaces). Touches nothing but the files.
std::vector<DecodedPicture> DecodePictures(
    std::vector<std::pair<std::string, std::filesystem::path>> files);

// The files of the pictures that the current tree shows now (active and not wholly faded),
// each once: what the first frame of a scene needs.
std::vector<std::pair<std::string, std::filesystem::path>> ShownPictureFiles(Engine& engine);

// Decodes the pictures of a scene before its first frame is drawn, so that no frame of the
// scene waits for a file: every picture its tree names, shown yet or not, and the ones the game
// announced with Engine::PreparePictures. The work is spread over worker threads; the game
// thread only hands the decoded pixels to the renderer.
class PicturePreparer {
 public:
  // Call after each engine step and before drawing.
  void Prepare(Engine& engine, Renderer& renderer);

 private:
  std::uint64_t sceneLoads_ = 0;
};

}  // namespace plat::sdl
