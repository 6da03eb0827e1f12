// The texts of the recorder: measured and rendered by SDL_ttf once per text, font and size. A
// text whose size changes from frame to frame (a popup bouncing in) is drawn from its nearest
// rendering, stretched, while a worker renders it at its new size.

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/sdl/frame_recorder.h"

namespace plat::sdl {

namespace {

// Texts are never rendered larger than this; bigger ones are stretched from it.
constexpr int kMaxFontPixels = 512;
// Rendered texts not drawn for this many frames are dropped, so animated text sizes do not pile
// up textures.
constexpr std::uint64_t kTextKeepFrames = 120;
// A rendering stands in for a size it was not made at only this far from its own.
constexpr float kStandInRange = 2.0f;

// SDL_ttf opens and closes fonts through one FreeType library, which only one thread may do at
// a time.
std::mutex fontFiles;

}  // namespace

// The two fonts of a thread that renders texts, opened when first needed.
class FrameRecorder::Fonts {
 public:
  explicit Fonts(Resources& resources) : resources_(resources) {}
  ~Fonts() {
    std::lock_guard lock(fontFiles);
    for (TTF_Font* font : fonts_)
      if (font) TTF_CloseFont(font);
  }
  TTF_Font* Get(bool bold, int pixelSize) {
    int i = bold ? 1 : 0;
    if (!fonts_[i] && !failed_[i]) {
      std::filesystem::path file = resources_.FontFile(bold);
      {
        std::lock_guard lock(fontFiles);
        fonts_[i] = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), pixelSize);
      }
      size_[i] = pixelSize;
      if (!fonts_[i]) {
        failed_[i] = true;
        SDL_Log("spades: no font for texts (%s)", file.empty() ? "not found" : TTF_GetError());
      }
    }
    // Resizing a font empties its glyph cache, so it is done only on change.
    if (fonts_[i] && size_[i] != pixelSize) {
      TTF_SetFontSize(fonts_[i], pixelSize);
      size_[i] = pixelSize;
    }
    return fonts_[i];
  }
  // A text rendered white (it is tinted when drawn, so colour and fade tweens reuse it).
  SDL_Surface* Render(const StoredTextKey& key) {
    bool bold = key.style & 1;
    auto align = static_cast<TextAlign>(key.style >> 1);
    TTF_Font* font = Get(bold, key.pixelSize);
    if (!font) return nullptr;
    // Lines wrap only when the text is wider than its element, so a short text never moves when
    // its element is resized.
    int natural = 0, height = 0;
    TTF_SizeUTF8(font, key.text.c_str(), &natural, &height);
    bool multiline = key.text.find('\n') != std::string::npos;
    int wrap = (natural > key.wrapPixels || multiline) ? key.wrapPixels : 0;
    TTF_SetFontWrappedAlign(font, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_CENTER);
    return wrap > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), {255, 255, 255, 255},
                                                     static_cast<Uint32>(wrap))
                    : TTF_RenderUTF8_Blended(font, key.text.c_str(), {255, 255, 255, 255});
  }

 private:
  Resources& resources_;
  TTF_Font* fonts_[2] = {nullptr, nullptr};
  bool failed_[2] = {false, false};
  int size_[2] = {0, 0};
};

// Renders texts at the sizes the recorder asks for, on a thread of its own with fonts of its
// own. Of the requests for one text still waiting, only the newest is rendered.
class FrameRecorder::TextWorker {
 public:
  explicit TextWorker(Resources& resources) : fonts_(resources), thread_([this] { Run(); }) {}
  ~TextWorker() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
    for (auto& [key, surface] : done_)
      if (surface) SDL_FreeSurface(surface);
  }
  void Request(const StoredTextKey& key) {
    {
      std::lock_guard lock(mutex_);
      if (rendering_ && rendering_->View() == key.View()) return;
      auto same = std::find_if(waiting_.begin(), waiting_.end(), [&](const StoredTextKey& k) {
        return k.text == key.text && k.style == key.style;
      });
      if (same != waiting_.end())
        *same = key;
      else
        waiting_.push_back(key);
    }
    wake_.notify_all();
  }
  void WaitIdle() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return waiting_.empty() && !rendering_; });
  }
  // The texts rendered since the last call; the caller owns the surfaces.
  std::vector<std::pair<StoredTextKey, SDL_Surface*>> Take() {
    std::lock_guard lock(mutex_);
    return std::exchange(done_, {});
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    while (true) {
      wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
      if (stop_) return;
      rendering_ = std::move(waiting_.front());
      waiting_.pop_front();
      lock.unlock();
      SDL_Surface* surface = fonts_.Render(*rendering_);
      lock.lock();
      done_.emplace_back(std::move(*rendering_), surface);
      rendering_.reset();
      wake_.notify_all();
    }
  }

  Fonts fonts_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<StoredTextKey> waiting_;
  std::optional<StoredTextKey> rendering_;
  std::vector<std::pair<StoredTextKey, SDL_Surface*>> done_;
  bool stop_ = false;
  std::thread thread_;
};

