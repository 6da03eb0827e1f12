#include "presentation/table_settings.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "presentation/popup_motion.h"
#include "profile/player_prefs.h"

namespace {

using presentation::TableSettings;

// A table with only what this file builds, on a canvas where something was built before.
struct SmallTable {
  SmallTable() {
    engine.Log().SetSink({});
    engine.RegisterScene("Game", [this](plat::Scene& scene) {
      scene.Root()->AddChild("Earlier");
      owner = &presentation::BuildTableSettings(
          scene, scene.Root(),
          {{700, 470}, {820, 470}, {plat::Vec2{-700, -330}, {-880, 330}, {-340, 440}, {880, 330}}},
          {&length, [this] { ++closed; }}, plates);
    });
    engine.LoadScene("Game");
  }
  plat::Element* Find(const char* path) { return engine.CurrentScene()->Root()->Find(path); }

  plat::Engine engine;
  TableSettings* owner = nullptr;
  presentation::PlayerInfoView plates;
  int length = 1;
  int closed = 0;
};

TEST(TableSettings, TheTablesButtonsOpenTheirPopupsAboveTheTable) {
  SmallTable t;
  ASSERT_NE(t.owner, nullptr);
  plat::Element* earlier = t.Find("Earlier");
  EXPECT_LT(earlier->SiblingIndex(), t.Find("settingPopup")->SiblingIndex());
  EXPECT_LT(earlier->SiblingIndex(), t.Find("menuPopup")->SiblingIndex());
  // The settings popup is taller in the tree order than the menu, the avatar popup above it.
  EXPECT_LT(t.Find("settingPopup")->SiblingIndex(), t.Find("avatarPopup")->SiblingIndex());

  ASSERT_TRUE(t.Find("SettingsButton")->Click());
  t.engine.Advance(1.2);
  EXPECT_TRUE(t.owner->settings->IsOpen());
  // Opening the popup shows the stored game length and sets the game under way's.
  EXPECT_EQ(t.length, 0);
  t.Find("settingPopup/settingsMidContent/avatarButton")->Click();
  t.engine.Advance(1.2);
  EXPECT_TRUE(t.owner->avatars->IsOpen());
  t.Find("avatarPopup/avatarMidContent/9")->Click();
  t.Find("avatarPopup/avatarMidContent/AvatarApply")->Click();
  t.engine.Advance(1);
  // The settings popup's picture followed the choice as the avatar popup closed.
  EXPECT_EQ(t.Find("settingPopup/settingsMidContent/playerAvatar")->Sprite(), "Images/Avatars/9");
  t.Find("settingPopup/settingsMidContent/apply")->Click();
  t.engine.Advance(1);
  EXPECT_EQ(t.closed, 1);

  ASSERT_TRUE(t.Find("MenuButton")->Click());
  t.engine.Advance(1);
  EXPECT_TRUE(t.owner->menu->MenuOpen());
  for (int seat = 0; seat < 4; ++seat)
    EXPECT_NE(t.plates.playerTeam[seat], nullptr);
}

}  // namespace
