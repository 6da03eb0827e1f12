#include "platform/sdl/picture_preparer.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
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

// The pixels of a PNG or JPEG file from its header, or 0 when it cannot be told.
long long PictureArea(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char head[24] = {};
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return 0;
  auto be = [](const unsigned char* p, int n) {
    long long v = 0;
    for (int i = 0; i < n; ++i)
      v = v << 8 | p[i];
    return v;
  };
  if (head[0] == 0x89 && head[1] == 'P') return be(head + 16, 4) * be(head + 20, 4);
  if (head[0] != 0xff || head[1] != 0xd8) return 0;
  // A JPEG: the size is in the first start-of-frame segment.
  in.seekg(2);
  unsigned char seg[9];
  while (in.read(reinterpret_cast<char*>(seg), 4)) {
    if (seg[0] != 0xff) return 0;
    const int marker = seg[1];
    const long long length = be(seg + 2, 2);
    if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc) {
      if (!in.read(reinterpret_cast<char*>(seg), 5)) return 0;
      return be(seg + 1, 2) * be(seg + 3, 2);
    }
    in.seekg(length - 2, std::ios::cur);
  }
  return 0;
}

// Whether an element's picture is on the screen, or about to be (a popup at scale 0 that opens).
bool ShowsNow(Element& e) {
  return e.ActiveInHierarchy() && e.ImageColor().a > 0;
}

// A decoded picture stretched to a size, when it is smaller.
// A decoded picture stretched to a size, when it is smaller, and tinted as it is drawn: then
// every frame copies it as it is. Null when it is left as it is.
SDL_Surface* Stretched(SDL_Surface* s, const Stretch& to) {
  const SDL_Point size = to.size;
  if (!s || size.x * size.y <= s->w * s->h || s->format->format != SDL_PIXELFORMAT_ARGB8888)
    return nullptr;
  SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, s->format->format);
  if (!big) return nullptr;
  if (SDL_SoftStretchLinear(s, nullptr, big, nullptr) != 0) {
    SDL_FreeSurface(big);
    return nullptr;
  }
  // As SDL's colour modulation does it: each channel times the tint's, over 255.
  const Uint32 r = to.tint.r, g = to.tint.g, b = to.tint.b;
  for (int y = 0; y < big->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(big->pixels) + y * big->pitch);
    for (int x = 0; x < big->w; ++x) {
      const Uint32 p = row[x];
      row[x] = (p & 0xff000000u) | ((p >> 16 & 0xff) * r / 255) << 16 |
               ((p >> 8 & 0xff) * g / 255) << 8 | (p & 0xff) * b / 255;
    }
  }
  return big;
}

// The size in pixels of a picture drawn upright over at least a quarter of the screen, as the
// view shows it; {0, 0} for any other.
SDL_Point ScreenFillingSize(Element& e, const CanvasView& view) {
  const Affine w = e.WorldMatrix();
  if (std::abs(w.b) > 1e-6f || std::abs(w.c) > 1e-6f) return {0, 0};
  const float k = view.PixelsPerUnit();
  const float pw = std::abs(w.a) * e.Size().x * k, ph = std::abs(w.d) * e.Size().y * k;
  // Beyond the screen's own size, a stretched copy would only take more memory.
  if (pw * ph < 0.25f * view.pixelWidth * view.pixelHeight || pw > view.pixelWidth + 1 ||
      ph > view.pixelHeight + 1)
    return {0, 0};
  return {static_cast<int>(std::lround(pw)), static_cast<int>(std::lround(ph))};
}

}  // namespace

std::vector<DecodedPicture> DecodePictures(
    std::vector<std::pair<std::string, std::filesystem::path>> files) {
  return DecodePictures(std::move(files), {});
}

