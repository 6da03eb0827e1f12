/*
 * Checks the Lobby: what it shows from the stored preferences, what its switches store, and how
 * the difficulty buttons lead to the table. Most tests store values, load the scene and read the
 * manager's elements, since a load is what brings stored values onto the screen. The round trip
 * uses the real table scene in place of the counting one, to follow an abandoned game until it is
 * booked as a loss. The last test resizes the screen under a loaded Lobby and checks its layout.
 */
#include "presentation/lobby_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/game_settings.h"
#include "model/player_prefs.h"
#include "platform/engine.h"
#include "scenes/game_scene.h"

namespace {

using presentation::LobbyManager;

// Has no suspension point, so both clicks happen in one run with no frame between them.
plat::Task PressBoth(plat::Element* first, plat::Element* second) {
  first->Click();
  second->Click();
  co_return;
}

class LobbyTest : public ::testing::Test {
 protected:
  LobbyTest() {
    engine.Log().SetSink({});
    engine.RegisterScene("Lobby", presentation::BuildLobbyScene);
    engine.RegisterScene("Game", [this](plat::Scene&) { ++gameLoads; });
  }
  // Each call loads the scene anew and returns the manager of that load. A reference from an
  // earlier call belongs to the earlier scene and should not be used afterwards.
  LobbyManager& Load() {
    engine.LoadScene("Lobby");
    return *engine.CurrentScene()->FindManager<LobbyManager>();
  }
  PlayerPrefs Prefs() { return PlayerPrefs(engine.Store()); }

  plat::Engine engine;
  int gameLoads = 0;
};

TEST_F(LobbyTest, ShowsThePlayersAvatarNameAndLevel) {
  Prefs().SetPlayerName("Zoë!");
  Prefs().SetPlayerAvatar("17");
  Prefs().SetPreviousLevel(6);
  LobbyManager& lobby = Load();
  EXPECT_EQ(lobby.playerAvatar->Sprite(), "Images/Avatars/17");
  EXPECT_EQ(lobby.playerName->Text(), "Zoë!");
  EXPECT_EQ(lobby.playerLevel->Text(), "Level 6");
  EXPECT_EQ(engine.CurrentScene()->Root()->Find("Logo")->Sprite(), "Images/Launch/Logo");
  // A damaged avatar shows as the first one.
  Prefs().SetPlayerAvatar("abc");
  EXPECT_EQ(Load().playerAvatar->Sprite(), "Images/Avatars/1");
}

TEST_F(LobbyTest, WarnsWhileTheLastGameIsUnfinished) {
  struct Case {
    const char* lastGame;
    bool warned;
  };
  for (const Case& c : {Case{"started", true}, Case{"finished", false}, Case{"", false}}) {
    SCOPED_TRACE(c.lastGame);
    Prefs().SetLastGame(c.lastGame);
    LobbyManager& lobby = Load();
    // Visibility is judged through the parents too. The text is checked in every case, as it is
    // there even while the section is hidden.
    EXPECT_EQ(lobby.warningSection->ActiveInHierarchy(), c.warned);
    EXPECT_EQ(lobby.warningSection->Find("Txt")->Text(),
              "The unfinished game will be counted as a loss.");
  }
}

TEST_F(LobbyTest, GameTypeSwitchStoresAtOnceAndSlidesItsKnob) {
  Prefs().SetGameType("team");
  LobbyManager& lobby = Load();
  // Read straight after loading: the knob is placed for the stored type without a slide. The solo
  // side is the same distance on the other side of zero.
  float partnerX = lobby.typeKnob->LocalPosition().x;
  EXPECT_LT(partnerX, 0);
  ASSERT_TRUE(lobby.typeSwitch->Click());
  EXPECT_EQ(Prefs().GetGameType(), "solo");
  // The type is stored at the press, but the knob needs this time to arrive.
  engine.Advance(0.3);
  EXPECT_FLOAT_EQ(lobby.typeKnob->LocalPosition().x, -partnerX);
  lobby.typeSwitch->Click();
  EXPECT_EQ(Prefs().GetGameType(), "team");
  // Any stored value but "solo" shows and steps as a team game.
  Prefs().SetGameType("odd");
  LobbyManager& again = Load();
  EXPECT_FLOAT_EQ(again.typeKnob->LocalPosition().x, partnerX);
  again.typeSwitch->Click();
  EXPECT_EQ(Prefs().GetGameType(), "solo");
}

TEST_F(LobbyTest, SoundSwitchShowsAndFlipsTheStoredVolume) {
  Prefs().SetGameVolume(0);
  LobbyManager& lobby = Load();
  EXPECT_EQ(lobby.soundButton->Sprite(), "Images/SmallSetting/SmallSettingSoundOff");
  lobby.soundButton->Click();
  EXPECT_EQ(Prefs().GetGameVolume(), 1);
  EXPECT_EQ(lobby.soundButton->Sprite(), "Images/SmallSetting/SmallSettingSoundOn");
}

TEST_F(LobbyTest, EachDifficultyButtonSetsItAndLoadsTheTableOnce) {
  struct Case {
    const char* button;
    const char* other;
    const char* difficulty;
  };
  for (const Case& c : {Case{"RelaxButton", "CompetitiveButton", "relax"},
                        Case{"CompetitiveButton", "RelaxButton", "competative"}}) {
    SCOPED_TRACE(c.button);
    // Starts from the other button's difficulty, so the final check can pass only if the press
    // changed it. For CompetitiveButton the other name begins with 'R', so the setting starts as
    // Relax and must end as "competative".
    model::Settings(engine).gameDiff =
        c.other[0] == 'R' ? model::Difficulty::Relax : model::Difficulty::Competative;
    // The engine serves both cases, so the count of the first one has to be cleared.
    gameLoads = 0;
    Load();
    // Both buttons pressed in one frame, as two quick taps give: the first one counts, and the
    // table loads at the frame's end.
    plat::Element* root = engine.CurrentScene()->Root();
    // Run as a task so the clicks fall inside a frame. Pressed from the test body, a button
    // changes the scene before Click returns, and the second press would come too late to compete.
    engine.Start(this, PressBoth(root->Find(c.button), root->Find(c.other)));
    engine.Frame();
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(engine.CurrentScene()->Name(), "Game");
    EXPECT_EQ(model::TextOf(model::Settings(engine).gameDiff), c.difficulty);
  }
}

TEST(LobbyRoundTrip, TheLeftGameCountsAsALossAtTheNextNewGame) {
  plat::Engine engine;
  engine.Log().SetSink({});
  PlayerPrefs prefs(engine.Store());
  // A player who has played before: the table starts a game by itself.
  prefs.SetAppSession();
  prefs.SetGameCount(4);
  prefs.SetLastMatches("W,W");
  prefs.SetWinStreakCount(2);
  engine.RegisterScene("Game", scenes::BuildGameScene);
  engine.RegisterScene("Lobby", presentation::BuildLobbyScene);
  engine.LoadScene("Game");
  // Time for the table to start its game: the count goes from 4 to 5, while the match list stays
  // as it was because no result is known yet.
  engine.Advance(3);
  ASSERT_EQ(prefs.GetLastGame(), "started");
  ASSERT_EQ(prefs.GetGameCount(), 5);
  ASSERT_EQ(prefs.GetLastMatches(), "W,W");

  // Leaving stores nothing; the Lobby warns.
  engine.LoadScene("Lobby");
  auto* lobby = engine.CurrentScene()->FindManager<LobbyManager>();
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(lobby->warningSection->ActiveInHierarchy());
  EXPECT_EQ(prefs.GetGameCount(), 5);

  lobby->competitiveButton->Click();
  ASSERT_EQ(engine.CurrentScene()->Name(), "Game");
  // Starting the next game settles the abandoned one: the count goes from 5 to 6, an L joins
  // "W,W", and the streak of 2 falls to 0. The last game reads "started" again, now for the new
  // game.
  engine.Advance(3);
  EXPECT_EQ(model::Settings(engine).gameDiff, model::Difficulty::Competative);
  EXPECT_EQ(prefs.GetGameCount(), 6);
  EXPECT_EQ(prefs.GetLastMatches(), "W,W,L");
  EXPECT_EQ(prefs.GetWinStreakCount(), 0);
  EXPECT_EQ(prefs.GetLastGame(), "started");
}

}  // namespace

