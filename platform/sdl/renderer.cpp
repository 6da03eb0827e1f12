#include "platform/sdl/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace plat::sdl {

namespace {

// A button that cannot be pressed is drawn with its image dimmed like this.
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

SDL_Color ToSdl(Color c) {
  auto channel = [](float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Resources& resources)
    : renderer_(renderer), resources_(resources) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
    copies_ = std::make_unique<CopyCache>(renderer);
}

Renderer::~Renderer() {
  copies_.reset();
  for (auto& [path, texture] : images_)
    if (texture) SDL_DestroyTexture(texture);
  for (auto& [key, text] : texts_)
    SDL_DestroyTexture(text.texture);
  if (placeholder_) SDL_DestroyTexture(placeholder_);
  for (TTF_Font* font : fonts_)
    if (font) TTF_CloseFont(font);
}

CanvasView Renderer::View() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

void Renderer::DrawFrame(Engine& engine) {
  ++drawCount_;
  CanvasView view = View();
  ops_.clear();
  if (Scene* scene = engine.CurrentScene()) DrawElement(*scene->Root(), view);
  DrawElement(*engine.PersistentRoot(), view);
  SDL_Rect full{0, 0, static_cast<int>(view.pixelWidth), static_cast<int>(view.pixelHeight)};
  bool whole = !partial_ || redrawAll_ || view.pixelWidth != lastView_.pixelWidth ||
               view.pixelHeight != lastView_.pixelHeight;
  SDL_Rect area = whole ? full : AreaToDraw(view);
  // Most of the screen changed: one clear costs less than finding what to draw.
  if (!whole &&
      static_cast<long long>(area.w) * area.h * 10 > static_cast<long long>(full.w) * full.h * 6) {
    whole = true;
    area = full;
  }
  // The copies this frame needs are made before anything of it is drawn, the turned ones
  // together.
  if (copies_) {
    std::vector<CopyCache::Drawing> turned;
    for (const DrawOp& op : ops_) {
      Placement p;
      if (!op.keep || (!whole && !Overlap(op.box, area)) || !Place(op, view, p)) continue;
      if (p.angle != 0)
        turned.push_back({op.texture, p.src, p.dst, p.angle, p.flip, p.colour});
      else
        copies_->Prepare(op.texture, p.src, p.dst, p.angle, p.flip, p.colour);
    }
    copies_->TurnAhead(turned);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (whole) {
    SDL_RenderClear(renderer_);
    for (const DrawOp& op : ops_)
      Issue(op, view);
  } else if (area.w > 0) {
    SDL_RenderSetClipRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &area);
    for (const DrawOp& op : ops_)
      if (Overlap(op.box, area)) Issue(op, view);
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  // The kept copies of what stayed on screen without being drawn again are still in use.
  if (!whole && copies_) {
    for (const DrawOp& op : ops_) {
      Placement p;
      if (op.keep && !Overlap(op.box, area) && Place(op, view, p))
        copies_->Holds(op.texture, p.src, p.dst, p.angle, p.flip, p.colour);
    }
  }
  lastArea_ = area;
  lastView_ = view;
  redrawAll_ = false;
  std::swap(ops_, lastOps_);
  EvictStaleTexts();
  if (copies_) copies_->EndFrame();
}

SDL_Rect Renderer::AreaToDraw(const CanvasView& view) {
  SDL_Rect area = Damage(lastOps_, ops_);
  if (area.w <= 0) return area;
  // A drawing that the area cuts, and that would not give the same pixels when cut, is drawn
  // whole: the area grows to hold it, which may bring in others.
  for (bool grew = true; grew;) {
    grew = false;
    for (const DrawOp& op : ops_) {
      if (!Overlap(op.box, area) || Inside(op.box, area) || CutsCleanly(op, view)) continue;
      area = Union(area, op.box);
      grew = true;
    }
  }
  SDL_Rect full{0, 0, static_cast<int>(view.pixelWidth), static_cast<int>(view.pixelHeight)};
  SDL_Rect cut;
  if (!SDL_IntersectRect(&area, &full, &cut)) return {0, 0, 0, 0};
  return cut;
}

bool Renderer::CutsCleanly(const DrawOp& op, const CanvasView& view) {
  if (!op.texture) return true;  // plain rectangles fill whole pixels
  Placement p;
  if (!Place(op, view, p)) return false;
  int tw = 0, th = 0;
  SDL_QueryTexture(op.texture, nullptr, nullptr, &tw, &th);
  // Copied pixel for pixel, upright: from a picture at its own size, or from a kept copy.
  if (p.angle == 0 && p.dst.w == static_cast<float>(p.src.w) && p.dst.h == static_cast<float>(th))
    return true;
  return op.keep && copies_ && copies_->Holds(op.texture, p.src, p.dst, p.angle, p.flip, p.colour);
}

void Renderer::DrawElement(const Element& e, const CanvasView& view) {
  if (!e.ActiveSelf() || e.IsDestroyed()) return;
  if (e.HasImage() || e.HasText()) {
    Affine world = e.WorldMatrix();
    if (e.HasImage()) DrawImage(e, world, view);
    if (e.HasText()) DrawText(e, world, view);
  }
  for (int i = 0; i < e.ChildCount(); ++i)
    DrawElement(*e.Child(i), view);
}

void Renderer::DrawImage(const Element& e, const Affine& world, const CanvasView& view) {
  const ImagePart& part = *e.Image();
  Color color = part.color;
  if (e.HasButton() && !e.Interactable()) color = Multiply(color, kDisabledTint);
  float fill = std::clamp(part.fill, 0.0f, 1.0f);
  if (color.a <= 0 || fill <= 0) return;
  Vec2 size = e.Size();
  float x0 = -size.x / 2, x1 = x0 + size.x * fill;
  SDL_Texture* texture = nullptr;
  // An image part without a picture is a plain rectangle of its colour (backdrops, panels).
  if (!part.path.empty()) {
    texture = ImageTexture(part.path);
    if (!texture) {
      texture = Placeholder();
      color = {1, 1, 1, color.a};
    }
  }
  // Pictures of files live as long as the renderer, so their drawn copies may be kept.
  Record(texture, 0, 0, fill, x0, x1, -size.y / 2, size.y / 2, world, view, color,
         texture != placeholder_);
}

void Renderer::Record(SDL_Texture* texture, std::size_t content, float u0, float u1, float x0,
                      float x1, float y0, float y1, const Affine& world, const CanvasView& view,
                      Color color, bool keep) {
  float k = view.PixelsPerUnit();
  float sx = std::hypot(world.a, world.b), sy = std::hypot(world.c, world.d);
  if (sx * (x1 - x0) * k < 0.01f || sy * (y1 - y0) * k < 0.01f) return;
  DrawOp op{texture, content, u0, u1, x0, x1, y0, y1, world, color, keep, {0, 0, 0, 0}};
  // Every pixel the drawing may touch, with a margin for filtering and the rounding of turns.
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (Vec2 corner : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}}) {
    Vec2 p = view.ToPixels(world.Apply(corner));
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  constexpr int kMargin = 3;
  int left = static_cast<int>(std::floor(minX)) - kMargin;
  int top = static_cast<int>(std::floor(minY)) - kMargin;
  op.box = {left, top, static_cast<int>(std::ceil(maxX)) + kMargin - left,
            static_cast<int>(std::ceil(maxY)) + kMargin - top};
  ops_.push_back(op);
}

bool Renderer::Place(const DrawOp& op, const CanvasView& view, Placement& out) const {
  const Affine& world = op.world;
  float k = view.PixelsPerUnit();
  float sx = std::hypot(world.a, world.b), sy = std::hypot(world.c, world.d);
  bool orthogonal = std::abs(world.a * world.c + world.b * world.d) <= 1e-4f * sx * sy;
  if (!op.texture || !orthogonal) return false;
  float det = world.a * world.d - world.b * world.c;
  out.angle = -std::atan2(world.b, world.a) * 180.0 / M_PI;
  Vec2 centre = view.ToPixels(world.Apply({(op.x0 + op.x1) / 2, (op.y0 + op.y1) / 2}));
  float w = (op.x1 - op.x0) * sx * k, h = (op.y1 - op.y0) * sy * k;
  out.dst = {centre.x - w / 2, centre.y - h / 2, w, h};
  int tw = 0, th = 0;
  SDL_QueryTexture(op.texture, nullptr, nullptr, &tw, &th);
  out.src = {static_cast<int>(std::lround(op.u0 * tw)), 0,
             std::max(1, static_cast<int>(std::lround((op.u1 - op.u0) * tw))), th};
  out.colour = ToSdl(op.color);
  // An opaque picture drawn upright and unfaded covers what is under it: copying is enough,
  // and for a full-screen table it is the bulk of a frame's drawing.
  bool upright = world.b == 0 && world.c == 0 && world.a > 0 && world.d > 0;
  out.cover = upright && out.colour.a == 255 && opaque_.contains(op.texture);
  out.flip = det < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  return true;
}

void Renderer::Issue(const DrawOp& op, const CanvasView& view) {
  Placement p;
  if (Place(op, view, p)) {
    // Rotation and mirroring without skew: the renderer's own copy filters best, on the
    // software renderer as well.
    if (op.keep && copies_ &&
        copies_->Draw(op.texture, p.src, p.dst, p.angle, p.flip, p.colour, p.cover))
      return;
    SDL_SetTextureColorMod(op.texture, p.colour.r, p.colour.g, p.colour.b);
    SDL_SetTextureAlphaMod(op.texture, p.colour.a);
    SDL_SetTextureBlendMode(op.texture, p.cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, op.texture, &p.src, &p.dst, p.angle, nullptr, p.flip);
    return;
  }
  // Plain rectangles and skewed pictures go through triangles.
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
  if (!op.texture)
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  else {
    SDL_SetTextureColorMod(op.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(op.texture, 255);
  }
  SDL_RenderGeometry(renderer_, op.texture, vertices, 4, indices, 6);
}

void Renderer::Adopt(const std::string& path, SDL_Surface* surface) {
  Use(path, surface);
  SDL_FreeSurface(surface);
}

void Renderer::Use(const std::string& path, SDL_Surface* surface) {
  if (images_.contains(path)) return;
  if (SDL_Texture* texture = MakeImageTexture(surface)) images_.emplace(path, texture);
}

namespace {

// Whether a picture has no see-through pixel at all.
bool Opaque(SDL_Surface* surface) {
  if (!surface->format->Amask) return true;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return false;
  bool opaque = true;
  for (int y = 0; y < argb->h && opaque; ++y) {
    auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w && opaque; ++x)
      opaque = (row[x] >> 24) == 0xff;
  }
  SDL_FreeSurface(argb);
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

SDL_Texture* Renderer::MakeImageTexture(SDL_Surface* surface) {
  SDL_Texture* texture = copies_ ? ReadableTexture(renderer_, surface)
                                 : SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (Opaque(surface)) opaque_.insert(texture);
  return texture;
}

SDL_Texture* Renderer::ImageTexture(const std::string& path) {
  auto it = images_.find(path);
  if (it != images_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  // Resources logs a missing picture once; the placeholder shows it on screen.
  std::filesystem::path file = resources_.ImageFile(path);
  if (!file.empty()) {
    if (SDL_Surface* s = IMG_Load(file.c_str())) {
      texture = MakeImageTexture(s);
      SDL_FreeSurface(s);
    }
  }
  images_.emplace(path, texture);
  return texture;
}

SDL_Texture* Renderer::Placeholder() {
  if (placeholder_) return placeholder_;
  // A magenta and black checker with a white cross: impossible to mistake for real art.
  constexpr int kSize = 64, kCell = 8;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  auto* px = static_cast<Uint32*>(s->pixels);
  Uint32 magenta = SDL_MapRGBA(s->format, 255, 0, 255, 255);
  Uint32 black = SDL_MapRGBA(s->format, 0, 0, 0, 255);
  Uint32 white = SDL_MapRGBA(s->format, 255, 255, 255, 255);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      bool cross = std::abs(x - y) <= 1 || std::abs(x + y - (kSize - 1)) <= 1;
      bool odd = ((x / kCell) + (y / kCell)) % 2 == 1;
      px[y * s->pitch / 4 + x] = cross ? white : odd ? black : magenta;
    }
  }
  placeholder_ = SDL_CreateTextureFromSurface(renderer_, s);
  SDL_FreeSurface(s);
  if (placeholder_) SDL_SetTextureScaleMode(placeholder_, SDL_ScaleModeNearest);
  return placeholder_;
}

}  // namespace plat::sdl
