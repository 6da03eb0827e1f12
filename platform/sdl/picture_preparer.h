#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <future>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/canvas_view.h"
#include "platform/sdl/frame_recorder.h"

namespace plat::sdl {

// A picture decoded away from the game thread, in the renderers' usual texture format.
struct DecodedPicture {
  std::string path;
  SDL_Surface* surface = nullptr;
  // The tint its pixels hold already (a stretched backdrop); white for a picture as stored.
  SDL_Color tint{255, 255, 255, 255};
};

// How a full-screen picture is stored for the screen: its size in pixels and the tint it is
// drawn with, both baked into the pixels once.
struct Stretch {
  SDL_Point size{0, 0};
  SDL_Color tint{255, 255, 255, 255};
};

// Decodes picture files on worker threads, each thread a share of the list, and returns what
// could be read (the caller owns the surfaces). Touches nothing but the files.
std::vector<DecodedPicture> DecodePictures(
    std::vector<std::pair<std::string, std::filesystem::path>> files);
// The same, where a picture with a size in the map is stretched to that size in pixels when it
// is stored smaller (a full-screen backdrop), so the renderer copies it as it is.
std::vector<DecodedPicture> DecodePictures(
    std::vector<std::pair<std::string, std::filesystem::path>> files,
    const std::unordered_map<std::string, Stretch>& stretchTo);

// The files of the pictures that the current tree shows now (active and not wholly faded),
// each once: what the first frame of a scene needs.
std::vector<std::pair<std::string, std::filesystem::path>> ShownPictureFiles(Engine& engine);

// Decodes the pictures of a scene before its first frame is drawn, so that no frame of the
// scene waits for a file: every picture its tree names and shows, and the ones it keeps hidden.
// A large picture that the scene keeps hidden (a closed popup's panel), and every hidden picture
// inside it, is decoded only once the game announces it with Engine::PreparePictures, on a worker
// thread while the popup opens, and is released again once it has shown and gone, so the
// pictures that rarely show take no memory for the rest of the time.
class PicturePreparer {
 public:
  // A hidden picture of at least this many pixels is decoded only when announced.
  static constexpr float kLargeArea = 400000;
  // Frames after which a large picture no longer shown is released.
  static constexpr int kReleaseFrames = 30;

  PicturePreparer() = default;
  ~PicturePreparer();
  PicturePreparer(const PicturePreparer&) = delete;
  PicturePreparer& operator=(const PicturePreparer&) = delete;

  // Lets the recorder take a picture still decoding when it must draw it.
  void Attach(FrameRecorder& recorder);
  // Call after each engine step and before recording, with the output the frames are drawn on.
  void Prepare(Engine& engine, FrameRecorder& recorder, const CanvasView& view);
  // Whether a picture is being decoded now, or is kept only while it shows.
  bool Decoding(const std::string& path) const { return decoding_.contains(path); }
  bool OnDemand(const std::string& path) const { return onDemand_.contains(path); }

 private:
  // The picture decoded for a path, waiting for it if need be; null when none is under way.
  SDL_Surface* Await(const std::string& path);
  void Collect(FrameRecorder& recorder);
  void ReleaseGone(Engine& engine, FrameRecorder& recorder);

  std::uint64_t sceneLoads_ = 0;
  std::unordered_map<std::string, std::future<SDL_Surface*>> decoding_;
  // Large pictures decoded on announcement: how many frames each has gone unshown (-1 while it
  // has not shown yet).
  std::unordered_map<std::string, int> onDemand_;
  // Pictures that a scene kept hidden inside a closed popup at its start, decoded only when
  // announced and kept only while they show.
  std::unordered_set<std::string> waiting_;
};

}  // namespace plat::sdl