namespace {

// The scene is loaded once and the same elements are measured after every resize, so the layout
// has to move them rather than build new ones.
TEST(LobbyLayout, FollowsTheScreenWhenItChangesSize) {
  plat::Engine engine;
  engine.Log().SetSink({});
  engine.RegisterScene("Lobby", presentation::BuildLobbyScene);
  engine.LoadScene("Lobby");
  plat::Element* root = engine.CurrentScene()->Root();
  auto* lobby = engine.CurrentScene()->FindManager<LobbyManager>();
  struct Case {
    plat::Vec2 screen;
    float soundX;
  };
  // The sound button stays 90 inside the right edge: 2520 / 2 - 90 = 1170, 1440 / 2 - 90 = 630 and
  // 1920 / 2 - 90 = 870.
  for (const Case& c :
       {Case{{2520, 1080}, 1170}, Case{{1440, 1080}, 630}, Case{{1920, 1080}, 870}}) {
    SCOPED_TRACE(c.screen.x);
    engine.SetScreenSize(c.screen);
    EXPECT_FLOAT_EQ(lobby->soundButton->LocalPosition().x, c.soundX);
    plat::Vec2 bg = root->Find("Background")->Size();
    EXPECT_GE(bg.x, c.screen.x);
    EXPECT_GE(bg.y, c.screen.y);
    // Everything that takes a tap lies on the screen.
    root->ForEach([&](plat::Element& e) {
      // Hidden elements and those that take no input may reach past the edge.
      if (!e.TakesInput() || !e.ActiveInHierarchy()) return;
      plat::Vec2 p = e.Position();
      // Positions count from the screen's centre, so the distance plus half the element's size
      // must fit in half the screen, with 1 unit to spare for rounding. At a width of 1440 the
      // limit is 721.
      EXPECT_LE(std::fabs(p.x) + e.Size().x / 2, c.screen.x / 2 + 1) << e.Name();
      EXPECT_LE(std::fabs(p.y) + e.Size().y / 2, c.screen.y / 2 + 1) << e.Name();
    });
  }
}

}  // namespace
