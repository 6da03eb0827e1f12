#include "platform/sdl/frame_painter.h"

#include <algorithm>
#include <cmath>

namespace plat::sdl {

FramePainter::FramePainter(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    copies_ = std::make_unique<CopyCache>(renderer);
}

FramePainter::~FramePainter() = default;

CanvasView FramePainter::View() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

bool FramePainter::Paint(RecordedFrame& frame) {
  for (Picture* picture : frame.made)
    if (!picture->texture && picture->pixels) MakeTexture(*picture);
  frame.made.clear();
  bool drew = false;
  // A frame recorded for another size of output (the window changed size meanwhile) is not
  // drawn: the one recorded for the new size follows.
  const CanvasView view = View();
  if (frame.drawn && view.pixelWidth == frame.view.pixelWidth &&
      view.pixelHeight == frame.view.pixelHeight) {
    std::swap(ops_, frame.ops);
    Draw(view);
    drew = true;
  }
  // Released pictures go once the frame is drawn, as the frame that released one may still
  // draw it (a picture read again for another tint is released after the frame drew it once).
  for (const std::unique_ptr<Picture>& picture : frame.released)
    if (copies_ && picture->texture) copies_->Forget(picture->texture);
  frame.released.clear();
  return drew;
}

namespace {

// Whether a picture has no see-through pixel at all. Pictures decoded ahead are in the usual
// format already and are read as they are.
bool Opaque(SDL_Surface* surface) {
  if (!surface->format->Amask) return true;
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  bool opaque = true;
  for (int y = 0; y < argb->h && opaque; ++y) {
    auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w && opaque; ++x)
      opaque = (row[x] >> 24) == 0xff;
  }
  if (argb != surface) SDL_FreeSurface(argb);
  return opaque;
}

// A texture whose pixels can be read back, in the renderers' usual format: the software
// renderer's copies of turned pictures are drawn from them.
SDL_Texture* ReadableTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
  if (texture && SDL_UpdateTexture(texture, nullptr, argb->pixels, argb->pitch) != 0) {
    SDL_DestroyTexture(texture);
    texture = nullptr;
  }
  if (argb != surface) SDL_FreeSurface(argb);
  return texture;
}

}  // namespace

void FramePainter::MakeTexture(Picture& picture) {
  SDL_Surface* surface = picture.pixels;
  picture.pixels = nullptr;
  SDL_Texture* texture = picture.art && copies_ ? ReadableTexture(renderer_, surface)
                                                : SDL_CreateTextureFromSurface(renderer_, surface);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (picture.nearest) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    picture.opaque = picture.art && Opaque(surface);
  }
  picture.texture = texture;
  SDL_FreeSurface(surface);
}

namespace {

// The most rectangles a frame draws over: each costs a pass over the frame's drawings.
constexpr std::size_t kMostAreas = 8;

long long Area(const std::vector<SDL_Rect>& rects) {
  long long sum = 0;
  for (const SDL_Rect& r : rects)
    sum += static_cast<long long>(r.w) * r.h;
  return sum;
}

}  // namespace

