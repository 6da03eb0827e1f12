#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/engine.h"
#include "platform/sdl/canvas_view.h"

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

  // Clears the output and draws the whole tree at the renderer's real output size.
  void DrawFrame(Engine& engine);
  // The view of the canvas on the renderer's current output.
  CanvasView View() const;

 private:
  struct TextTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
  };

  void DrawElement(const Element& e, const CanvasView& view);
  void DrawImage(const Element& e, const Affine& world, const CanvasView& view);
  void DrawText(const Element& e, const Affine& world, const CanvasView& view);
  // Draws the local rectangle [x0,x1]x[y0,y1] of an element, textured with the part [u0,u1] of a
  // texture (or filled with the colour when texture is null).
  void DrawQuad(SDL_Texture* texture, float u0, float u1, float x0, float x1, float y0, float y1,
                const Affine& world, const CanvasView& view, Color color);
  SDL_Texture* ImageTexture(const std::string& path);
  SDL_Texture* Placeholder();
  TTF_Font* Font(bool bold, int pixelSize);
  const TextTexture* Text(const TextPart& part, int pixelSize, int wrapPixels);
  void EvictStaleTexts();

  SDL_Renderer* renderer_;
  Resources& resources_;
  std::unordered_map<std::string, SDL_Texture*> images_;  // null: the file is missing
  std::unordered_map<std::string, TextTexture> texts_;
  SDL_Texture* placeholder_ = nullptr;
  TTF_Font* fonts_[2] = {nullptr, nullptr};
  bool fontFailed_[2] = {false, false};
  std::uint64_t drawCount_ = 0;
};

}  // namespace plat::sdl
