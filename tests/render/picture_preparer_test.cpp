// The window's picture preparer: a scene's large hidden pictures are decoded only once the game
// announces them, and given back once they have shown and gone.

#include "platform/sdl/picture_preparer.h"
#include "platform/sdl/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace plat::sdl {
namespace {

constexpr const char* kLarge = "Images/PopupStable/GeneralPopup";  // 960x680
constexpr const char* kSmall = "Images/Cards/New/S01";
constexpr const char* kInside = "Images/Cards/New/S02";

class PicturePreparerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_Init(0);
    TTF_Init();
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 540, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    EngineConfig config;
    config.screenSize = CanvasView{960, 540}.CanvasSize();
    config.assetRoot = SPADES_ASSET_DIR;
    engine = std::make_unique<Engine>(std::move(config));
    engine->Log().SetSink({});
    engine->RegisterScene("T", [this](Scene& scene) {
      popup = scene.Root()->AddChild("Popup");
      popup->SetSprite(kLarge);
      popup->SetSize({720, 500});
      popup->SetActive(false);
      Element* inside = popup->AddChild("Icon");
      inside->SetSprite(kInside);
      inside->SetSize({150, 210});
      Element* card = scene.Root()->AddChild("Card");
      card->SetSprite(kSmall);
      card->SetSize({150, 210});
      card->SetActive(false);
    });
    engine->LoadScene("T");
    engine->Frame(0);
    drawer = std::make_unique<Renderer>(sdl, engine->Assets());
    pictures = std::make_unique<PicturePreparer>();
    pictures->Attach(drawer->Recorder());
  }
  void TearDown() override {
    pictures.reset();
    drawer.reset();
    engine.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  // One frame of the window: a step, the preparer, the drawing.
  void Frame() {
    engine->Frame(1.0 / 60);
    pictures->Prepare(*engine, drawer->Recorder(), drawer->View());
    engine->MarkDirty();
    drawer->DrawFrame(*engine);
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Renderer> drawer;
  std::unique_ptr<PicturePreparer> pictures;
  Element* popup = nullptr;
};

TEST_F(PicturePreparerTest, LargeHiddenPictureWaitsForItsAnnouncementAndGoesWhenGone) {
  Frame();
  EXPECT_TRUE(drawer->Recorder().HasPicture(kSmall))
      << "a small hidden picture is decoded at scene start";
  EXPECT_FALSE(drawer->Recorder().HasPicture(kLarge)) << "a large hidden picture waits";
  EXPECT_FALSE(drawer->Recorder().HasPicture(kInside)) << "and so does every picture inside it";

  engine->PreparePicturesOf(*popup);
  Frame();
  EXPECT_TRUE(drawer->Recorder().HasPicture(kLarge) || pictures->Decoding(kLarge));
  // Announced but not yet shown: kept however long the showing takes to come.
  for (int i = 0; i < 2 * PicturePreparer::kReleaseFrames; ++i)
    Frame();
  EXPECT_TRUE(drawer->Recorder().HasPicture(kLarge) || pictures->Decoding(kLarge));

  popup->SetActive(true);
  for (int i = 0; i < 2 * PicturePreparer::kReleaseFrames; ++i)
    Frame();
  EXPECT_TRUE(drawer->Recorder().HasPicture(kLarge)) << "kept while it shows";

  popup->SetActive(false);
  for (int i = 0; i <= PicturePreparer::kReleaseFrames; ++i)
    Frame();
  EXPECT_FALSE(drawer->Recorder().HasPicture(kLarge)) << "released once gone";
  EXPECT_FALSE(drawer->Recorder().HasPicture(kInside)) << "with the pictures inside it";
  EXPECT_TRUE(drawer->Recorder().HasPicture(kSmall)) << "other pictures stay";

  // Shown again after an announcement, it is decoded again.
  engine->PreparePicturesOf(*popup);
  popup->SetActive(true);
  Frame();
  EXPECT_TRUE(drawer->Recorder().HasPicture(kLarge));
  EXPECT_TRUE(drawer->Recorder().HasPicture(kInside));
}

// A picture the renderer must draw while its decoding is still under way is taken from the
// decoding, not read a second time, and drawn on that very frame.
TEST_F(PicturePreparerTest, PictureShownOnItsAnnouncementFrameIsDrawn) {
  Frame();
  engine->PreparePicturesOf(*popup);
  popup->SetActive(true);
  Frame();
  EXPECT_TRUE(drawer->Recorder().HasPicture(kLarge));
  EXPECT_FALSE(pictures->Decoding(kLarge));
  const Uint32 centre = static_cast<const Uint32*>(surface->pixels)[270 * 960 + 480];
  EXPECT_NE(centre & 0xffffff, 0u) << "the popup is drawn";
}

// A picture drawn over the whole screen is stretched once, before the scene's first frame, so no
// frame of play scales it: the renderer then copies it as it is and keeps no scaled copy.
TEST(PicturePreparerFelt, ScreenFillingPictureIsStretchedBeforeTheFirstFrame) {
  constexpr int kW = 1600, kH = 900;
  constexpr const char* kFelt = "Images/Table/Felt";  // stored at 960x540
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    EngineConfig config;
    config.screenSize = CanvasView{kW, kH}.CanvasSize();
    config.assetRoot = SPADES_ASSET_DIR;
    Engine engine(std::move(config));
    engine.Log().SetSink({});
    engine.RegisterScene("T", [](Scene& scene) {
      Element* felt = scene.Root()->AddChild("Felt");
      felt->SetSprite(kFelt);
      felt->SetSize(scene.GetEngine().ScreenSize());
      felt->SetImageColor(Color::Rgb255(29, 89, 157));
    });
    engine.LoadScene("T");
    engine.Frame(0);
    Renderer drawer(sdl, engine.Assets());
    drawer.SetPartialRedraw(true);
    PicturePreparer pictures;
    pictures.Attach(drawer.Recorder());
    for (int frame = 0; frame < 3; ++frame) {
      engine.Frame(1.0 / 60);
      pictures.Prepare(engine, drawer.Recorder(), drawer.View());
      drawer.RedrawAll();
      drawer.DrawFrame(engine);
    }
    const std::vector<std::string> large = drawer.Recorder().LargePictures(kW * kH);
    EXPECT_EQ(large, std::vector<std::string>{kFelt}) << "stored at the screen's size";
    EXPECT_EQ(drawer.KeptCopies(), 0u) << "drawn without a scaled copy";
    const Uint32 px = static_cast<const Uint32*>(surface->pixels)[kH / 2 * kW + kW / 2];
    EXPECT_GT(px & 0xff, (px >> 16) & 0xff) << "tinted blue";
    // The table's colour changed: the picture holding the old tint is not drawn any more.
    engine.CurrentScene()->Root()->Find("Felt")->SetImageColor(Color::Rgb255(157, 40, 29));
    engine.Frame(1.0 / 60);
    pictures.Prepare(engine, drawer.Recorder(), drawer.View());
    drawer.RedrawAll();
    drawer.DrawFrame(engine);
    const Uint32 red = static_cast<const Uint32*>(surface->pixels)[kH / 2 * kW + kW / 2];
    EXPECT_GT((red >> 16) & 0xff, red & 0xff) << "tinted red";
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace plat::sdl
