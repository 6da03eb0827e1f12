#include "platform/sdl/draw_list.h"

#include <algorithm>
#include <atomic>

namespace plat::sdl {

namespace {

std::atomic<std::uint64_t> lastSerial{0};

}  // namespace

Picture::Picture(SDL_Surface* decoded, bool isArt)
    : serial(++lastSerial),
      width(decoded ? decoded->w : 0),
      height(decoded ? decoded->h : 0),
      art(isArt),
      pixels(decoded) {}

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
  made.insert(made.end(), later.made.begin(), later.made.end());
  for (auto& p : later.released)
    released.push_back(std::move(p));
  later.made.clear();
  later.released.clear();
}

bool DrawOp::SameAs(const DrawOp& o) const {
  const Affine& w = world;
  const Affine& v = o.world;
  return serial == o.serial && content == o.content && u0 == o.u0 && u1 == o.u1 && x0 == o.x0 &&
         x1 == o.x1 && y0 == o.y0 && y1 == o.y1 && w.a == v.a && w.b == v.b && w.c == v.c &&
         w.d == v.d && w.tx == v.tx && w.ty == v.ty && color.r == o.color.r &&
         color.g == o.color.g && color.b == o.color.b && color.a == o.color.a && keep == o.keep &&
         box.x == o.box.x && box.y == o.box.y && box.w == o.box.w && box.h == o.box.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
         a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Damage(const std::vector<DrawOp>& before, const std::vector<DrawOp>& now) {
  std::size_t n = std::min(before.size(), now.size());
  std::size_t head = 0;
  while (head < n && before[head].SameAs(now[head]))
    ++head;
  std::size_t tail = 0;
  while (tail < n - head && before[before.size() - 1 - tail].SameAs(now[now.size() - 1 - tail]))
    ++tail;
  SDL_Rect area{0, 0, 0, 0};
  for (std::size_t i = head; i + tail < before.size(); ++i)
    area = Union(area, before[i].box);
  for (std::size_t i = head; i + tail < now.size(); ++i)
    area = Union(area, now[i].box);
  return area;
}

}  // namespace plat::sdl
