// The texts of the renderer: measured and rendered by SDL_ttf once per text, font and size.

#include <algorithm>
#include <cmath>

#include "platform/sdl/frame_recorder.h"

namespace plat::sdl {

namespace {

// Texts are never rendered larger than this; bigger ones are stretched from it.
constexpr int kMaxFontPixels = 512;
// Rendered texts not drawn for this many frames are dropped, so animated text sizes do not pile
// up textures.
constexpr std::uint64_t kTextKeepFrames = 120;

}  // namespace

void FrameRecorder::DrawText(const Element& e, const Affine& world, const CanvasView& view) {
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
  Picture* text = Text(part, pixels, std::max(wrap, 1));
  if (!text) return;
  float w = text->width * unitsPerPixel, h = text->height * unitsPerPixel;
  float half = e.Size().x / 2;
  float x0 = part.align == TextAlign::Left    ? -half
             : part.align == TextAlign::Right ? half - w
                                              : -w / 2;
  Add(text, std::hash<std::string>()(part.text), 0, 1, x0, x0 + w, -h / 2, h / 2, world, view,
      part.color, false);
}

TTF_Font* FrameRecorder::Font(bool bold, int pixelSize) {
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

std::size_t FrameRecorder::TextKeyHash::operator()(const TextKey& k) const {
  std::size_t h = std::hash<std::string_view>()(k.text);
  for (int v : {k.pixelSize, k.wrapPixels, k.style})
    h ^= std::hash<int>()(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

Picture* FrameRecorder::Text(const TextPart& part, int pixelSize, int wrapPixels) {
  // Found by what the element asks for: a text drawn again costs one lookup, without measuring.
  TextKey key{part.text, pixelSize, wrapPixels,
              (part.bold ? 1 : 0) | (static_cast<int>(part.align) << 1)};
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = drawCount_;
    return it->second.picture.get();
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
  TextEntry t{Make(s, false), drawCount_};
  StoredTextKey stored{part.text, key.pixelSize, key.wrapPixels, key.style};
  return texts_.emplace(std::move(stored), std::move(t)).first->second.picture.get();
}

void FrameRecorder::EvictStaleTexts() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (drawCount_ - it->second.lastUsed > kTextKeepFrames) {
      changes_.released.push_back(std::move(it->second.picture));
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace plat::sdl
