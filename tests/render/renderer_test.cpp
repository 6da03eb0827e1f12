// The renderer of the desktop program, drawing into memory with SDL's software renderer.

#include "platform/sdl/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

#include "platform/engine.h"

namespace plat::sdl {
namespace {

constexpr int kWidth = 960, kHeight = 540;

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_Init(0);
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    EngineConfig config;
    config.screenSize = CanvasView{kWidth, kHeight}.CanvasSize();
    config.assetRoot = SPADES_ASSET_DIR;
    engine = std::make_unique<Engine>(std::move(config));
    engine->RegisterScene("T", [](Scene&) {});
    engine->LoadScene("T");
    root = engine->CurrentScene()->Root();
    drawer = std::make_unique<Renderer>(sdl, engine->Assets());
  }
  void TearDown() override {
    drawer.reset();
    engine.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  Element* Picture(const char* name, const char* sprite, Vec2 at, Vec2 size) {
    Element* e = root->AddChild(name);
    e->SetSprite(sprite);
    e->SetLocalPosition(at);
    e->SetSize(size);
    return e;
  }
  // A label of text 40 units high.
  Element* Label(const char* text, Vec2 size) {
    Element* label = root->AddChild("Label");
    label->SetText(text);
    label->SetSize(size);
    label->SetTextSize(40);
    return label;
  }
  // A table at rest: a tinted felt stretched over the screen, a fan of turned and mirrored backs,
  // a faded face, a dimmer larger than the screen and a label.
  void BuildTable() {
    Picture("Felt", "Images/Table/Felt", {0, 0}, {1920, 1080})
        ->SetImageColor(Color::Rgb255(29, 89, 157));
    for (int i = 0; i < 7; ++i) {
      Element* back =
          Picture("Back", "Images/Cards/BackofCards/RedBack", {-300.0f + 70 * i, 200}, {150, 210});
      back->SetLocalRotation(-15.0f + 5 * i);
      if (i % 2) back->SetLocalScale(Vec2{1, -1});
    }
    Element* face = Picture("Face", "Images/Cards/New/S01", {200, -200}, {150, 210});
    face->SetImageAlpha(0.6f);
    face->SetLocalScale(0.55f);
    // A dimmer larger than any screen, as popups lay over the table.
    Picture("Dimmer", "Images/Cards/New/S02", {-700, 300}, {4000, 2000})->SetImageAlpha(0.3f);
    Label("Round 1", {400, 60})->SetLocalPosition({0, -400});
  }
  std::vector<Uint32> Draw() {
    engine->MarkDirty();
    drawer->DrawFrame(*engine);
    SDL_RenderPresent(sdl);
    auto* p = static_cast<const Uint32*>(surface->pixels);
    return {p, p + surface->h * surface->pitch / 4};
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Engine> engine;
  Element* root = nullptr;
  std::unique_ptr<Renderer> drawer;
};

// Pixels that differ by more than a rounding of blending, and the largest difference.
struct Difference {
  long pixels = 0;
  int largest = 0;
};

Difference Compare(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  Difference d;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    int largest = 0;
    for (int s = 0; s < 32; s += 8) {
      int delta =
          std::abs(static_cast<int>((a[i] >> s) & 255) - static_cast<int>((b[i] >> s) & 255));
      largest = std::max(largest, delta);
    }
    d.largest = std::max(d.largest, largest);
    d.pixels += largest > 8;
  }
  return d;
}

// A second renderer of the same scene that draws every frame whole, for a partial redraw to be
// held against.
class WholeDrawer {
 public:
  explicit WholeDrawer(Resources& assets)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
        sdl_(SDL_CreateSoftwareRenderer(surface_)),
        drawer_(std::make_unique<Renderer>(sdl_, assets)) {}
  ~WholeDrawer() {
    drawer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  // Draws the engine's frame whole and compares it with the pixels given.
  Difference CompareWith(const std::vector<Uint32>& pixels, Engine& engine) {
    drawer_->DrawFrame(engine);
    SDL_RenderPresent(sdl_);
    auto* p = static_cast<const Uint32*>(surface_->pixels);
    return Compare(pixels, {p, p + surface_->h * surface_->pitch / 4});
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* sdl_;
  std::unique_ptr<Renderer> drawer_;
};

// The second frame of a table at rest comes from the kept copies, and it looks like the first,
// which was drawn directly: at most a hair at the edges of turned cards.
TEST_F(RendererTest, AFrameFromKeptCopiesLooksLikeOneDrawnDirectly) {
  BuildTable();
  std::vector<Uint32> direct = Draw();
  EXPECT_EQ(drawer->KeptCopies(), 0u);
  Draw();
  std::vector<Uint32> kept = Draw();
  // Seven backs, the face and the dimmer; the felt is drawn at its own size on this screen.
  EXPECT_EQ(drawer->KeptCopies(), 9u);
  Difference d = Compare(direct, kept);
  EXPECT_LE(d.pixels, 50) << "largest difference " << d.largest;
  EXPECT_LE(d.largest, 24) << d.pixels << " pixels differ";
}

// A card that moves and turns on every frame is drawn directly each time: its copies would
// never be used again.
TEST_F(RendererTest, APictureThatChangesOnEveryFrameIsNotKept) {
  Element* card = Picture("Card", "Images/Cards/BackofCards/BlueBack", {0, 0}, {150, 210});
  for (int frame = 0; frame < 20; ++frame) {
    card->SetLocalPosition({3.3f * frame, 1.7f * frame});
    card->SetLocalRotation(2.5f * frame);
    Draw();
  }
  EXPECT_EQ(drawer->KeptCopies(), 0u);
}

// Cards turning a little further on every frame are drawn into the textures of the frames
// before: each frame looks as it does drawn by a renderer of its own, with nothing left over.
TEST_F(RendererTest, CardsTurningOnEveryFrameLookAsTheyDoDrawnAfresh) {
  Picture("Felt", "Images/Table/Felt", {0, 0}, {1920, 1080});
  Element* big = Picture("Big", "Images/Cards/New/C13", {-300, 0}, {300, 420});
  Element* small = Picture("Small", "Images/Cards/BackofCards/BlueBack", {300, 0}, {150, 210});
  for (int frame = 0; frame < 12; ++frame) {
    big->SetLocalRotation(4.0f * frame + 1);
    small->SetLocalRotation(-7.0f * frame - 1);
    // The cards swap sizes halfway, so that a texture made for one is offered to the other.
    if (frame == 6) {
      big->SetSize({150, 210});
      small->SetSize({300, 420});
    }
    std::vector<Uint32> drawn = Draw();
    Difference d = WholeDrawer(engine->Assets()).CompareWith(drawn, *engine);
    EXPECT_EQ(d.pixels, 0) << "frame " << frame << ", largest difference " << d.largest;
  }
}

// A fading card at rest is kept at each opacity it rests at, and the copy shows the fade.
TEST_F(RendererTest, AKeptCopyHoldsTheTintAndOpacityItWasDrawnWith) {
  Picture("Felt", "Images/Table/Felt", {0, 0}, {1920, 1080});
  Element* card = Picture("Card", "Images/Cards/New/H12", {0, 0}, {300, 420});
  card->SetLocalRotation(30);
  std::vector<std::vector<Uint32>> direct, kept;
  for (float alpha : {1.0f, 0.5f, 0.2f}) {
    card->SetImageColor({1, 0.5f, 0.5f, alpha});
    direct.push_back(Draw());
    Draw();
    kept.push_back(Draw());
  }
  for (std::size_t i = 0; i < direct.size(); ++i) {
    Difference d = Compare(direct[i], kept[i]);
    EXPECT_LE(d.pixels, 50) << "opacity " << i;
    EXPECT_LE(d.largest, 24) << "opacity " << i;
    if (i > 0) {
      EXPECT_GT(Compare(kept[i - 1], kept[i]).pixels, 10000) << "opacity " << i;
    }
  }
}

// Two renderers draw the same frames, one redrawing only what changed over its last frame, the
// other every frame whole: after each change they show the same picture, and the first draws
// over a small part of the screen only.
TEST_F(RendererTest, APartialRedrawShowsWhatAWholeOneShows) {
  BuildTable();
  WholeDrawer whole(engine->Assets());
  drawer->SetPartialRedraw(true);
  auto both = [&] { return whole.CompareWith(Draw(), *engine); };
  for (int i = 0; i < 3; ++i)
    both();
  const long screen = static_cast<long>(kWidth) * kHeight;
  auto area = [&] {
    long sum = 0;
    for (const SDL_Rect& r : drawer->LastDrawnAreas())
      sum += static_cast<long>(r.w) * r.h;
    return sum;
  };
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  Element* back = root->Find("Back");
  Element* lastBack = root->Child(7);
  Element* face = root->Find("Face");
  Element* label = root->Find("Label");
  // The first changes redraw the whole screen, until the pictures that every change cuts (the
  // scaled dimmer) have been drawn on two frames running and are kept.
  for (const char* text : {"Round 1.", "Round 1"}) {
    label->SetText(text);
    EXPECT_LE(both().pixels, 50) << text;
  }
  const Step steps[] = {
      {"a back moves and turns",
       [&] {
         back->SetLocalPosition(back->LocalPosition() + Vec2{40, -25});
         back->SetLocalRotation(back->LocalRotation() + 7);
       }},
      {"the same back stays", [] {}},
      {"a back and the label at the other end of the screen move",
       [&] {
         back->SetLocalPosition(back->LocalPosition() + Vec2{-20, 10});
         label->SetLocalPosition(label->LocalPosition() + Vec2{300, 0});
       }},
      {"the first back comes on top of the others", [&] { back->SetSiblingIndex(7); }},
      {"it goes under them again", [&] { back->SetSiblingIndex(1); }},
      {"the last back moves",
       [&] {
         lastBack->SetLocalPosition({260, 120});
       }},
      {"the face fades", [&] { face->SetImageAlpha(0.3f); }},
      {"the label changes", [&] { label->SetText("Round 2"); }},
      {"the face goes", [&] { face->SetActive(false); }},
  };
  for (const Step& step : steps) {
    step.change();
    Difference d = both();
    EXPECT_LE(d.pixels, 50) << step.what << ", largest difference " << d.largest;
    EXPECT_LT(area(), screen / 8) << step.what;
  }
  // Nothing changed: nothing is drawn over.
  both();
  EXPECT_EQ(area(), 0);
}

// Frames of seeded random changes (cards moving, turning, fading, hiding, changing places in
// the drawing order, several at once): each partial redraw shows what a whole one shows.
TEST_F(RendererTest, PartialRedrawsOfRandomChangesShowWhatWholeOnesShow) {
  BuildTable();
  for (int i = 0; i < 5; ++i)
    Picture("Upright", "Images/Cards/New/D07", {-600.0f + 260 * i, -150}, {150, 210});
  WholeDrawer whole(engine->Assets());
  drawer->SetPartialRedraw(true);
  const int count = root->ChildCount();
  std::mt19937 random(14);
  auto pick = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
  for (int frame = 0; frame < 80; ++frame) {
    for (int changes = 1 + pick(3); changes > 0; --changes) {
      Element* e = root->Child(1 + pick(count - 1));  // anything but the felt
      switch (pick(5)) {
        case 0:
          e->SetLocalPosition(e->LocalPosition() + Vec2{pick(81) - 40.0f, pick(81) - 40.0f});
          break;
        case 1:
          e->SetLocalRotation(e->LocalRotation() + pick(21) - 10.0f);
          break;
        case 2:
          e->SetImageAlpha(0.2f + 0.2f * pick(5));
          break;
        case 3:
          e->SetActive(!e->ActiveSelf());
          break;
        default:
          e->SetSiblingIndex(1 + pick(count - 1));
          break;
      }
    }
    Difference d = whole.CompareWith(Draw(), *engine);
    EXPECT_LE(d.pixels, 50) << "frame " << frame << ", largest difference " << d.largest;
  }
}

// A card turned by a hair is drawn through the renderer's own turning, an upright one by SDL:
// both lie on the same pixels, so a card coming to rest upright does not jump.
TEST_F(RendererTest, ATurnedPictureLiesWhereItLiesUpright) {
  Element* card = Picture("Card", "Images/Cards/New/H12", {13.3f, -7.6f}, {151.8f, 211.8f});
  auto centre = [](const std::vector<Uint32>& pixels) {
    double sum = 0, x = 0, y = 0;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
      double v = (pixels[i] >> 16 & 255) + (pixels[i] >> 8 & 255) + (pixels[i] & 255);
      sum += v;
      x += v * static_cast<double>(i % kWidth);
      y += v * static_cast<double>(i / kWidth);
    }
    return std::pair<double, double>{x / sum, y / sum};
  };
  auto upright = centre(Draw());
  for (float angle : {0.2f, -0.2f}) {
    card->SetLocalRotation(angle);
    auto turned = centre(Draw());
    EXPECT_NEAR(turned.first, upright.first, 0.3) << angle;
    EXPECT_NEAR(turned.second, upright.second, 0.3) << angle;
  }
}

// The window paints only the latest of the frames recorded while it was busy. A picture made by
// one of them and released by a later one gets its texture and loses it in that order, and what
// is painted is the latest frame alone: the same pixels as drawing it directly.
TEST_F(RendererTest, FramesRecordedWhileThePainterIsBusyArePaintedAsTheLatestOne) {
  BuildTable();
  Element* face = Picture("Extra", "Images/Cards/New/H05", {-200, -100}, {150, 210});
  FrameRecorder& recorder = drawer->Recorder();
  const CanvasView view = drawer->View();
  RecordedFrame waiting = recorder.Record(*engine, view);
  ASSERT_TRUE(waiting.HasChanges());
  face->SetActive(false);
  recorder.Release("Images/Cards/New/H05");
  root->Child(0)->SetImageColor(Color::Rgb255(120, 30, 40));
  waiting.Merge(recorder.Record(*engine, view));
  EXPECT_EQ(waiting.released.size(), 1u);
  ASSERT_TRUE(drawer->Painter().Paint(waiting));
  SDL_RenderPresent(sdl);
  auto* p = static_cast<const Uint32*>(surface->pixels);
  std::vector<Uint32> painted(p, p + surface->h * surface->pitch / 4);

  SDL_Surface* directSurface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* directSdl = SDL_CreateSoftwareRenderer(directSurface);
  {
    Renderer direct(directSdl, engine->Assets());
    direct.DrawFrame(*engine);
    SDL_RenderPresent(directSdl);
  }
  auto* q = static_cast<const Uint32*>(directSurface->pixels);
  EXPECT_TRUE(painted == std::vector<Uint32>(q, q + directSurface->h * directSurface->pitch / 4));
  SDL_DestroyRenderer(directSdl);
  SDL_FreeSurface(directSurface);
}

// A frame recorded for another size of output (the window was resized meanwhile) takes its
// picture changes but is not drawn; the frame for the new size is.
TEST_F(RendererTest, AFrameRecordedForAnotherSizeIsNotDrawn) {
  BuildTable();
  RecordedFrame stale = drawer->Recorder().Record(*engine, CanvasView{1280, 720});
  EXPECT_FALSE(drawer->Painter().Paint(stale));
  EXPECT_TRUE(stale.made.empty()) << "its pictures were given their textures";
  RecordedFrame fresh = drawer->Recorder().Record(*engine, drawer->View());
  EXPECT_TRUE(drawer->Painter().Paint(fresh));
}

// A label that grows from one frame to the next (a popup bouncing in) is drawn at once from its
// rendering at the last size, stretched to the new one, while a worker renders it anew; once
// that rendering is in, the label is drawn from it, sharp, at its own size.
TEST_F(RendererTest, ATextAtANewSizeIsStretchedFromItsLastRenderingUntilItsOwnIsIn) {
  Element* label = Label("How Many Tricks Will You Take?", {900, 60});
  FrameRecorder& recorder = drawer->Recorder();
  recorder.SetTextsRenderedAside(true);
  const CanvasView view = drawer->View();
  auto textOp = [](const RecordedFrame& frame) {
    for (const DrawOp& op : frame.ops)
      if (op.content != 0) return op;
    return DrawOp{};
  };
  RecordedFrame first = recorder.Record(*engine, view);
  const DrawOp small = textOp(first);
  ASSERT_NE(small.picture, nullptr);
  EXPECT_FALSE(recorder.AwaitingTexts()) << "a text shown for the first time is rendered at once";

  label->SetLocalScale(1.5f);
  RecordedFrame grown = recorder.Record(*engine, view);
  const DrawOp stretched = textOp(grown);
  EXPECT_TRUE(recorder.AwaitingTexts());
  EXPECT_EQ(stretched.serial, small.serial) << "drawn from the rendering it has";
  EXPECT_NEAR(static_cast<float>(stretched.box.h - 6), 1.5f * static_cast<float>(small.box.h - 6),
              2.0f)
      << "stretched to the new size";

  recorder.WaitForTexts();
  RecordedFrame sharp = recorder.Record(*engine, view);
  const DrawOp own = textOp(sharp);
  EXPECT_FALSE(recorder.AwaitingTexts());
  EXPECT_NE(own.serial, small.serial);
  EXPECT_GT(own.picture->height, small.picture->height * 4 / 3) << "its own rendering, larger";
  drawer->Painter().Paint(first);
  drawer->Painter().Paint(grown);
  drawer->Painter().Paint(sharp);
}

// A rendering standing in for a new size is drawn by the frame, so that frame must not release
// it, even when the text went unshown for just as long as an unshown text is kept.
TEST_F(RendererTest, ATextStandingInForANewSizeIsNotReleasedByTheFrameThatDrawsIt) {
  Element* label = Label("Bid 5", {300, 60});
  FrameRecorder& recorder = drawer->Recorder();
  recorder.SetTextsRenderedAside(true);
  const CanvasView view = drawer->View();
  RecordedFrame frame = recorder.Record(*engine, view);
  drawer->Painter().Paint(frame);
  label->SetActive(false);
  for (int i = 0; i < 120; ++i) {
    RecordedFrame hidden = recorder.Record(*engine, view);
    drawer->Painter().Paint(hidden);
  }
  label->SetActive(true);
  label->SetLocalScale(1.2f);
  RecordedFrame shown = recorder.Record(*engine, view);
  ASSERT_TRUE(recorder.AwaitingTexts());
  for (const auto& released : shown.released)
    for (const DrawOp& op : shown.ops)
      EXPECT_NE(op.serial, released->serial) << "a picture this frame draws is released by it";
  EXPECT_TRUE(drawer->Painter().Paint(shown));
  recorder.WaitForTexts();
}

}  // namespace
}  // namespace plat::sdl
