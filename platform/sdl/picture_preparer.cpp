#include "platform/sdl/picture_preparer.h"

#include <SDL_image.h>

#include <algorithm>
#include <future>
#include <thread>
#include <unordered_set>

namespace plat::sdl {

namespace {

SDL_Surface* DecodeFile(const std::filesystem::path& file) {
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) return nullptr;
  // Converted here to the renderers' usual texture format, so the upload is a plain copy.
  if (SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0)) {
    SDL_FreeSurface(s);
    s = c;
  }
  return s;
}

}  // namespace

std::vector<DecodedPicture> DecodePictures(
    std::vector<std::pair<std::string, std::filesystem::path>> files) {
  if (files.empty()) return {};
  const std::size_t workers =
      std::min<std::size_t>(files.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  std::vector<std::future<std::vector<DecodedPicture>>> jobs;
  for (std::size_t w = 0; w < workers; ++w) {
    jobs.push_back(std::async(std::launch::async, [&files, w, workers] {
      std::vector<DecodedPicture> done;
      for (std::size_t i = w; i < files.size(); i += workers)
        if (SDL_Surface* s = DecodeFile(files[i].second)) done.push_back({files[i].first, s});
      return done;
    }));
  }
  std::vector<DecodedPicture> decoded;
  for (auto& job : jobs) {
    std::vector<DecodedPicture> part = job.get();
    decoded.insert(decoded.end(), part.begin(), part.end());
  }
  return decoded;
}

std::vector<std::pair<std::string, std::filesystem::path>> ShownPictureFiles(Engine& engine) {
  std::vector<std::pair<std::string, std::filesystem::path>> files;
  auto visit = [&](Element& e) {
    if (!e.ActiveInHierarchy() || !e.HasImage() || e.Sprite().empty()) return;
    if (e.ImageColor().a <= 0) return;
    for (auto& f : files)
      if (f.first == e.Sprite()) return;
    std::filesystem::path file = engine.Assets().ImageFile(e.Sprite());
    if (!file.empty()) files.emplace_back(e.Sprite(), std::move(file));
  };
  if (Scene* scene = engine.CurrentScene()) scene->Root()->ForEach(visit);
  engine.PersistentRoot()->ForEach(visit);
  return files;
}

void PicturePreparer::Prepare(Engine& engine, Renderer& renderer) {
  std::vector<std::string> wanted = engine.TakePicturesToPrepare();
  const bool newScene = engine.SceneLoads() != sceneLoads_;
  if (!newScene && wanted.empty()) return;
  sceneLoads_ = engine.SceneLoads();
  if (newScene) {
    // Every picture the tree names, shown or still hidden (a popup waiting for its turn).
    auto visit = [&wanted](Element& e) {
      if (e.HasImage() && !e.Sprite().empty()) wanted.push_back(e.Sprite());
    };
    if (Scene* scene = engine.CurrentScene()) scene->Root()->ForEach(visit);
    engine.PersistentRoot()->ForEach(visit);
  }
  std::vector<std::pair<std::string, std::filesystem::path>> files;
  std::unordered_set<std::string> seen;
  for (std::string& path : wanted) {
    if (renderer.HasPicture(path) || !seen.insert(path).second) continue;
    // A missing picture is left for the renderer, which logs it once and shows a placeholder.
    std::filesystem::path file = engine.Assets().ImageFile(path);
    if (!file.empty()) files.emplace_back(std::move(path), std::move(file));
  }
  for (DecodedPicture& d : DecodePictures(std::move(files)))
    renderer.Adopt(d.path, d.surface);
}

}  // namespace plat::sdl
