/*
 * Drives the in-game menu through its buttons: opening and closing with their animations, the
 * sound switch, and the question asked before leaving. The menu is built on a bare canvas, without
 * a scene of its own, and a Lobby scene that only counts its loads shows when the player has left.
 * Buttons act at once, while scales and hiding follow the clock, so tests call Pass between a
 * press and the state it ends in.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "presentation/in_game_menu_scene.h"
#include "presentation/in_game_settings.h"
#include "presentation/popup_motion.h"

namespace {

using presentation::InGameSettings;

class InGameMenuTest : public ::testing::Test {
 protected:
  InGameMenuTest() {
    engine.Log().SetSink({});
    engine.RegisterScene("Lobby", [this](plat::Scene&) { ++lobbyLoads; });
    canvas = std::make_unique<plat::Element>(&engine, "Canvas");
    view = presentation::BuildInGameMenu(canvas.get(), {-800, 460});
    menu = std::make_unique<InGameSettings>(engine, view);
  }
  // Members are destroyed in reverse order, so the canvas goes before the engine. The menu is
  // dropped and the tweens are killed here, while the elements they move still exist.
  ~InGameMenuTest() override {
    menu.reset();
    engine.Tweens().KillAll();
  }
  PlayerPrefs Prefs() { return PlayerPrefs(engine.Store()); }
  void Pass(double s) { engine.Advance(s); }

  // Declared first because the canvas and the menu are both built on it; it must outlive them.
  plat::Engine engine;
  std::unique_ptr<plat::Element> canvas;
  presentation::InGameSettingsView view;
  std::unique_ptr<InGameSettings> menu;
  int lobbyLoads = 0;
};

const std::string kOn = "Images/SmallSetting/SmallSettingSoundOn";
const std::string kOff = "Images/SmallSetting/SmallSettingSoundOff";

TEST_F(InGameMenuTest, SoundSwitchFromEveryStoredValue) {
  struct Case {
    int stored;
    std::string shownOnOpen;
    int after;
    std::string shownAfter;
  };
  // 7 plays sound (every value but 0 does), so the menu opens showing it on; the switch then
  // stores 1, as for every value other than 1.
  const std::vector<Case> cases = {
      {0, kOff, 1, kOn}, {1, kOn, 0, kOff}, {7, kOn, 1, kOn}, {-2, kOn, 1, kOn}};
  // The cases share one menu, so each one closes it and waits out the shrink. With -2 stored the
  // icon shows on, and the press stores 1 rather than 0, so the icon stays on.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Prefs().SetGameVolume(c.stored);
    ASSERT_TRUE(view.menuButton->Click());
    Pass(0.7);
    ASSERT_TRUE(menu->MenuOpen());
    EXPECT_EQ(view.soundButtonIcon->Sprite(), c.shownOnOpen);
    ASSERT_TRUE(view.soundButton->Click());
    EXPECT_EQ(Prefs().GetGameVolume(), c.after);
    EXPECT_EQ(view.soundButtonIcon->Sprite(), c.shownAfter);
    view.closeButton->Click();
    Pass(1);
    EXPECT_FALSE(presentation::Showing(view.settingPopup));
  }
}

TEST_F(InGameMenuTest, MenuOpensWithItsBounceAndClosesAfterItsShrink) {
  view.menuButton->Click();
  EXPECT_TRUE(view.settingBlack->ActiveSelf());
  EXPECT_FLOAT_EQ(view.settingPopup->LocalScale().x, 0);
  // The scale passes 1 and peaks near 1.2 at about 0.2 seconds, then is at rest at 1 by 0.65.
  Pass(0.2);
  EXPECT_NEAR(view.settingPopup->LocalScale().x, 1.2f, 0.02f);
  Pass(0.45);
  EXPECT_FLOAT_EQ(view.settingPopup->LocalScale().x, 1);
  // The same button closes an open menu. After 0.3 seconds the popup is still active, so the next
  // press lands during the shrink.
  view.menuButton->Click();
  Pass(0.3);
  EXPECT_TRUE(view.settingPopup->ActiveSelf());
  // A press while it closes opens it again.
  view.menuButton->Click();
  Pass(1);
  EXPECT_TRUE(menu->MenuOpen());
  EXPECT_FLOAT_EQ(view.settingPopup->LocalScale().x, 1);
  view.menuButton->Click();
  Pass(0.85);
  EXPECT_FALSE(view.settingPopup->ActiveSelf());
  EXPECT_FALSE(view.settingBlack->ActiveSelf());
}

TEST_F(InGameMenuTest, LeaveQuestionWritesItsTextsAndNoClosesIt) {
  view.menuButton->Click();
  Pass(0.7);
  view.leaveButton->Click();
  EXPECT_EQ(view.questionTxt->Text(), "Are You Sure You Want to Leave The Game?");
  EXPECT_EQ(view.questionYes->Text(), "Yes");
  // The caption stands on the element and again on its child "Sub", and the two must agree.
  EXPECT_EQ(view.questionYes->Find("Sub")->Text(), "Yes");
  EXPECT_EQ(view.questionNo->Text(), "No");
  EXPECT_EQ(view.questionNo->Find("Sub")->Text(), "No");
  Pass(0.7);
  EXPECT_TRUE(menu->QuestionOpen());
  view.noButton->Click();
  Pass(1);
  EXPECT_FALSE(view.questionPopup->ActiveSelf());
  EXPECT_EQ(lobbyLoads, 0);
  // Answering no closes the question alone; the menu under it stays open.
  EXPECT_TRUE(menu->MenuOpen());
}

TEST_F(InGameMenuTest, YesLoadsTheLobbyOnceAndStoresNothing) {
  // Known values are stored first, so a write made while leaving would show in the last two
  // checks.
  PlayerPrefs p = Prefs();
  p.SetLastGame("started");
  p.SetGameCount(3);
  view.menuButton->Click();
  Pass(0.7);
  view.leaveButton->Click();
  Pass(0.7);
  view.yesButton->Click();
  // The second press must not load the Lobby again.
  view.yesButton->Click();
  EXPECT_EQ(lobbyLoads, 1);
  EXPECT_EQ(engine.CurrentScene()->Name(), "Lobby");
  EXPECT_EQ(p.GetLastGame(), "started");
  EXPECT_EQ(p.GetGameCount(), 3);
}

}  // namespace