FrameRecorder::FrameRecorder(Resources& resources) : resources_(resources) {}

FrameRecorder::~FrameRecorder() = default;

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
  RenderedText text = Text(part, pixels, std::max(wrap, 1));
  if (!text.picture) return;
  // A rendering made at another size is stretched to this one.
  unitsPerPixel = part.size / static_cast<float>(text.pixelSize);
  float w = text.picture->width * unitsPerPixel, h = text.picture->height * unitsPerPixel;
  float half = e.Size().x / 2;
  float x0 = part.align == TextAlign::Left    ? -half
             : part.align == TextAlign::Right ? half - w
                                              : -w / 2;
  Add(text.picture, std::hash<std::string>()(part.text), 0, 1, x0, x0 + w, -h / 2, h / 2, world,
      view, part.color, false);
}

std::size_t FrameRecorder::TextKeyHash::operator()(const TextKey& k) const {
  std::size_t h = std::hash<std::string_view>()(k.text);
  for (int v : {k.pixelSize, k.wrapPixels, k.style})
    h ^= std::hash<int>()(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  return h;
}

FrameRecorder::RenderedText FrameRecorder::Text(const TextPart& part, int pixelSize,
                                                int wrapPixels) {
  // Found by what the element asks for: a text drawn again costs one lookup, without measuring.
  TextKey key{part.text, pixelSize, wrapPixels,
              (part.bold ? 1 : 0) | (static_cast<int>(part.align) << 1)};
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.lastUsed = drawCount_;
    return {it->second.picture.get(), pixelSize};
  }
  StoredTextKey stored{part.text, key.pixelSize, key.wrapPixels, key.style};
  // Asked at another size than last frame: the nearest rendering of the same text, wrapped at
  // the same width for its size, stands in while the worker renders this one.
  if (auto sizes =
          textsAside_ ? sizesOf_.find(TextKey{part.text, 0, 0, key.style}) : sizesOf_.end();
      sizes != sizesOf_.end()) {
    TextEntry* best = nullptr;
    int bestSize = 0;
    float ratio = static_cast<float>(wrapPixels) / static_cast<float>(pixelSize);
    for (auto [size, wrap] : sizes->second) {
      float ratioThere = static_cast<float>(wrap) / static_cast<float>(size);
      float apart = std::max(size, pixelSize) / static_cast<float>(std::min(size, pixelSize));
      if (std::abs(ratioThere - ratio) > 0.02f * ratio || apart > kStandInRange) continue;
      if (best && std::abs(size - pixelSize) >= std::abs(bestSize - pixelSize)) continue;
      auto found = texts_.find(TextKey{part.text, size, wrap, key.style});
      if (found == texts_.end()) continue;
      best = &found->second;
      bestSize = size;
    }
    if (best) {
      best->lastUsed = drawCount_;  // drawn this frame, so kept
      if (!textWorker_) textWorker_ = std::make_unique<TextWorker>(resources_);
      textWorker_->Request(stored);
      standIns_ = true;
      return {best->picture.get(), bestSize};
    }
  }
  if (!fonts_) fonts_ = std::make_unique<Fonts>(resources_);
  SDL_Surface* s = fonts_->Render(stored);
  if (!s) return {};
  return {Keep(std::move(stored), s), pixelSize};
}

Picture* FrameRecorder::Keep(StoredTextKey key, SDL_Surface* surface) {
  sizesOf_[StoredTextKey{key.text, 0, 0, key.style}].emplace_back(key.pixelSize, key.wrapPixels);
  TextEntry t{Make(surface, false), drawCount_};
  return texts_.emplace(std::move(key), std::move(t)).first->second.picture.get();
}

void FrameRecorder::WaitForTexts() {
  if (textWorker_) textWorker_->WaitIdle();
}

void FrameRecorder::TakeRenderedTexts() {
  if (!textWorker_) return;
  for (auto& [key, surface] : textWorker_->Take()) {
    if (!surface) continue;
    if (texts_.contains(key.View()))
      SDL_FreeSurface(surface);
    else
      Keep(std::move(key), surface);
  }
}

void FrameRecorder::EvictStaleTexts() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (drawCount_ - it->second.lastUsed > kTextKeepFrames) {
      auto sizes = sizesOf_.find(TextKey{it->first.text, 0, 0, it->first.style});
      if (sizes != sizesOf_.end()) {
        std::erase(sizes->second, std::make_pair(it->first.pixelSize, it->first.wrapPixels));
        if (sizes->second.empty()) sizesOf_.erase(sizes);
      }
      changes_.released.push_back(std::move(it->second.picture));
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace plat::sdl
