/*
 * Compares the drawings of two frames to find the rectangles that must be repainted, and keeps the
 * bookkeeping of pictures and of frames not painted yet. Damage sets aside the drawings both
 * frames share, tested with SameAs, and collects the boxes of the rest; Gather then reduces these
 * with the rectangle helpers. Whatever SameAs calls equal is not repainted, so it has to cover
 * everything that affects a drawing's pixels.
 */
#include "platform/sdl/draw_list.h"

#include <algorithm>
#include <atomic>

namespace plat::sdl {

namespace {

// Incremented before use, so the first picture gets 1 and 0, a DrawOp's default, never names a
// picture.
std::atomic<std::uint64_t> lastSerial{0};

}  // namespace

Picture::Picture(SDL_Surface* decoded, bool isArt)
    : serial(++lastSerial),
      width(decoded ? decoded->w : 0),
      height(decoded ? decoded->h : 0),
      art(isArt),
      pixels(decoded) {}

// Once there is a texture this must run before its SDL renderer is destroyed, since SDL frees a
// renderer's textures with it.
Picture::~Picture() {
  if (pixels) SDL_FreeSurface(pixels);
  if (texture) SDL_DestroyTexture(texture);
}

void RecordedFrame::Merge(RecordedFrame&& later) {
  if (later.drawn) {
    view = later.view;
    ops = std::move(later.ops);
    drawn = true;
  }
  // Changes add up even when the later frame has no drawings. A picture made in one frame and
  // released in the next ends up in both lists; its pointer stays valid because released owns it
  // until painting is done.
  made.insert(made.end(), later.made.begin(), later.made.end());
  for (auto& p : later.released)
    released.push_back(std::move(p));
  later.made.clear();
  later.released.clear();
}

// Floats are compared exactly: the slightest movement counts as a change, which costs a repaint
// but never leaves stale pixels.
bool DrawOp::SameAs(const DrawOp& o) const {
  const Affine& w = world;
  const Affine& v = o.world;
  return serial == o.serial && content == o.content && u0 == o.u0 && u1 == o.u1 && x0 == o.x0 &&
         x1 == o.x1 && y0 == o.y0 && y1 == o.y1 && w.a == v.a && w.b == v.b && w.c == v.c &&
         w.d == v.d && w.tx == v.tx && w.ty == v.ty && color.r == o.color.r &&
         color.g == o.color.g && color.b == o.color.b && color.a == o.color.a && keep == o.keep &&
         box.x == o.box.x && box.y == o.box.y && box.w == o.box.w && box.h == o.box.h;
}

// An empty rectangle is ignored wherever it lies, so a union can start from {0,0,0,0} without
// stretching to the origin.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Right and bottom edges are exclusive: spans 0 to 10 and 10 to 20 touch but do not overlap.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
         a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

bool Overlap(const SDL_Rect& box, const std::vector<SDL_Rect>& areas) {
  return std::any_of(areas.begin(), areas.end(),
                     [&](const SDL_Rect& area) { return Overlap(box, area); });
}

namespace {

long long Area(const SDL_Rect& r) {
  return r.w > 0 && r.h > 0 ? static_cast<long long>(r.w) * r.h : 0;
}

// Beyond this many changed drawings the frame changes nearly everywhere (a deal, a new screen):
// their boxes are joined into one.
constexpr std::size_t kMostBoxes = 64;
// The middles of two frames compared drawing by drawing, at most this many pairs.
constexpr std::size_t kMostPairs = 1 << 14;

}  // namespace

void Gather(std::vector<SDL_Rect>& rects, std::size_t most) {
  std::erase_if(rects, [](const SDL_Rect& r) { return Area(r) == 0; });
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        SDL_Rect both = Union(rects[i], rects[j]);
        // Two 10x10 squares side by side join, as 200 is no more than 100 + 100; with a gap of 2
        // the union is 220 and they stay apart.
        if (!Overlap(rects[i], rects[j]) && Area(both) > Area(rects[i]) + Area(rects[j])) continue;
        rects[i] = both;
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        joined = true;
        // The grown rectangle may now reach ones already passed over, so the scan restarts just
        // after i; the outer loop repeats for those before i.
        j = i;
      }
  }
  // At least one rectangle is left even when most is 0, as a join needs a pair. Overlaps created
  // here are not joined further, so the result may contain some.
  while (rects.size() > std::max<std::size_t>(most, 1)) {
    std::size_t bi = 0, bj = 1;
    long long least = -1;
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        long long added = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
        if (least < 0 || added < least) least = added, bi = i, bj = j;
      }
    rects[bi] = Union(rects[bi], rects[bj]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
  }
}

std::vector<SDL_Rect> Damage(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now,
                             std::size_t most) {
  std::size_t n = std::min(before.size(), now.size());
  std::size_t head = 0;
  while (head < n && before[head].SameAs(now[head]))
    ++head;
  std::size_t tail = 0;
  // Stopping at n - head keeps a drawing from being counted at both ends: for A against A A, head
  // is 1 and tail stays 0.
  while (tail < n - head && before[before.size() - 1 - tail].SameAs(now[now.size() - 1 - tail]))
    ++tail;
  const std::size_t nb = before.size() - head - tail, nn = now.size() - head - tail;
  // A pixel outside the boxes of the drawings that are not in the longest run common to both
  // middles, in order, is covered by the same drawings in the same order in both frames.
  std::vector<bool> keptBefore(nb, false), keptNow(nn, false);
  // Above the limit nothing in the middles is marked as kept, so all their boxes count as changed:
  // a larger area, but still a correct one.
  if (nb > 0 && nn > 0 && nb * nn <= kMostPairs) {
    const std::size_t w = nn + 1;
    // The extra row and column stay 0 as the run of an empty end. A run is at most the shorter
    // middle, 128 under the pair limit, so 16 bits suffice.
    std::vector<std::uint16_t> run((nb + 1) * w, 0);  // common run of the ends from i and j
    for (std::size_t i = nb; i-- > 0;)
      for (std::size_t j = nn; j-- > 0;)
        run[i * w + j] = before[head + i].SameAs(now[head + j])
                             ? static_cast<std::uint16_t>(run[(i + 1) * w + j + 1] + 1)
                             : std::max(run[(i + 1) * w + j], run[i * w + j + 1]);
    // For A B C against B C A, the table leads past the first A, keeps B and C, and leaves A
    // unmatched in both, since its order changed.
    for (std::size_t i = 0, j = 0; i < nb && j < nn;) {
      if (before[head + i].SameAs(now[head + j])) {
        keptBefore[i++] = true;
        keptNow[j++] = true;
      } else if (run[(i + 1) * w + j] >= run[i * w + j + 1]) {
        ++i;
      } else {
        ++j;
      }
    }
  }
  std::vector<SDL_Rect> boxes;
  // A moved drawing adds its old box here, to uncover what lay beneath, and its new one below.
  for (std::size_t i = 0; i < nb; ++i)
    if (!keptBefore[i]) boxes.push_back(before[head + i].box);
  for (std::size_t j = 0; j < nn; ++j)
    if (!keptNow[j]) boxes.push_back(now[head + j].box);
  if (boxes.size() > kMostBoxes) {
    SDL_Rect all{0, 0, 0, 0};
    for (const SDL_Rect& b : boxes)
      all = Union(all, b);
    boxes.assign(1, all);
  }
  Gather(boxes, most);
  return boxes;
}

}  // namespace plat::sdl
