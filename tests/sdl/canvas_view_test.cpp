/*
 * Checks the mapping between screen pixels and a canvas whose origin is the centre and whose y
 * grows upwards. The canvas size is worked out from the screen's shape alone, and ToPixels and
 * ToCanvas scale points by the same ratio in opposite directions. Window points must first go
 * through WindowToPixels when the window has more pixels than points.
 */
#include <gtest/gtest.h>

#include "platform/sdl/canvas_view.h"

namespace {

using plat::Vec2;
using plat::sdl::CanvasView;

TEST(CanvasView, CanvasIs1080HighAndAsWideAsTheScreenShape) {
  struct Case {
    float w, h, canvasWidth;
  } cases[] = {{1920, 1080, 1920},
               {1280, 720, 1920},
               {2560, 1440, 1920},
               {1024, 768, 1440},
               {3440, 1440, 2580}};
  // For example, 3440x1440 gives 1080 * 3440 / 1440 = 2580.
  for (const Case& c : cases) {
    Vec2 size = CanvasView{c.w, c.h}.CanvasSize();
    EXPECT_FLOAT_EQ(size.x, c.canvasWidth) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(size.y, 1080);
  }
}

TEST(CanvasView, NarrowAndPortraitScreensShowTheWhole4To3CanvasScaledToFit) {
  struct Case {
    float w, h, canvasHeight;
  } cases[] = {{720, 1280, 2560}, {1000, 1000, 1440}, {1080, 2400, 3200}, {1200, 1000, 1200}};
  // Below 4:3 the width stays at 1440 and the height grows: 720x1280 gives 1440 * 1280 / 720 =
  // 2560.
  for (const Case& c : cases) {
    CanvasView view{c.w, c.h};
    Vec2 size = view.CanvasSize();
    EXPECT_FLOAT_EQ(size.x, 1440) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(size.y, c.canvasHeight) << c.w << "x" << c.h;
    // The 4:3 part's corners land on the screen's left and right edges, inside its height.
    Vec2 corner = view.ToPixels({-720, 540});
    EXPECT_NEAR(corner.x, 0, 1e-3);
    EXPECT_GE(corner.y, -1e-3);
    EXPECT_LE(view.ToPixels({720, -540}).y, c.h + 1e-3);
  }
}

TEST(CanvasView, OriginIsTheCentreAndYGrowsUpwards) {
  CanvasView view{1280, 720};
  Vec2 centre = view.ToPixels({0, 0});
  EXPECT_FLOAT_EQ(centre.x, 640);
  EXPECT_FLOAT_EQ(centre.y, 360);
  Vec2 topLeft = view.ToPixels({-960, 540});
  EXPECT_FLOAT_EQ(topLeft.x, 0);
  EXPECT_FLOAT_EQ(topLeft.y, 0);
  Vec2 back = view.ToCanvas({1280, 720});
  EXPECT_FLOAT_EQ(back.x, 960);
  EXPECT_FLOAT_EQ(back.y, -540);
}

TEST(CanvasView, HighDensityWindowPointsMapToOutputPixels) {
  // A 1280x720 window drawn at 2560x1440 pixels: a click at the window's quarter point lands
  // on the canvas's quarter point.
  Vec2 pixels = plat::sdl::WindowToPixels({320, 180}, {1280, 720}, {2560, 1440});
  // 320 * 2560 / 1280 = 640; the canvas then gets (640 - 1280) * 1080 / 1440 = -480.
  EXPECT_FLOAT_EQ(pixels.x, 640);
  EXPECT_FLOAT_EQ(pixels.y, 360);
  Vec2 canvas = CanvasView{2560, 1440}.ToCanvas(pixels);
  EXPECT_FLOAT_EQ(canvas.x, -480);
  EXPECT_FLOAT_EQ(canvas.y, 270);
}

}  // namespace
