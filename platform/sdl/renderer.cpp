#include "platform/sdl/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace plat::sdl {

namespace {

// Texts are never rendered larger than this; bigger ones are stretched from it.
constexpr int kMaxFontPixels = 512;
// Rendered texts not drawn for this many frames are dropped, so animated text sizes do not pile
// up textures.
constexpr std::uint64_t kTextKeepFrames = 120;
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
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (Scene* scene = engine.CurrentScene()) DrawElement(*scene->Root(), view);
  DrawElement(*engine.PersistentRoot(), view);
  EvictStaleTexts();
  if (copies_) copies_->EndFrame();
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
  DrawQuad(texture, 0, fill, x0, x1, -size.y / 2, size.y / 2, world, view, color,
           texture != placeholder_);
}

void Renderer::DrawText(const Element& e, const Affine& world, const CanvasView& view) {
  const TextPart& part = *e.TextInfo();
  if (part.text.empty() || part.color.a <= 0 || part.size <= 0) return;
  // The pixel size the text appears at on screen, from the vertical scale of the element.
  float scaleY = std::hypot(world.c, world.d);
  float scaleX = std::hypot(world.a, world.b);
  float wanted = part.size * scaleY * view.PixelsPerUnit();
  if (wanted < 1) return;
  int pixels = std::min(static_cast<int>(std::lround(wanted)), kMaxFontPixels);
  float unitsPerPixel = part.size / pixels;  // local units per rendered pixel
  int wrap = static_cast<int>(e.Size().x / unitsPerPixel * (scaleX / std::max(scaleY, 1e-6f)));
  const TextTexture* text = Text(part, pixels, std::max(wrap, 1));
  if (!text) return;
  float w = text->width * unitsPerPixel, h = text->height * unitsPerPixel;
  float half = e.Size().x / 2;
  float x0 = part.align == TextAlign::Left    ? -half
             : part.align == TextAlign::Right ? half - w
                                              : -w / 2;
  DrawQuad(text->texture, 0, 1, x0, x0 + w, -h / 2, h / 2, world, view, part.color);
}

void Renderer::DrawQuad(SDL_Texture* texture, float u0, float u1, float x0, float x1, float y0,
                        float y1, const Affine& world, const CanvasView& view, Color color,
                        bool keep) {
  SDL_Color c = ToSdl(color);
  float k = view.PixelsPerUnit();
  float sx = std::hypot(world.a, world.b), sy = std::hypot(world.c, world.d);
  if (sx * (x1 - x0) * k < 0.01f || sy * (y1 - y0) * k < 0.01f) return;
  bool orthogonal = std::abs(world.a * world.c + world.b * world.d) <= 1e-4f * sx * sy;
  if (texture && orthogonal) {
    // Rotation and mirroring without skew: the renderer's own copy filters best, on the
    // software renderer as well.
    float det = world.a * world.d - world.b * world.c;
    double angle = -std::atan2(world.b, world.a) * 180.0 / M_PI;
    Vec2 centre = view.ToPixels(world.Apply({(x0 + x1) / 2, (y0 + y1) / 2}));
    float w = (x1 - x0) * sx * k, h = (y1 - y0) * sy * k;
    SDL_FRect dst{centre.x - w / 2, centre.y - h / 2, w, h};
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_Rect src{static_cast<int>(std::lround(u0 * tw)), 0,
                 std::max(1, static_cast<int>(std::lround((u1 - u0) * tw))), th};
    // An opaque picture drawn upright and unfaded covers what is under it: copying is enough,
    // and for a full-screen table it is the bulk of a frame's drawing.
    bool upright = world.b == 0 && world.c == 0 && world.a > 0 && world.d > 0;
    bool cover = upright && c.a == 255 && opaque_.contains(texture);
    SDL_RendererFlip flip = det < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (keep && copies_ && copies_->Draw(texture, src, dst, angle, flip, c, cover)) return;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_SetTextureBlendMode(texture, cover ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, flip);
    return;
  }
  // Plain rectangles and skewed pictures go through triangles.
  const Vec2 corners[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
  const float us[4] = {u0, u1, u1, u0};
  const float vs[4] = {0, 0, 1, 1};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = view.ToPixels(world.Apply(corners[i]));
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

void Renderer::Adopt(const std::string& path, SDL_Surface* surface) {
  if (!images_.contains(path)) {
    if (SDL_Texture* texture = MakeImageTexture(surface)) images_.emplace(path, texture);
  }
  SDL_FreeSurface(surface);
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

}  // namespace

SDL_Texture* Renderer::MakeImageTexture(SDL_Surface* surface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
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

TTF_Font* Renderer::Font(bool bold, int pixelSize) {
  int i = bold ? 1 : 0;
  if (!fonts_[i] && !fontFailed_[i]) {
    std::filesystem::path file = resources_.FontFile(bold);
    fonts_[i] = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
    fontSize_[i] = pixelSize;
    if (!fonts_[i]) {
      fontFailed_[i] = true;
      SDL_Log("spades: no font for texts (%s)", file.empty() ? "not found" : TTF_GetError());
    }
  }
  if (fonts_[i] && fontSize_[i] != pixelSize) {
    TTF_SetFontSize(fonts_[i], pixelSize);
    fontSize_[i] = pixelSize;
  }
  return fonts_[i];
}

std::size_t Renderer::TextKeyHash::operator()(const TextKey& k) const {
  std::size_t h = std::hash<std::string_view>()(k.text);
  for (int v : {k.pixelSize, k.wrapPixels, k.style})
    h ^= std::hash<int>()(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

const Renderer::TextTexture* Renderer::Text(const TextPart& part, int pixelSize, int wrapPixels) {
  // Found by what the element asks for: a text drawn again costs one lookup, without measuring.
  TextKey key{part.text, pixelSize, wrapPixels,
              (part.bold ? 1 : 0) | (static_cast<int>(part.align) << 1)};
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = drawCount_;
    return &it->second;
  }
  TTF_Font* font = Font(part.bold, pixelSize);
  if (!font) return nullptr;
  // Lines wrap only when the text is wider than its element, so a short text never moves when
  // its element is resized.
  int natural = 0, height = 0;
  TTF_SizeUTF8(font, part.text.c_str(), &natural, &height);
  bool multiline = part.text.find('\n') != std::string::npos;
  int wrap = (natural > wrapPixels || multiline) ? wrapPixels : 0;
  // Glyphs are rendered white and tinted when drawn, so colour and fade tweens reuse them.
  TTF_SetFontWrappedAlign(font, part.align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : part.align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Surface* s =
      wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, part.text.c_str(), {255, 255, 255, 255},
                                                static_cast<Uint32>(wrap))
               : TTF_RenderUTF8_Blended(font, part.text.c_str(), {255, 255, 255, 255});
  if (!s) return nullptr;
  TextTexture t;
  t.texture = SDL_CreateTextureFromSurface(renderer_, s);
  t.width = s->w;
  t.height = s->h;
  t.lastUsed = drawCount_;
  SDL_FreeSurface(s);
  if (!t.texture) return nullptr;
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
  StoredTextKey stored{part.text, key.pixelSize, key.wrapPixels, key.style};
  return &texts_.emplace(std::move(stored), t).first->second;
}

void Renderer::EvictStaleTexts() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (drawCount_ - it->second.lastUsed > kTextKeepFrames) {
      SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace plat::sdl
