/*
 * Walks an engine's element tree, turns its images and texts into a list of drawings, and owns the
 * table of pictures those drawings point to. DrawElement descends the tree; DrawImage finds a
 * picture by path, and Add appends the drawing to ops_. Pictures made or released on the way
 * gather in changes_, so a frame carries both its drawings and the picture changes they depend on.
 * Drawings hold plain pointers, which is why a dropped picture is moved into changes_ and not
 * destroyed on the spot.
 */
#include "platform/sdl/frame_recorder.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace plat::sdl {

namespace {

// A button that cannot be pressed is drawn with its image dimmed like this.
constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

// The order matters: the count rises first because texts are stamped with it when kept or drawn,
// and stale texts are evicted before Changes() so that their pictures leave with this frame.
RecordedFrame FrameRecorder::Record(Engine& engine, const CanvasView& view) {
  ++drawCount_;
  TakeRenderedTexts();
  standIns_ = false;
  if (Scene* scene = engine.CurrentScene()) DrawElement(*scene->Root(), view);
  DrawElement(*engine.PersistentRoot(), view);
  EvictStaleTexts();
  RecordedFrame frame = Changes();
  frame.view = view;
  frame.drawn = true;
  frame.ops = std::move(ops_);
  // The next frame has about as many drawings.
  ops_ = std::vector<DrawOp>();
  ops_.reserve(frame.ops.size());
  return frame;
}

RecordedFrame FrameRecorder::Changes() {
  RecordedFrame frame = std::move(changes_);
  // A moved-from frame has unspecified contents, so it is replaced by an empty one; otherwise a
  // change could be handed over twice.
  changes_ = RecordedFrame();
  return frame;
}

void FrameRecorder::DrawElement(const Element& e, const CanvasView& view) {
  // Returning here skips the children too, so an inactive element hides its whole subtree.
  if (!e.ActiveSelf() || e.IsDestroyed()) return;
  if (e.HasImage() || e.HasText()) {
    Affine world = e.WorldMatrix();
    if (e.HasImage()) DrawImage(e, world, view);
    if (e.HasText()) DrawText(e, world, view);
  }
  for (int i = 0; i < e.ChildCount(); ++i)
    DrawElement(*e.Child(i), view);
}

bool FrameRecorder::Invisible(float width, float height, const Affine& world,
                              const CanvasView& view) {
  float k = view.PixelsPerUnit();
  // The lengths of the matrix's two axes give the scale whatever the rotation. A width of 100
  // units at scale 0.00005 and one pixel per unit is 0.005 pixels, hence invisible.
  float sx = std::hypot(world.a, world.b), sy = std::hypot(world.c, world.d);
  return sx * width * k < 0.01f || sy * height * k < 0.01f;
}

void FrameRecorder::DrawImage(const Element& e, const Affine& world, const CanvasView& view) {
  const ImagePart& part = *e.Image();
  Color color = part.color;
  if (e.HasButton() && !e.Interactable()) color = Multiply(color, kDisabledTint);
  float fill = std::clamp(part.fill, 0.0f, 1.0f);
  if (color.a <= 0 || fill <= 0) return;
  Vec2 size = e.Size();
  // The left edge stays put and the picture is cropped, not squeezed: width 200 with fill 0.25
  // spans -100 to -50 and shows the picture's first quarter.
  float x0 = -size.x / 2, x1 = x0 + size.x * fill;
  Picture* picture = nullptr;
  // An image part without a picture is a plain rectangle of its colour (backdrops, panels).
  // A picture drawn at no size (a popup as it starts to open) is not looked up yet.
  if (!part.path.empty() && !Invisible(x1 - x0, size.y, world, view)) {
    picture = ImagePicture(part.path);
    if (picture) {
      const SDL_Color baked = picture->baked;
      if (baked.r != 255 || baked.g != 255 || baked.b != 255) {
        // Compared as 8-bit colours, after any disabled tint is applied. On a match the tint is
        // already in the pixels, so only the fade is left to apply.
        const SDL_Color want = ToSdl(color);
        if (want.r == baked.r && want.g == baked.g && want.b == baked.b) {
          color = {1, 1, 1, color.a};
        } else {
          Release(part.path);
          picture = ImagePicture(part.path);
        }
      }
    }
    if (!picture) {
      // The tint is dropped so that the checker keeps its own colours, but it still fades with the
      // element.
      picture = Placeholder();
      color = {1, 1, 1, color.a};
    }
  }
  // Pictures of files live as long as the renderer, so their drawn copies may be kept.
  Add(picture, 0, 0, fill, x0, x1, -size.y / 2, size.y / 2, world, view, color,
      picture != placeholder_.get());
}

void FrameRecorder::Add(Picture* picture, std::size_t content, float u0, float u1, float x0,
                        float x1, float y0, float y1, const Affine& world, const CanvasView& view,
                        Color color, bool keep) {
  if (Invisible(x1 - x0, y1 - y0, world, view)) return;
  DrawOp op{picture,     picture ? picture->serial : 0,
            content,     u0,
            u1,          x0,
            x1,          y0,
            y1,          world,
            color,       keep,
            {0, 0, 0, 0}};
  // Every pixel the drawing may touch, with a margin for filtering and the rounding of turns.
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  // Once turned, any corner can be the outermost, so all four are measured.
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
  // The width runs from the widened left edge: x from 10.4 to 20.2 gives left 7 and width 21 + 3 -
  // 7 = 17.
  op.box = {left, top, static_cast<int>(std::ceil(maxX)) + kMargin - left,
            static_cast<int>(std::ceil(maxY)) + kMargin - top};
  ops_.push_back(op);
}

std::unique_ptr<Picture> FrameRecorder::Make(SDL_Surface* surface, bool art) {
  auto picture = std::make_unique<Picture>(surface, art);
  // The list holds a plain pointer, so the caller must store the returned owner; moving that owner
  // does not move the picture.
  changes_.made.push_back(picture.get());
  return picture;
}

void FrameRecorder::Adopt(const std::string& path, SDL_Surface* surface, SDL_Color tint) {
  // The first picture for a path wins, and a path recorded as missing counts as taken until it is
  // released.
  if (images_.contains(path)) {
    SDL_FreeSurface(surface);
    return;
  }
  std::unique_ptr<Picture> picture = Make(surface, true);
  picture->baked = tint;
  images_.emplace(path, std::move(picture));
}

void FrameRecorder::Use(const std::string& path, SDL_Surface* surface) {
  if (images_.contains(path)) return;
  if (SDL_Surface* copy = SDL_DuplicateSurface(surface)) Adopt(path, copy);
}

std::vector<std::string> FrameRecorder::LargePictures(float minPixels) const {
  std::vector<std::string> large;
  for (const auto& [path, picture] : images_)
    if (picture &&
        static_cast<float>(picture->width) * static_cast<float>(picture->height) >= minPixels)
      large.push_back(path);
  return large;
}

void FrameRecorder::Release(const std::string& path) {
  auto it = images_.find(path);
  if (it == images_.end()) return;
  // A null entry has nothing to hand over; erasing it just lets the file be looked for again.
  if (it->second) changes_.released.push_back(std::move(it->second));
  images_.erase(it);
}

Picture* FrameRecorder::ImagePicture(const std::string& path) {
  auto it = images_.find(path);
  if (it != images_.end()) return it->second.get();
  SDL_Surface* surface = source_ ? source_(path) : nullptr;
  if (!surface) {
    // Resources logs a missing picture once; the placeholder shows it on screen.
    std::filesystem::path file = resources_.ImageFile(path);
    if (!file.empty()) surface = IMG_Load(file.c_str());
  }
  std::unique_ptr<Picture> picture = surface ? Make(surface, true) : nullptr;
  // Null is stored as well, so a missing or undecodable file is not tried again each frame.
  return images_.emplace(path, std::move(picture)).first->second.get();
}

Picture* FrameRecorder::Placeholder() {
  if (placeholder_) return placeholder_.get();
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
      // Both diagonals, three pixels wide along a row: at y = 20, x = 19 to 21 and x = 42 to 44
      // are white.
      bool cross = std::abs(x - y) <= 1 || std::abs(x + y - (kSize - 1)) <= 1;
      bool odd = ((x / kCell) + (y / kCell)) % 2 == 1;
      // The pitch is in bytes and a pixel takes four, hence the division.
      px[y * s->pitch / 4 + x] = cross ? white : odd ? black : magenta;
    }
  }
  placeholder_ = Make(s, false);
  placeholder_->nearest = true;
  return placeholder_.get();
}

}  // namespace plat::sdl
