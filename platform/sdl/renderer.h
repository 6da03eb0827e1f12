#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/canvas_view.h"
#include "platform/sdl/copy_cache.h"
#include "platform/sdl/draw_list.h"

namespace plat::sdl {

// Draws the element tree of an engine on an SDL renderer: the scene, then the elements kept
// across scenes above it. Images come from a texture cache keyed by resource path, texts are
// rendered by SDL_ttf at the pixel size they appear at, so both stay sharp at any scale.
class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, Resources& resources);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Draws the whole tree at the renderer's real output size: on a cleared output, or, with
  // partial redraws, only over the part of the output in which this frame differs from the last.
  void DrawFrame(Engine& engine);
  // Redraws only what changed from one frame to the next. The output must keep its pixels
  // between frames, as a window's surface drawn in software does.
  void SetPartialRedraw(bool on) { partial_ = on; }
  // The next frame is drawn whole (the output lost its pixels).
  void RedrawAll() { redrawAll_ = true; }
  // The part of the output the last frame drew over; empty when nothing changed.
  SDL_Rect LastDrawnArea() const { return lastArea_; }
  // Takes a picture decoded elsewhere for a resource path (and frees the surface).
  void Adopt(const std::string& path, SDL_Surface* surface);
  // The same, leaving the surface to the caller.
  void Use(const std::string& path, SDL_Surface* surface);
  // Whether the picture of a resource path has been read (or found missing) already.
  bool HasPicture(const std::string& path) const { return images_.contains(path); }
  // The view of the canvas on the renderer's current output.
  CanvasView View() const;
  // How many drawn copies of scaled or turned pictures are kept (software rendering only).
  std::size_t KeptCopies() const { return copies_ ? copies_->Size() : 0; }

 private:
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };
  // What a rendered text depends on. The map is searched with a key that borrows the element's
  // text, so a frame that finds every text makes no copy and measures nothing.
  struct TextKey {
    std::string_view text;
    int pixelSize = 0;
    int wrapPixels = 0;
    int style = 0;  // bold and alignment
    bool operator==(const TextKey&) const = default;
  };
  struct StoredTextKey {
    std::string text;
    int pixelSize = 0;
    int wrapPixels = 0;
    int style = 0;
    TextKey View() const { return {text, pixelSize, wrapPixels, style}; }
  };
  struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(const TextKey& k) const;
    std::size_t operator()(const StoredTextKey& k) const { return (*this)(k.View()); }
  };
  struct TextKeyEqual {
    using is_transparent = void;
    bool operator()(const StoredTextKey& a, const StoredTextKey& b) const {
      return a.View() == b.View();
    }
    bool operator()(const TextKey& a, const StoredTextKey& b) const { return a == b.View(); }
    bool operator()(const StoredTextKey& a, const TextKey& b) const { return a.View() == b; }
  };

  void DrawElement(const Element& e, const CanvasView& view);
  void DrawImage(const Element& e, const Affine& world, const CanvasView& view);
  void DrawText(const Element& e, const Affine& world, const CanvasView& view);
  // Adds the drawing of the local rectangle [x0,x1]x[y0,y1] of an element, textured with the part
  // [u0,u1] of a texture (or filled with the colour when texture is null), to the frame's list.
  void Record(SDL_Texture* texture, std::size_t content, float u0, float u1, float x0, float x1,
              float y0, float y1, const Affine& world, const CanvasView& view, Color color,
              bool keep);
  // How an upright or turned (unskewed) picture is drawn.
  struct Placement {
    SDL_Rect src;
    SDL_FRect dst;
    double angle;
    SDL_RendererFlip flip;
    SDL_Color colour;
    bool cover;  // opaque, upright and unfaded: copied without blending
  };
  bool Place(const DrawOp& op, const CanvasView& view, Placement& out) const;
  void Issue(const DrawOp& op, const CanvasView& view);
  // Whether an op drawn with the output cut to a rectangle gives the same pixels inside it as
  // when drawn whole.
  bool CutsCleanly(const DrawOp& op, const CanvasView& view);
  // The part of the output to draw over this frame, from the last frame's drawings.
  SDL_Rect AreaToDraw(const CanvasView& view);
  SDL_Texture* ImageTexture(const std::string& path);
  SDL_Texture* MakeImageTexture(SDL_Surface* surface);
  SDL_Texture* Placeholder();
  TTF_Font* Font(bool bold, int pixelSize);
  const TextTexture* Text(const TextPart& part, int pixelSize, int wrapPixels);
  void EvictStaleTexts();

  SDL_Renderer* renderer_;
  Resources& resources_;
  std::unordered_map<std::string, SDL_Texture*> images_;  // null: the file is missing
  std::unordered_map<StoredTextKey, TextTexture, TextKeyHash, TextKeyEqual> texts_;
  // Pictures without a single see-through pixel: drawn without blending while fully opaque.
  std::unordered_set<SDL_Texture*> opaque_;
  SDL_Texture* placeholder_ = nullptr;
  TTF_Font* fonts_[2] = {nullptr, nullptr};
  bool fontFailed_[2] = {false, false};
  int fontSize_[2] = {0,
                      0};  // resizing a font empties its glyph cache, so it is done only on change
  std::uint64_t drawCount_ = 0;
  std::vector<DrawOp> ops_, lastOps_;  // this frame's drawings and the last frame's
  bool partial_ = false;
  bool redrawAll_ = true;
  CanvasView lastView_{0, 0};
  SDL_Rect lastArea_{0, 0, 0, 0};
  // Pictures as drawn scaled or turned, kept where the renderer draws on the processor.
  std::unique_ptr<CopyCache> copies_;
};

}  // namespace plat::sdl
