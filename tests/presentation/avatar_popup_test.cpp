/*
 * Checks the avatar popup on the settings fixture: its 36 tiles, the single mark, what a touch
 * stores, and how closing reaches the settings popup. Each test stores an avatar first and then
 * opens the popup, because the mark is read from the stored value on opening. Time moves only
 * through Pass, so a check placed before it sees the state right after the press.
 */
#include <gtest/gtest.h>

#include <string>

#include "profile/player_profile_manager.h"
#include "tests/presentation/settings_fixture.h"

namespace {

class AvatarPopupTest : public ::testing::Test, public SettingsFixture {
 protected:
  // Counts a tile only when its flag and its visible icon are both set, so a tile with just one of
  // them is left out of the count.
  int Marked() const {
    int n = 0;
    for (auto& t : avatars->Tiles())
      if (t.selected && t.selectedIcon->ActiveSelf()) ++n;
    return n;
  }
};

TEST_F(AvatarPopupTest, HasThirtySixTilesEachWithItsPicture) {
  Prefs().SetPlayerAvatar("7");
  Open();
  V().avatarButton->Click();
  Pass(1.2);
  ASSERT_TRUE(avatars->IsOpen());
  auto& tiles = avatars->Tiles();
  ASSERT_EQ(tiles.size(), 36u);
  for (int i = 0; i < 36; ++i) {
    SCOPED_TRACE(i);
    // Avatar numbers start at 1 and tile indexes at 0, so tiles[6] holds avatar "7".
    std::string number = std::to_string(i + 1);
    EXPECT_EQ(tiles[i].tile->Name(), number);
    EXPECT_EQ(tiles[i].avatarNo, number);
    EXPECT_EQ(tiles[i].avatarImg->Sprite(), "Images/Avatars/" + number);
    EXPECT_EQ(tiles[i].selected, number == "7");
  }
  EXPECT_EQ(Marked(), 1);
  EXPECT_EQ(elements.avatars.avatarTitle->Text(), "Avatars");
  EXPECT_EQ(elements.avatars.applyButton->Text(), "Apply");
}

TEST_F(AvatarPopupTest, TouchingATileMovesTheOneMarkAndStoresTheChoice) {
  Prefs().SetPlayerAvatar("3");
  avatars->AvatarPopupToggle();
  Pass(1.2);
  auto& tiles = avatars->Tiles();
  // Index 20 is avatar "21"; the mark leaves index 2, the stored "3".
  ASSERT_TRUE(tiles[20].tile->Click());
  EXPECT_EQ(Marked(), 1);
  EXPECT_TRUE(tiles[20].selected);
  EXPECT_FALSE(tiles[2].selected);
  EXPECT_EQ(Prefs().GetPlayerAvatar(), "21");
  EXPECT_EQ(PlayerProfileManager::Fields(engine).playerAvatar, "21");
}

TEST_F(AvatarPopupTest, StoredValuesOutsideTheSetMarkNoTile) {
  for (const char* stored : {"100", "0", "abc", "", "37"}) {
    SCOPED_TRACE(stored);
    Prefs().SetPlayerAvatar(stored);
    avatars->AvatarPopupToggle();
    Pass(1.2);
    EXPECT_EQ(Marked(), 0);
    // The second toggle closes the popup again, so the next value meets a fresh opening.
    avatars->AvatarPopupToggle();
    Pass(1.2);
  }
}

TEST_F(AvatarPopupTest, ClosingRefreshesTheSettingsBeforeTheShrinkAndSeatsFollow) {
  Prefs().SetPlayerAvatar("3");
  Open();
  V().avatarButton->Click();
  Pass(1.2);
  avatars->Tiles()[8].tile->Click();
  // The settings popup's picture follows the choice when the avatar popup closes.
  elements.avatars.applyPress->Click();
  // No time has passed since the press: the closing is already counted while the popup is still
  // active.
  EXPECT_EQ(avatarClosings, 1);
  EXPECT_TRUE(elements.avatars.avatarPopup->ActiveSelf());
  Pass(1);
  EXPECT_FALSE(elements.avatars.avatarPopup->ActiveSelf());
  settings->SettingsContent();
  EXPECT_EQ(V().playerAvatar->Sprite(), "Images/Avatars/9");
  // Reopened after the avatar was stepped in the settings popup, the mark shows the new one.
  V().playerAvatar->Click();
  // The click on the picture stepped the avatar from 9 to 10, which is index 9.
  avatars->AvatarPopupToggle();
  Pass(1.2);
  EXPECT_TRUE(avatars->Tiles()[9].selected);
  EXPECT_EQ(Marked(), 1);
}

TEST_F(AvatarPopupTest, OpeningSlidesTheTilesIntoView) {
  plat::Element* mid = elements.avatars.avatarMidContent;
  // The resting place is read before the toggle, as opening moves the content by 1000 at once.
  plat::Vec2 rest = mid->LocalPosition();
  avatars->AvatarPopupToggle();
  EXPECT_FLOAT_EQ(mid->LocalPosition().y, rest.y - 1000);
  Pass(0.35);
  EXPECT_FLOAT_EQ(mid->LocalPosition().y, rest.y);
  Pass(1);
  EXPECT_NEAR(elements.avatars.avatarPopup->LocalScale().x, 1.5f, 1e-4);
}

}  // namespace
