#include "platform/sdl/copy_cache.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "platform/sdl/turned_picture.h"

namespace plat::sdl {

namespace {

// Copies not drawn for this many frames are dropped.
constexpr std::uint64_t kKeepFrames = 60;
// The pixels all copies may take together (a little over three full-HD screens).
constexpr long long kMaxPixels = 8'000'000;
// Copies made for one drawing are made in sizes of this many pixels' steps.
constexpr int kSpareStep = 32;

}  // namespace

std::size_t CopyCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<const void*>()(k.texture);
  for (int v : {k.srcX, k.srcW, k.width, k.height, k.angle, k.flip, k.fracX, k.fracY})
    h ^= std::hash<int>()(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

CopyCache::~CopyCache() {
  for (auto* list : {&once_, &onceBefore_, &spare_})
    for (SDL_Texture* t : *list)
      SDL_DestroyTexture(t);
  for (auto& [key, copy] : copies_)
    SDL_DestroyTexture(copy.texture);
}

bool CopyCache::Locate(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                       double angle, SDL_RendererFlip flip, SDL_Color colour, Placed& out) const {
  // A picture copied at its own size and upright costs no more than its kept copy would.
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  int angle100 = static_cast<int>(std::lround(angle * 100));
  int w16 = static_cast<int>(std::lround(dst.w * 16));
  int h16 = static_cast<int>(std::lround(dst.h * 16));
  if (angle100 == 0 && w16 == src.w * 16 && h16 == th * 16) return false;
  // The bounding box of the turned picture, in whole pixels around the pixel of its centre.
  float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
  float px = std::floor(cx), py = std::floor(cy);
  double rad = angle * M_PI / 180.0;
  double c = std::abs(std::cos(rad)), s = std::abs(std::sin(rad));
  int w = static_cast<int>(std::ceil(dst.w * c + dst.h * s)) + 2;
  int h = static_cast<int>(std::ceil(dst.w * s + dst.h * c)) + 2;
  SDL_Point corner{static_cast<int>(px) - w / 2, static_cast<int>(py) - h / 2};
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  int x0 = std::max(corner.x, 0), y0 = std::max(corner.y, 0);
  int x1 = std::min(corner.x + w, outW), y1 = std::min(corner.y + h, outH);
  out.offscreen = x1 <= x0 || y1 <= y0;
  // A turned picture is kept whole and cut when its copy is drawn: SDL places a turned picture
  // that the screen's edge cuts up to a pixel off from an uncut one, so the copy is the uncut
  // one. An upright picture (a backdrop larger than the screen) is kept as the screen cuts it.
  if (angle100 != 0) {
    x0 = corner.x;
    y0 = corner.y;
    x1 = corner.x + w;
    y1 = corner.y + h;
  }
  out.key =
      Key{texture,
          src.x,
          src.w,
          w16,
          h16,
          angle100,
          static_cast<int>(flip),
          static_cast<int>((cx - px) * 4),
          static_cast<int>((cy - py) * 4),
          static_cast<std::uint32_t>(colour.a) << 24 | static_cast<std::uint32_t>(colour.r) << 16 |
              static_cast<std::uint32_t>(colour.g) << 8 | colour.b,
          x0 - corner.x,
          y0 - corner.y,
          x1 - x0,
          y1 - y0};
  out.x = x0;
  out.y = y0;
  out.box = {w, h};
  return true;
}

bool CopyCache::Holds(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                      SDL_RendererFlip flip, SDL_Color colour) {
  Placed placed;
  if (!Locate(texture, src, dst, angle, flip, colour, placed)) return false;
  if (placed.offscreen) return true;
  auto it = copies_.find(placed.key);
  if (it == copies_.end()) return false;
  it->second.lastUsed = frame_;
  return true;
}

void CopyCache::Prepare(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                        double angle, SDL_RendererFlip flip, SDL_Color colour) {
  Placed placed;
  if (!Locate(texture, src, dst, angle, flip, colour, placed) || placed.offscreen) return;
  if (copies_.contains(placed.key) || !seenBefore_.contains(placed.key) || pixels_ > kMaxPixels)
    return;
  Make(placed.key, texture, src, dst, angle, flip, colour, placed.box);
}

bool CopyCache::Draw(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
                     SDL_RendererFlip flip, SDL_Color colour, bool cover) {
  Placed placed;
  if (!Locate(texture, src, dst, angle, flip, colour, placed)) return false;
  // Wholly off the screen: there is nothing to draw.
  if (placed.offscreen) return true;
  auto it = copies_.find(placed.key);
  Copy* copy = it != copies_.end() ? &it->second : nullptr;
  if (!copy) {
    bool again = seenBefore_.contains(placed.key);
    seen_.insert(placed.key);
    if (!again || pixels_ > kMaxPixels) {
      // Not kept: a turned picture is still drawn through a copy, made for this drawing only,
      // as SDL's own turning costs several times as much.
      SDL_Texture* once = nullptr;
      if (auto made = ready_.find(placed.key); made != ready_.end()) {
        once = made->second;
        ready_.erase(made);
      } else if (placed.key.angle != 0) {
        once = Turned(placed.key, texture, src, dst, angle, flip, colour, placed.box, true);
      }
      if (!once) return false;
      // A copy for one drawing may lie in a corner of a larger texture.
      SDL_Rect part{0, 0, placed.key.clipW, placed.key.clipH};
      SDL_Rect out{placed.x, placed.y, placed.key.clipW, placed.key.clipH};
      SDL_SetTextureBlendMode(once, SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(renderer_, once, &part, &out);
      // Destroyed once the frame has been shown: destroying it now would carry out every
      // drawing queued so far, which the renderer does when the frame is presented.
      once_.push_back(once);
      return true;
    }
    copy = Make(placed.key, texture, src, dst, angle, flip, colour, placed.box);
    if (!copy) return false;
  }
  copy->lastUsed = frame_;
  SDL_Rect out{placed.x, placed.y, copy->width, copy->height};
  SDL_SetTextureBlendMode(copy->texture, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopy(renderer_, copy->texture, nullptr, &out);
  return true;
}

bool CopyCache::StartTurn(const Key& key, SDL_Texture* texture, const SDL_Rect& src,
                          const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
                          SDL_Color colour, SDL_Point box, bool once, TurnJob& job) {
  // The picture's pixels are read where the renderer keeps them: only pictures made streaming
  // in the renderers' usual format can be read. A picture's pixels stay where they are for as
  // long as it lives, and it is never written again.
  Uint32 format = 0;
  int access = 0;
  if (SDL_QueryTexture(texture, &format, &access, nullptr, nullptr) != 0 ||
      access != SDL_TEXTUREACCESS_STREAMING || format != SDL_PIXELFORMAT_ARGB8888)
    return false;
  void* from = nullptr;
  if (SDL_LockTexture(texture, nullptr, &from, &job.fromPitch) != 0) return false;
  SDL_UnlockTexture(texture);
  job.from = static_cast<const Uint32*>(from);
  job.copy = once ? Spare(key.clipW, key.clipH)
                  : SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, key.clipW, key.clipH);
  void* to = nullptr;
  if (!job.copy || SDL_LockTexture(job.copy, nullptr, &to, &job.toPitch) != 0) {
    if (job.copy) SDL_DestroyTexture(job.copy);
    return false;
  }
  job.to = static_cast<Uint32*>(to);
  job.key = key;
  // SDL's software renderer draws a picture over the whole pixels its rectangle starts in and
  // spans, and turns it about their middle; a turned picture is placed the same way, so that it
  // does not shift when it comes to rest upright.
  float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
  float w = std::floor(dst.w), h = std::floor(dst.h);
  float sx = std::floor(dst.x) + w / 2, sy = std::floor(dst.y) + h / 2;
  job.turn = Turn{src,
                  w,
                  h,
                  angle,
                  flip,
                  colour,
                  static_cast<float>(box.x / 2 - key.clipX) + (sx - std::floor(cx)),
                  static_cast<float>(box.y / 2 - key.clipY) + (sy - std::floor(cy))};
  return true;
}

void CopyCache::RunTurn(const TurnJob& job) {
  DrawTurned(job.from, job.fromPitch, job.turn, job.to, job.toPitch, job.key.clipW, job.key.clipH);
}

SDL_Texture* CopyCache::Turned(const Key& key, SDL_Texture* texture, const SDL_Rect& src,
                               const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
                               SDL_Color colour, SDL_Point box, bool once) {
  TurnJob job;
  if (!StartTurn(key, texture, src, dst, angle, flip, colour, box, once, job)) return nullptr;
  RunTurn(job);
  SDL_UnlockTexture(job.copy);
  return job.copy;
}

void CopyCache::TurnAhead(const std::vector<Drawing>& drawings) {
  std::vector<TurnJob> jobs;
  std::vector<bool> keep;
  long long pixels = pixels_;
  for (const Drawing& d : drawings) {
    Placed placed;
    if (!Locate(d.texture, d.src, d.dst, d.angle, d.flip, d.colour, placed) || placed.offscreen ||
        placed.key.angle == 0 || copies_.contains(placed.key) || ready_.contains(placed.key))
      continue;
    bool kept = seenBefore_.contains(placed.key) && pixels <= kMaxPixels;
    bool twice = false;
    for (const TurnJob& j : jobs)
      twice = twice || j.key == placed.key;
    TurnJob job;
    if (twice || !StartTurn(placed.key, d.texture, d.src, d.dst, d.angle, d.flip, d.colour,
                            placed.box, !kept, job))
      continue;
    if (kept) pixels += static_cast<long long>(placed.key.clipW) * placed.key.clipH;
    jobs.push_back(job);
    keep.push_back(kept);
  }
  // Each job writes only its own copy and reads pictures nobody writes: they share the work
  // of the frame between this thread and a few workers, started the first time a frame has
  // more than one picture to turn.
  if (jobs.size() > 1 && !workers_) {
    const std::size_t most = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    workers_ = std::make_unique<WorkerGroup>(most - 1);
  }
  if (workers_)
    workers_->Run(jobs.size(), [&jobs](std::size_t i) { RunTurn(jobs[i]); });
  else if (!jobs.empty())
    RunTurn(jobs[0]);
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    SDL_UnlockTexture(jobs[i].copy);
    const Key& key = jobs[i].key;
    if (keep[i]) {
      pixels_ += static_cast<long long>(key.clipW) * key.clipH;
      copies_[key] = {jobs[i].copy, key.clipW, key.clipH, frame_};
    } else {
      ready_[key] = jobs[i].copy;
    }
  }
}

CopyCache::Copy* CopyCache::Make(const Key& key, SDL_Texture* texture, const SDL_Rect& src,
                                 const SDL_FRect& dst, double angle, SDL_RendererFlip flip,
                                 SDL_Color colour, SDL_Point box) {
  if (key.angle != 0) {
    if (SDL_Texture* turned = Turned(key, texture, src, dst, angle, flip, colour, box, false)) {
      pixels_ += static_cast<long long>(key.clipW) * key.clipH;
      Copy& copy = copies_[key];
      copy = {turned, key.clipW, key.clipH, frame_};
      return &copy;
    }
  }
  SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_TARGET, key.clipW, key.clipH);
  if (!target) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  if (SDL_SetRenderTarget(renderer_, target) != 0) {
    SDL_DestroyTexture(target);
    return nullptr;
  }
  // The picture is drawn tinted and faded, over nothing and without blending, into the part of
  // its box that shows; it is blended when the copy is drawn, as the turned picture would be.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureColorMod(texture, colour.r, colour.g, colour.b);
  SDL_SetTextureAlphaMod(texture, colour.a);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  float cx = dst.x + dst.w / 2, cy = dst.y + dst.h / 2;
  SDL_FRect inside{static_cast<float>(box.x / 2 - key.clipX) + (cx - std::floor(cx)) - dst.w / 2,
                   static_cast<float>(box.y / 2 - key.clipY) + (cy - std::floor(cy)) - dst.h / 2,
                   dst.w, dst.h};
  SDL_RenderCopyExF(renderer_, texture, &src, &inside, angle, nullptr, flip);
  SDL_SetRenderTarget(renderer_, previous);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  pixels_ += static_cast<long long>(key.clipW) * key.clipH;
  Copy& copy = copies_[key];
  copy = {target, key.clipW, key.clipH, frame_};
  return &copy;
}

void CopyCache::Forget(SDL_Texture* texture) {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->first.texture == texture) {
      pixels_ -= static_cast<long long>(it->second.width) * it->second.height;
      SDL_DestroyTexture(it->second.texture);
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(seen_, [texture](const Key& k) { return k.texture == texture; });
  std::erase_if(seenBefore_, [texture](const Key& k) { return k.texture == texture; });
  std::erase_if(ready_, [this, texture](const auto& r) {
    if (r.first.texture != texture) return false;
    once_.push_back(r.second);
    return true;
  });
}

SDL_Texture* CopyCache::Spare(int w, int h) {
  auto best = spare_.end();
  int bestW = 0, bestH = 0;
  for (auto it = spare_.begin(); it != spare_.end(); ++it) {
    int tw = 0, th = 0;
    SDL_QueryTexture(*it, nullptr, nullptr, &tw, &th);
    if (tw < w || th < h || static_cast<long long>(tw) * th > 2LL * w * h) continue;
    if (best == spare_.end() || static_cast<long long>(tw) * th < 1LL * bestW * bestH)
      best = it, bestW = tw, bestH = th;
  }
  if (best != spare_.end()) {
    SDL_Texture* t = *best;
    spare_.erase(best);
    return t;
  }
  // Made a little larger, so that the next frame's copy of the same picture, turned a little
  // further, fits it too.
  auto roomy = [](int v) { return (v + kSpareStep - 1) / kSpareStep * kSpareStep; };
  return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                           roomy(w), roomy(h));
}

void CopyCache::EndFrame() {
  // The copies made for one drawing two frames ago have been shown: they are taken again for
  // this frame's drawings of their size, and those not taken go.
  for (SDL_Texture* t : spare_)
    SDL_DestroyTexture(t);
  spare_.swap(onceBefore_);
  for (auto& [key, t] : ready_)
    once_.push_back(t);
  ready_.clear();
  onceBefore_.swap(once_);
  once_.clear();
  std::swap(seen_, seenBefore_);
  seen_.clear();
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (frame_ - it->second.lastUsed > kKeepFrames) {
      pixels_ -= static_cast<long long>(it->second.width) * it->second.height;
      SDL_DestroyTexture(it->second.texture);
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace plat::sdl
