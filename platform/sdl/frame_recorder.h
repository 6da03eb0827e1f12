#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine.h"
#include "platform/sdl/canvas_view.h"
#include "platform/sdl/draw_list.h"

namespace plat::sdl {

// Turns the element tree of an engine into a frame's drawings, on the game's thread: the scene,
// then the elements kept across scenes above it. Pictures come from a table keyed by resource
// path; texts are rendered by SDL_ttf at the pixel size they appear at, so both stay sharp at any
// scale. It touches no renderer: what it makes goes to the painter with the frame.
class FrameRecorder {
 public:
  explicit FrameRecorder(Resources& resources);
  ~FrameRecorder();
  FrameRecorder(const FrameRecorder&) = delete;
  FrameRecorder& operator=(const FrameRecorder&) = delete;

  // The drawings of the whole tree for an output of the view's size, with the pictures made and
  // released since the last frame.
  RecordedFrame Record(Engine& engine, const CanvasView& view);
  // The pictures made and released since the last frame, and nothing to draw.
  RecordedFrame Changes();
  bool HasChanges() const { return changes_.HasChanges(); }
  // A text asked for at a new size while it is shown at another (a popup bouncing in) is drawn
  // from its nearest rendering, stretched, while a worker renders it at the new size: frames
  // then never wait for texts being rendered. Off, every text is rendered at once.
  void SetTextsRenderedAside(bool on) { textsAside_ = on; }
  // Whether the last frame drew a text from a rendering at another size while its own is
  // rendered aside: the next frames should be recorded until it is in.
  bool AwaitingTexts() const { return standIns_; }
  // Waits until the worker has rendered every text asked of it.
  void WaitForTexts();

  // Takes a picture decoded elsewhere for a resource path (and the surface). A tint other than
  // white is baked into its pixels: drawn with that tint, it is copied as it is; drawn with
  // another, the picture is read again from its file.
  void Adopt(const std::string& path, SDL_Surface* surface, SDL_Color tint = {255, 255, 255, 255});
  // The same, leaving the surface to the caller.
  void Use(const std::string& path, SDL_Surface* surface);
  // The pictures read of at least this many pixels.
  std::vector<std::string> LargePictures(float minPixels) const;
  // Drops a picture that has been read, and its drawn copies; it is read again when next drawn.
  void Release(const std::string& path);
  // Asked first for a picture not read yet: returns the decoded picture (which the recorder then
  // owns), or null, and the recorder reads the file itself.
  void SetPictureSource(std::function<SDL_Surface*(const std::string&)> source) {
    source_ = std::move(source);
  }
  // Whether the picture of a resource path has been read (or found missing) already.
  bool HasPicture(const std::string& path) const { return images_.contains(path); }

 private:
  struct TextEntry {
    std::unique_ptr<Picture> picture;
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
  // [u0,u1] of a picture (or filled with the colour when there is none), to the frame.
  void Add(Picture* picture, std::size_t content, float u0, float u1, float x0, float x1, float y0,
           float y1, const Affine& world, const CanvasView& view, Color color, bool keep);
  // Whether a local rectangle of this size covers less than a hundredth of a pixel across.
  static bool Invisible(float width, float height, const Affine& world, const CanvasView& view);
  // A new picture of decoded pixels, on its way to the painter.
  std::unique_ptr<Picture> Make(SDL_Surface* surface, bool art);
  Picture* ImagePicture(const std::string& path);
  Picture* Placeholder();
  // A rendered text and the pixel size it was rendered at, which may differ from the one asked.
  struct RenderedText {
    Picture* picture = nullptr;
    int pixelSize = 0;
  };
  RenderedText Text(const TextPart& part, int pixelSize, int wrapPixels);
  Picture* Keep(StoredTextKey key, SDL_Surface* surface);
  // Keeps the texts the worker rendered since the last frame.
  void TakeRenderedTexts();
  void EvictStaleTexts();
  class Fonts;
  class TextWorker;

  Resources& resources_;
  std::unordered_map<std::string, std::unique_ptr<Picture>> images_;  // null: the file is missing
  std::unordered_map<StoredTextKey, TextEntry, TextKeyHash, TextKeyEqual> texts_;
  // The sizes and wrap widths a text is rendered at, by text and style (size and wrap zero).
  std::unordered_map<StoredTextKey, std::vector<std::pair<int, int>>, TextKeyHash, TextKeyEqual>
      sizesOf_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<TextWorker> textWorker_;
  std::function<SDL_Surface*(const std::string&)> source_;
  std::unique_ptr<Picture> placeholder_;
  std::uint64_t drawCount_ = 0;
  bool textsAside_ = false;
  bool standIns_ = false;
  std::vector<DrawOp> ops_;  // the frame being recorded
  RecordedFrame changes_;    // pictures made and released since the last frame
};

}  // namespace plat::sdl