void FramePainter::Draw(const CanvasView& view) {
  const SDL_Rect full{0, 0, static_cast<int>(view.pixelWidth), static_cast<int>(view.pixelHeight)};
  bool whole = !partial_ || redrawAll_ || view.pixelWidth != lastView_.pixelWidth ||
               view.pixelHeight != lastView_.pixelHeight;
  std::vector<SDL_Rect> areas;
  if (!whole) areas = AreasToDraw(view);
  // Most of the screen changed: one clear costs less than finding what to draw.
  if (whole || Area(areas) * 10 > static_cast<long long>(full.w) * full.h * 6) {
    whole = true;
    areas.assign(1, full);
  }
  // The copies this frame needs are made before anything of it is drawn, the turned ones
  // together.
  if (copies_) {
    std::vector<CopyCache::Drawing> turned;
    for (const DrawOp& op : ops_) {
      Placement p;
      if (!op.keep || (!whole && !Overlap(op.box, areas)) || !Place(op, view, p)) continue;
      SDL_Texture* texture = op.picture->texture;
      if (p.angle != 0)
        turned.push_back({texture, p.src, p.dst, p.angle, p.flip, p.colour});
      else
        copies_->Prepare(texture, p.src, p.dst, p.angle, p.flip, p.colour);
    }
    copies_->TurnAhead(turned);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (whole) {
    SDL_RenderClear(renderer_);
    for (const DrawOp& op : ops_)
      Issue(op, view);
  } else {
    // Each area is cleared and drawn over by everything that touches it: where two overlap,
    // both give the same pixels.
    for (const SDL_Rect& area : areas) {
      SDL_RenderSetClipRect(renderer_, &area);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_RenderFillRect(renderer_, &area);
      for (const DrawOp& op : ops_)
        if (Overlap(op.box, area)) Issue(op, view);
    }
    if (!areas.empty()) SDL_RenderSetClipRect(renderer_, nullptr);
  }
  // The kept copies of what stayed on screen without being drawn again are still in use.
  if (!whole && copies_) {
    for (const DrawOp& op : ops_) {
      Placement p;
      if (op.keep && !Overlap(op.box, areas) && Place(op, view, p))
        copies_->Holds(op.picture->texture, p.src, p.dst, p.angle, p.flip, p.colour);
    }
  }
  lastAreas_ = std::move(areas);
  lastView_ = view;
  redrawAll_ = false;
  std::swap(ops_, lastOps_);
  if (copies_) copies_->EndFrame();
}

std::vector<SDL_Rect> FramePainter::AreasToDraw(const CanvasView& view) {
  std::vector<SDL_Rect> areas = Damage(lastOps_, ops_, kMostAreas);
  // A drawing that an area cuts, and that would not give the same pixels when cut, is drawn
  // whole: the area grows to hold it, which may bring in others or join it to another area.
  for (bool grew = !areas.empty(); grew;) {
    grew = false;
    for (SDL_Rect& area : areas)
      for (const DrawOp& op : ops_) {
        if (!Overlap(op.box, area) || Inside(op.box, area) || CutsCleanly(op, view)) continue;
        area = Union(area, op.box);
        grew = true;
      }
    if (grew) Gather(areas, kMostAreas);
  }
  const SDL_Rect full{0, 0, static_cast<int>(view.pixelWidth), static_cast<int>(view.pixelHeight)};
  std::vector<SDL_Rect> cut;
  for (const SDL_Rect& area : areas) {
    SDL_Rect inside;
    if (SDL_IntersectRect(&area, &full, &inside)) cut.push_back(inside);
  }
  return cut;
}

bool FramePainter::CutsCleanly(const DrawOp& op, const CanvasView& view) {
  if (!op.picture) return true;  // plain rectangles fill whole pixels
  Placement p;
  if (!Place(op, view, p)) return false;
  // Copied pixel for pixel, upright: from a picture at its own size, or from a kept copy.
  if (p.angle == 0 && p.dst.w == static_cast<float>(p.src.w) &&
      p.dst.h == static_cast<float>(op.picture->height))
    return true;
  return op.keep && copies_ &&
         copies_->Holds(op.picture->texture, p.src, p.dst, p.angle, p.flip, p.colour);
}

bool FramePainter::Place(const DrawOp& op, const CanvasView& view, Placement& out) const {
  const Affine& world = op.world;
  float k = view.PixelsPerUnit();
  float sx = std::hypot(world.a, world.b), sy = std::hypot(world.c, world.d);
  bool orthogonal = std::abs(world.a * world.c + world.b * world.d) <= 1e-4f * sx * sy;
  if (!op.picture || !op.picture->texture || !orthogonal) return false;
  float det = world.a * world.d - world.b * world.c;
  out.angle = -std::atan2(world.b, world.a) * 180.0 / M_PI;
  Vec2 centre = view.ToPixels(world.Apply({(op.x0 + op.x1) / 2, (op.y0 + op.y1) / 2}));
  float w = (op.x1 - op.x0) * sx * k, h = (op.y1 - op.y0) * sy * k;
  out.dst = {centre.x - w / 2, centre.y - h / 2, w, h};
  const int tw = op.picture->width, th = op.picture->height;
  out.src = {static_cast<int>(std::lround(op.u0 * tw)), 0,
             std::max(1, static_cast<int>(std::lround((op.u1 - op.u0) * tw))), th};
  out.colour = ToSdl(op.color);
  // An opaque picture drawn upright and unfaded covers what is under it: copying is enough,
  // and for a full-screen table it is the bulk of a frame's drawing.
  bool upright = world.b == 0 && world.c == 0 && world.a > 0 && world.d > 0;
  out.cover = upright && out.colour.a == 255 && op.picture->opaque;
  out.flip = det < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  return true;
}

void FramePainter::Issue(const DrawOp& op, const CanvasView& view) {
  Placement p;
  if (Place(op, view, p)) {
    SDL_Texture* texture = op.picture->texture;
    // Rotation and mirroring without skew: the renderer's own copy filters best, on the
    // software renderer as well.
    if (op.keep && copies_ &&
        copies_->Draw(texture, p.src, p.dst, p.angle, p.flip, p.colour, p.cover))
      return;
    SDL_SetTextureColorMod(texture, p.colour.r, p.colour.g, p.colour.b);
    SDL_SetTextureAlphaMod(texture, p.colour.a);
    SDL_SetTextureBlendMode(texture, p.cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, texture, &p.src, &p.dst, p.angle, nullptr, p.flip);
    return;
  }
  // A picture whose texture could not be made draws nothing.
  if (op.picture && !op.picture->texture) return;
  // Plain rectangles and skewed pictures go through triangles.
  SDL_Texture* texture = op.picture ? op.picture->texture : nullptr;
  SDL_Color c = ToSdl(op.color);
  const Vec2 corners[4] = {{op.x0, op.y1}, {op.x1, op.y1}, {op.x1, op.y0}, {op.x0, op.y0}};
  const float us[4] = {op.u0, op.u1, op.u1, op.u0};
  const float vs[4] = {0, 0, 1, 1};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = view.ToPixels(op.world.Apply(corners[i]));
    vertices[i] = {{p.x, p.y}, c, {us[i], vs[i]}};
  }
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  if (!texture)
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  else {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

}  // namespace plat::sdl