std::vector<DecodedPicture> DecodePictures(
    std::vector<std::pair<std::string, std::filesystem::path>> files,
    const std::unordered_map<std::string, Stretch>& stretchTo) {
  if (files.empty()) return {};
  const std::size_t workers =
      std::min<std::size_t>(files.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
  std::vector<std::future<std::vector<DecodedPicture>>> jobs;
  for (std::size_t w = 0; w < workers; ++w) {
    jobs.push_back(std::async(std::launch::async, [&files, &stretchTo, w, workers] {
      std::vector<DecodedPicture> done;
      for (std::size_t i = w; i < files.size(); i += workers) {
        SDL_Surface* s = DecodeFile(files[i].second);
        if (!s) continue;
        if (auto to = stretchTo.find(files[i].first); to != stretchTo.end()) {
          if (SDL_Surface* big = Stretched(s, to->second)) {
            SDL_FreeSurface(s);
            done.push_back({files[i].first, big, to->second.tint});
            continue;
          }
        }
        done.push_back({files[i].first, s});
      }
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

PicturePreparer::~PicturePreparer() {
  for (auto& [path, job] : decoding_)
    if (SDL_Surface* s = job.get()) SDL_FreeSurface(s);
}

void PicturePreparer::Attach(FrameRecorder& recorder) {
  recorder.SetPictureSource([this](const std::string& path) { return Await(path); });
}

SDL_Surface* PicturePreparer::Await(const std::string& path) {
  auto it = decoding_.find(path);
  if (it == decoding_.end()) return nullptr;
  SDL_Surface* s = it->second.get();
  decoding_.erase(it);
  if (s && (waiting_.contains(path) ||
            static_cast<float>(s->w) * static_cast<float>(s->h) >= kLargeArea))
    onDemand_.try_emplace(path, -1);
  return s;
}

void PicturePreparer::Collect(FrameRecorder& recorder) {
  std::vector<std::string> done;
  for (auto& [path, job] : decoding_)
    if (job.wait_for(std::chrono::seconds(0)) == std::future_status::ready) done.push_back(path);
  for (const std::string& path : done)
    if (SDL_Surface* s = Await(path)) recorder.Adopt(path, s);
}

void PicturePreparer::ReleaseGone(Engine& engine, FrameRecorder& recorder) {
  if (onDemand_.empty()) return;
  std::unordered_set<std::string> shown;
  auto visit = [this, &shown](Element& e) {
    if (e.HasImage() && e.ActiveInHierarchy() && onDemand_.contains(e.Sprite()))
      shown.insert(e.Sprite());
  };
  if (Scene* scene = engine.CurrentScene()) scene->Root()->ForEach(visit);
  engine.PersistentRoot()->ForEach(visit);
  for (auto it = onDemand_.begin(); it != onDemand_.end();) {
    if (shown.contains(it->first)) {
      it->second = 0;
    } else if (it->second >= 0 && ++it->second > kReleaseFrames) {
      recorder.Release(it->first);
      it = onDemand_.erase(it);
      continue;
    }
    ++it;
  }
}

void PicturePreparer::Prepare(Engine& engine, FrameRecorder& recorder, const CanvasView& view) {
  Collect(recorder);
  std::vector<std::string> announced = engine.TakePicturesToPrepare();
  if (engine.SceneLoads() != sceneLoads_) {
    sceneLoads_ = engine.SceneLoads();
    // Before the scene's first frame: every picture it shows, the small ones it keeps hidden,
    // and what it announced.
    std::vector<std::string> wanted = std::move(announced);
    announced.clear();
    std::unordered_set<std::string> named, needed;
    // A full-screen picture is stretched to the screen once, here, rather than on every frame
    // that draws it (one named at two sizes is left as it is).
    std::unordered_map<std::string, Stretch> stretchTo;
    std::unordered_map<std::string, bool> large;
    auto isLarge = [&](const std::string& path) {
      auto [at, added] = large.try_emplace(path, false);
      if (added) {
        const std::filesystem::path file = engine.Assets().ImageFile(path);
        at->second = !file.empty() && static_cast<float>(PictureArea(file)) >= kLargeArea;
      }
      return at->second;
    };
    // A large picture the scene keeps hidden (a closed popup's panel) waits for its
    // announcement, and so does every hidden picture inside it: the popup announces them all.
    std::function<void(Element&, bool)> walk = [&](Element& e, bool inHiddenPopup) {
      if (e.HasImage() && !e.Sprite().empty()) {
        const std::string& path = e.Sprite();
        const bool first = named.insert(path).second;
        const bool shows = ShowsNow(e);
        if (!shows && isLarge(path)) inHiddenPopup = true;
        if (shows || !inHiddenPopup) needed.insert(path);
        const SDL_Point size = ScreenFillingSize(e, view);
        const Stretch want{size, ToSdl(e.ImageColor())};
        auto [at, added] = stretchTo.try_emplace(path, first ? want : Stretch{});
        const Stretch& had = at->second;
        if (!added && (had.size.x != size.x || had.size.y != size.y || had.tint.r != want.tint.r ||
                       had.tint.g != want.tint.g || had.tint.b != want.tint.b))
          at->second = Stretch{};
      }
      for (int i = 0; i < e.ChildCount(); ++i)
        walk(*e.Child(i), inHiddenPopup);
    };
    if (Scene* scene = engine.CurrentScene()) walk(*scene->Root(), false);
    walk(*engine.PersistentRoot(), false);
    for (const std::string& path : named) {
      if (needed.contains(path) || recorder.HasPicture(path))
        wanted.push_back(path);
      else
        waiting_.insert(path);
    }
    // The large pictures of the scene before that this one does not name go with it.
    for (const std::string& path : recorder.LargePictures(kLargeArea))
      if (!named.contains(path) && !onDemand_.contains(path)) recorder.Release(path);
    std::vector<std::pair<std::string, std::filesystem::path>> files;
    std::unordered_set<std::string> seen;
    for (std::string& path : wanted) {
      if (recorder.HasPicture(path) || decoding_.contains(path) || !seen.insert(path).second)
        continue;
      // A missing picture is left for the recorder, which logs it once and shows a placeholder.
      std::filesystem::path file = engine.Assets().ImageFile(path);
      if (!file.empty()) files.emplace_back(std::move(path), std::move(file));
    }
    for (DecodedPicture& d : DecodePictures(std::move(files), stretchTo))
      recorder.Adopt(d.path, d.surface, d.tint);
  }
  // Announced during the scene: decoded on workers while the game goes on.
  for (std::string& path : announced) {
    if (auto kept = onDemand_.find(path); kept != onDemand_.end()) kept->second = -1;
    if (recorder.HasPicture(path) || decoding_.contains(path)) continue;
    std::filesystem::path file = engine.Assets().ImageFile(path);
    if (file.empty()) continue;
    decoding_.emplace(std::move(path), std::async(std::launch::async, [file = std::move(file)] {
                        return DecodeFile(file);
                      }));
  }
  ReleaseGone(engine, recorder);
}

}  // namespace plat::sdl
