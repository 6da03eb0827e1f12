/*
 * Exercises the settings, avatar and menu popups of the table, and how their choices reach the
 * player plates, the stored preferences and the game under way. SmallTable builds only the table
 * settings in a bare scene, while FullTable loads the whole game scene with preferences written
 * beforehand. The tests click elements or call the popup toggles, advance the engine so that the
 * motions can finish, and then read elements, managers and the store. Much of what they check is
 * timing: some choices apply at once, some when the settings popup closes, and some not to the
 * running game at all.
 */
#include "presentation/table_settings.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/game_settings.h"
#include "model/player_prefs.h"
#include "platform/engine.h"
#include "presentation/general_game_settings.h"
#include "presentation/in_game_player_info.h"
#include "presentation/popup_motion.h"
#include "scenes/game_scene.h"
#include "scenes/table_binding.h"
#include "table/turn_manager.h"

namespace {

using presentation::TableSettings;

// A table with only what this file builds, on a canvas where something was built before.
struct SmallTable {
  // Registering only stores the builder, and LoadScene then runs it and sets owner. The builder
  // and the close callback hold this, and the settings get the address of length, so a SmallTable
  // must stay where it was constructed.
  SmallTable() {
    engine.Log().SetSink({});
    engine.RegisterScene("Game", [this](plat::Scene& scene) {
      // Added before the settings pieces, so its sibling index is the mark that the popups must
      // come after.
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
  // Starts at 1 so that the change to 0 when the settings popup opens can be seen.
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
  // Gives the opening motion time to finish before the popup is asked whether it is open.
  t.engine.Advance(1.2);
  EXPECT_TRUE(t.owner->settings->IsOpen());
  // Opening the popup shows the stored game length and sets the game under way's.
  EXPECT_EQ(t.length, 0);
  t.Find("settingPopup/settingsMidContent/avatarButton")->Click();
  t.engine.Advance(1.2);
  EXPECT_TRUE(t.owner->avatars->IsOpen());
  // Clicking a picture only picks it, and the apply button on the next line confirms the choice.
  t.Find("avatarPopup/avatarMidContent/9")->Click();
  t.Find("avatarPopup/avatarMidContent/AvatarApply")->Click();
  t.engine.Advance(1);
  // The settings popup's picture followed the choice as the avatar popup closed.
  EXPECT_EQ(t.Find("settingPopup/settingsMidContent/playerAvatar")->Sprite(), "Images/Avatars/9");
  t.Find("settingPopup/settingsMidContent/apply")->Click();
  t.engine.Advance(1);
  // Two popups have closed by now, the avatar popup and the settings popup, yet the count is one.
  // The callback belongs to the settings popup alone.
  EXPECT_EQ(t.closed, 1);

  ASSERT_TRUE(t.Find("MenuButton")->Click());
  t.engine.Advance(1);
  EXPECT_TRUE(t.owner->menu->MenuOpen());
  for (int seat = 0; seat < 4; ++seat)
    EXPECT_NE(t.plates.playerTeam[seat], nullptr);
}

}  // namespace

namespace {

// The real table with the settings pieces its builder adds.
struct FullTable {
  // The preferences are written before the scene loads, so the new game finds them, avatar 8
  // included. The three seconds let that game start and fill the plates before a test looks at
  // them.
  FullTable() {
    engine.Log().SetSink({});
    PlayerPrefs prefs(engine.Store());
    prefs.SetAppSession();
    prefs.SetGameCount(2);
    prefs.SetPlayerAvatar("8");
    engine.RegisterScene("Game", [this](plat::Scene& scene) {
      scenes::BuildGameScene(scene);
      owner = scene.FindManager<TableSettings>();
    });
    engine.LoadScene("Game");
    engine.Advance(3);
    info = engine.CurrentScene()->FindManager<presentation::InGamePlayerInfo>();
  }
  plat::Engine engine;
  TableSettings* owner = nullptr;
  presentation::InGamePlayerInfo* info = nullptr;
};

TEST(TableSettings, TheNewGameFillsThePlatesAndSeatAFollowsTheSettings) {
  FullTable t;
  ASSERT_NE(t.info, nullptr);
  auto& plates = t.info->view;
  ASSERT_NE(plates.playerAvatar[0], nullptr);
  EXPECT_EQ(plates.playerAvatar[0]->Sprite(), "Images/Avatars/8");
  // The other three seats must not show the picture the player chose.
  for (int seat = 1; seat < 4; ++seat)
    EXPECT_NE(plates.playerAvatar[seat]->Sprite(), "Images/Avatars/8");
  t.owner->settings->SettingsToggle();
  t.engine.Advance(1.2);
  // One click moves the picture on from 8 to 9. The plate still shows 8 while the popup is open
  // and takes 9 only after it has closed.
  t.owner->settings->View().playerAvatar->Click();
  EXPECT_EQ(plates.playerAvatar[0]->Sprite(), "Images/Avatars/8");
  t.owner->settings->SettingsToggle();
  t.engine.Advance(1);
  EXPECT_EQ(plates.playerAvatar[0]->Sprite(), "Images/Avatars/9");
}

TEST(TableSettings, PiecesFollowTheScreenWhenItChangesSize) {
  FullTable t;
  // Goes narrower, then wider, then to a size in between, so the pieces have to move in both
  // directions.
  for (plat::Vec2 screen : {plat::Vec2{1440, 1080}, {2520, 1080}, {1920, 1080}}) {
    SCOPED_TRACE(screen.x);
    t.engine.SetScreenSize(screen);
    auto places = scenes::TableSettingsPlacesFor(screen);
    EXPECT_FLOAT_EQ(t.owner->settingsButton->LocalPosition().x, places.settingsButton.x);
    // Positions count from the middle of the screen: at a width of 1440 the menu button sits at
    // 720 - 60 = 660.
    EXPECT_FLOAT_EQ(t.owner->menuButton->LocalPosition().x, screen.x / 2 - 60);
    for (int seat = 0; seat < 4; ++seat) {
      plat::Element* plate = t.info->view.playerTeam[seat];
      EXPECT_FLOAT_EQ(plate->LocalPosition().x, places.plates[seat].x) << seat;
      // The outer edge of a plate is its distance from the middle plus half its width, and it may
      // not pass the edge of the screen, which is 720 at a width of 1440.
      EXPECT_LE(std::fabs(plate->LocalPosition().x) + plate->Size().x / 2, screen.x / 2) << seat;
    }
  }
}

}  // namespace

namespace {

TEST(TableSettings, TheGameTypeRowAndTheNewGameTitleFollowEachOtherAtOnce) {
  FullTable t;
  auto* general = t.engine.CurrentScene()->FindManager<presentation::GeneralGameSettings>();
  ASSERT_NE(general, nullptr);
  general->StartSequence(general->NewGamePopupToggleIE(0));
  t.engine.Advance(1);
  EXPECT_EQ(general->gameTypeTitle->Text(), "Partner Game - 250");
  auto& settings = *t.owner->settings;
  settings.SettingsToggle();
  t.engine.Advance(1.2);
  // One click on each row changes the stored options from a partner game to a solo game and from
  // 250 to 240 points.
  settings.View().gameType->Click();
  settings.View().gameLenght->Click();
  EXPECT_EQ(settings.View().gameLenght->Find("Txt")->Text(), "240 Points");
  // The new-game popup under the settings follows once the settings popup has closed.
  settings.SettingsToggle();
  t.engine.Advance(1);
  EXPECT_EQ(general->gameTypeTitle->Text(), "Solo Game - 240");
  // The game under way keeps its mode: the plates stay those of a team game until the next one.
  EXPECT_EQ(t.info->view.playerTeam[2]->Sprite(), "Images/PlayerBoard/BlueContainer");
}

}  // namespace

namespace {

TEST(TableSettings, ResetDuringAGameChangesOnlyTheStoredOptionsAndTheGameLength) {
  FullTable t;
  PlayerPrefs prefs(t.engine.Store());
  auto& settings = *t.owner->settings;
  settings.SettingsToggle();
  t.engine.Advance(1.2);
  // The game under way: clockwise on green, long.
  settings.View().gameLenght->Click();
  // Confirms that the click moved the length away from 0, so that the 0 expected after the reset
  // proves something.
  ASSERT_EQ(model::Settings(t.engine).chosenScore, 1);
  // The turn direction and the table colour are kept from before the changes, to compare with at
  // the end.
  model::TurnPath path = table::Turn(t.engine).turnPath;
  plat::Color felt = t.engine.CurrentScene()->Root()->Find("Table")->ImageColor();
  settings.View().gameFlow->Click();
  settings.View().backgroundColor->Click();
  // In this popup the cancel element does the reset: it brings back the stored flow and colour and
  // also sets the length of the running game to 0.
  settings.View().cancel->Click();
  EXPECT_EQ(model::Settings(t.engine).chosenScore, 0);
  EXPECT_EQ(prefs.GetGameFlow(), "clock");
  EXPECT_EQ(prefs.GetGameBg(), "Green");
  // Reset after changes: the stored values are back, and the game under way kept its own.
  settings.View().gameFlow->Click();
  settings.View().backgroundColor->Click();
  EXPECT_EQ(prefs.GetGameFlow(), "anticlock");
  // The store now says "anticlock", but the running game still turns the way it did at the start.
  EXPECT_EQ(table::Turn(t.engine).turnPath, path);
  plat::Color now = t.engine.CurrentScene()->Root()->Find("Table")->ImageColor();
  EXPECT_FLOAT_EQ(now.r, felt.r);
  EXPECT_FLOAT_EQ(now.g, felt.g);
  EXPECT_FLOAT_EQ(now.b, felt.b);
}

}  // namespace

namespace {

TEST(TableSettings, TheTableSettingsOpenThePopupsTheyOwn) {
  FullTable t;
  TableSettings* owner = t.owner;
  ASSERT_NE(owner, nullptr);
  // Calls the toggles on the owner directly, where the first test goes through the buttons.
  owner->settings->SettingsToggle();
  t.engine.Advance(1.2);
  EXPECT_TRUE(t.owner->settings->IsOpen());
  owner->avatars->AvatarPopupToggle();
  t.engine.Advance(1.2);
  EXPECT_TRUE(t.owner->avatars->IsOpen());
  // Writes straight to the store, past the popup, so the row can show the new value only because
  // SettingsContent reads the store again.
  PlayerPrefs(t.engine.Store()).SetGameFlow("anticlock");
  owner->settings->SettingsContent();
  EXPECT_EQ(t.owner->settings->View().gameFlow->Find("Txt")->Text(), "Anticlockwise");
}

}  // namespace
