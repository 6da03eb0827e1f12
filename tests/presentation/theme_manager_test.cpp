/*
 * Checks that the theme manager paints the table background in the stored colour, both when asked
 * and when a scene starts.
 */
#include <gtest/gtest.h>

#include "effects_fixture.h"

namespace {

TEST(ThemeManager, ColoursTheTableByTheStoredColourAtFullOpacity) {
  struct Case {
    const char* stored;
    int r, g, b;
  };
  // The last three rows are names that are not known, empty or in the wrong case, and they all
  // give the same colour as "Green".
  const Case cases[] = {
      {"Green", 21, 115, 14},  {"Blue", 29, 89, 157}, {"Red", 151, 40, 58},  {"Black", 50, 54, 68},
      {"Purple", 21, 115, 14}, {"", 21, 115, 14},     {"blue", 21, 115, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    effects_test::EffectsTable t;
    plat::Element* bg = t.Root()->Find("GameBg");
    // Starts nearly transparent, so a repaint that kept the old alpha would fail.
    bg->SetImageColor({0, 0, 0, 0.2f});
    PlayerPrefs(t.engine.Store()).SetGameBg(c.stored);
    t.theme->PickRoomTheme();
    EXPECT_EQ(bg->ImageColor(), plat::Color::Rgb255(c.r, c.g, c.b));
    EXPECT_EQ(presentation::TableColour(c.stored), plat::Color::Rgb255(c.r, c.g, c.b));
  }
}

TEST(ThemeManager, TakesTheStoredColourWhenTheSceneStarts) {
  plat::Engine engine;
  engine.Log().SetSink({});
  PlayerPrefs(engine.Store()).SetGameBg("Red");
  plat::Element* bg = nullptr;
  engine.RegisterScene("Table", [&](plat::Scene& scene) {
    bg = scene.Root()->AddChild("GameBg");
    // The background is assigned only after the manager has been added, so the colour must be
    // applied later, when the scene starts.
    scene.AddManager<presentation::ThemeManager>().gameBg = bg;
  });
  engine.LoadScene("Table");
  EXPECT_EQ(bg->ImageColor(), plat::Color::Rgb255(151, 40, 58));
}

}  // namespace
