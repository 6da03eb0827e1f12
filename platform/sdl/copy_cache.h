#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/sdl/turned_picture.h"
#include "platform/sdl/worker_group.h"

namespace plat::sdl {

// Keeps pictures as they were last drawn scaled or turned, for a renderer that draws on the
// processor: there, stretching or turning a picture costs a pass over every pixel on every
// frame, while copying a kept result is a plain blend. A drawing asked for on two frames in a
// row (the cards of a hand at rest, the table) is kept from the second on; one that changes on
// every frame (a card in flight) is drawn directly and never kept.
class CopyCache {
 public:
  explicit CopyCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~CopyCache();
  CopyCache(const CopyCache&) = delete;
  CopyCache& operator=(const CopyCache&) = delete;

  // Draws the part src of a picture into dst, turned by angle degrees and flipped, tinted by
  // colour, as SDL_RenderCopyExF would; cover draws it without blending (an opaque picture
  // drawn upright). Returns false, drawing nothing, when the caller must draw it itself. The
  // picture must live as long as the cache.
  bool Draw(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
            SDL_RendererFlip flip, SDL_Color colour, bool cover);
  // Makes the copy that Draw would make for this drawing on this frame, without drawing it: a
  // frame makes its copies before it draws anything, so the drawing already asked for is not
  // carried out while the game waits.
  void Prepare(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
               SDL_RendererFlip flip, SDL_Color colour);
  // Whether Draw would copy this drawing from a kept copy (or draw nothing, as it is off the
  // screen); a kept copy counts as used this frame.
  bool Holds(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
             SDL_RendererFlip flip, SDL_Color colour);
  // A drawing asked for in a frame.
  struct Drawing {
    SDL_Texture* texture;
    SDL_Rect src;
    SDL_FRect dst;
    double angle;
    SDL_RendererFlip flip;
    SDL_Color colour;
  };
  // Makes the copies of this frame's turned drawings that Draw would make one by one, kept or
  // for the one drawing, sharing the work with worker threads.
  void TurnAhead(const std::vector<Drawing>& drawings);
  // Drops every copy of a picture about to be destroyed.
  void Forget(SDL_Texture* texture);
  // Ends a frame: copies not drawn for a while are dropped.
  void EndFrame();
  std::size_t Size() const { return copies_.size(); }

 private:
  struct Key {
    SDL_Texture* texture;
    int srcX, srcW;
    int width, height;  // in sixteenths of a pixel
    int angle;          // in hundredths of a degree
    int flip;
    int fracX, fracY;    // the place within a pixel, in quarters
    std::uint32_t tint;  // the colour and opacity, which the copy holds
    // The part of the turned picture's bounding box that is on the screen, from its corner.
    int clipX, clipY, clipW, clipH;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Copy {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    std::uint64_t lastUsed = 0;
  };

  // Where a drawing's copy goes; false for a picture drawn upright at its own size.
  struct Placed {
    Key key;
    int x = 0, y = 0;        // where the copy is drawn
    bool offscreen = false;  // nothing of it shows
    SDL_Point box{0, 0};     // the size of the turned picture's bounding box
  };
  bool Locate(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, double angle,
              SDL_RendererFlip flip, SDL_Color colour, Placed& out) const;
  Copy* Make(const Key& key, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
             double angle, SDL_RendererFlip flip, SDL_Color colour, SDL_Point box);
  // A turned copy under way: the picture's pixels, the copy's, and how it is turned.
  struct TurnJob {
    Key key{};
    SDL_Texture* copy = nullptr;  // locked until the job is done
    const Uint32* from = nullptr;
    int fromPitch = 0;
    Uint32* to = nullptr;
    int toPitch = 0;
    Turn turn{};
  };
  // A copy for one drawing (once) goes into a spare texture that holds it.
  bool StartTurn(const Key& key, SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst,
                 double angle, SDL_RendererFlip flip, SDL_Color colour, SDL_Point box, bool once,
                 TurnJob& job);
  static void RunTurn(const TurnJob& job);
  // A turned picture's copy drawn on the processor in one pass; null when the picture's pixels
  // cannot be read (it was not made streaming).
  SDL_Texture* Turned(const Key& key, SDL_Texture* texture, const SDL_Rect& src,
                      const SDL_FRect& dst, double angle, SDL_RendererFlip flip, SDL_Color colour,
                      SDL_Point box, bool once);
  // A texture of at least w x h pixels for a copy made for one drawing: a spare one of about
  // that size, or a new one.
  SDL_Texture* Spare(int w, int h);

  SDL_Renderer* renderer_;
  std::unordered_map<Key, Copy, KeyHash> copies_;
  std::unordered_set<Key, KeyHash> seen_, seenBefore_;  // this frame's and the last frame's
  std::uint64_t frame_ = 0;
  long long pixels_ = 0;  // of every kept copy
  // Copies made for one drawing, this frame's and the last frame's: a frame's are spare at the
  // end of the next, when they have been shown, and destroyed a frame later unless taken again.
  std::vector<SDL_Texture*> once_, onceBefore_, spare_;
  std::unordered_map<Key, SDL_Texture*, KeyHash> ready_;  // made ahead for one drawing
  std::unique_ptr<WorkerGroup> workers_;                  // share the turning of a frame
};

}  // namespace plat::sdl
