/*
 * Checks how the four seats get their avatars, name and plates. Seat 0 shows the player's stored
 * values, and the other three seats get avatars drawn at random, which the engine-wide fields also
 * keep as chosenAvatar. SetPlayerInformation fills all seats with a new draw, while
 * SetPlayerAvatar refreshes seat 0 alone. The engine's seed fixes the draws, so tests can compare
 * two tables built alike.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/game_settings.h"
#include "model/player_prefs.h"
#include "platform/engine.h"
#include "presentation/in_game_menu_scene.h"
#include "presentation/in_game_player_info.h"
#include "presentation/settings_rules.h"
#include "profile/player_profile_manager.h"

namespace {

using presentation::InGamePlayerInfo;

// A scene holding only the seat plates and the manager that fills them.
struct SeatsTable {
  // The scene must be registered before it is loaded, and the manager can be looked up only after
  // the load has built it. The four positions are in seat order, 0 to 3.
  explicit SeatsTable(std::uint64_t seed = 11) : engine(Config(seed)) {
    engine.Log().SetSink({});
    engine.RegisterScene("Seats", [this](plat::Scene& scene) {
      auto& info = scene.AddManager<InGamePlayerInfo>();
      info.view = presentation::BuildSeatPlates(
          scene.Root(), {plat::Vec2{0, -400}, {-800, 0}, {0, 400}, {800, 0}});
    });
    engine.LoadScene("Seats");
    info = engine.CurrentScene()->FindManager<InGamePlayerInfo>();
  }
  // Static because it runs while the engine member is still being made; a test also uses it to
  // make a second engine with the same seed.
  static plat::EngineConfig Config(std::uint64_t seed) {
    plat::EngineConfig c;
    c.seed = seed;
    return c;
  }
  PlayerPrefs Prefs() { return PlayerPrefs(engine.Store()); }
  std::string Avatar(int seat) const { return info->view.playerAvatar[seat]->Sprite(); }
  std::string Plate(int seat) const { return info->view.playerTeam[seat]->Sprite(); }

  plat::Engine engine;
  InGamePlayerInfo* info = nullptr;
};

class PlayerInfoTest : public ::testing::Test, public SeatsTable {};

TEST_F(PlayerInfoTest, SeatAShowsThePlayerAndTheBotsThreeOtherAvatars) {
  std::vector<std::string> players;
  for (int i = 1; i <= 36; ++i)
    players.push_back(std::to_string(i));
  // Zero, a negative number, one past the last avatar, a word and an empty text join the 36 valid
  // ones: 41 values with five draws each.
  for (const char* invalid : {"0", "-5", "37", "abc", ""})
    players.push_back(invalid);
  for (const auto& player : players) {
    SCOPED_TRACE(player);
    Prefs().SetPlayerAvatar(player);
    Prefs().SetPlayerName("Anna");
    for (int game = 0; game < 5; ++game) {
      info->SetPlayerInformation();
      // The expected picture goes through the same rule as the screen, since an invalid stored
      // value is not shown as it stands.
      std::string shown = presentation::ShownAvatar(player);
      EXPECT_EQ(Avatar(0), "Images/Avatars/" + shown);
      std::set<std::string> seen{Avatar(0)};
      for (int seat = 1; seat < 4; ++seat)
        seen.insert(Avatar(seat));
      // Four different pictures mean that no bot shares one with the player or with another bot.
      EXPECT_EQ(seen.size(), 4u);
      auto& w = InGamePlayerInfo::Fields(engine);
      EXPECT_EQ(Avatar(1), "Images/Avatars/" + w.chosenAvatar[1]);
      EXPECT_EQ(Avatar(2), "Images/Avatars/" + w.chosenAvatar[2]);
      EXPECT_EQ(Avatar(3), "Images/Avatars/" + w.chosenAvatar[3]);
      EXPECT_EQ(InGamePlayerInfo::SeatAvatar(engine, 0), shown);
      EXPECT_EQ(InGamePlayerInfo::SeatAvatar(engine, 2), w.chosenAvatar[2]);
      EXPECT_EQ(info->view.playerName[0]->Text(), "Anna");
    }
  }
}

TEST_F(PlayerInfoTest, AnUnsetProfileAvatarBecomesOne) {
  // Empties the field itself, not the stored preference; filling the seats must write "1" back
  // into it.
  PlayerProfileManager::Fields(engine).playerAvatar.clear();
  info->SetPlayerInformation();
  EXPECT_EQ(PlayerProfileManager::Fields(engine).playerAvatar, "1");
}

TEST_F(PlayerInfoTest, PlatesFollowTheGameMode) {
  const std::string p = "Images/PlayerBoard/";
  struct Case {
    model::GameMode mode;
    std::vector<std::string> plates;
  };
  // In a team game seats 0 and 2 share one colour and seats 1 and 3 the other; in a solo game each
  // seat has its own.
  const std::vector<Case> cases = {
      {model::GameMode::Team, {"BlueContainer", "RedContainer", "BlueContainer", "RedContainer"}},
      {model::GameMode::Solo,
       {"BlueContainer", "RedContainer", "PurpleContainer", "GoldContainer"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(model::TextOf(c.mode));
    model::Settings(engine).gameMode = c.mode;
    info->SetPlayerInformation();
    for (int seat = 0; seat < 4; ++seat)
      EXPECT_EQ(Plate(seat), p + c.plates[seat]) << seat;
  }
}

TEST_F(PlayerInfoTest, SeatAFollowsTheStoredAvatarWithoutANewDraw) {
  Prefs().SetPlayerAvatar("4");
  info->SetPlayerInformation();
  // The bots' pictures are kept to show that only seat 0 changes below.
  std::string b = Avatar(1), c = Avatar(2), d = Avatar(3);
  Prefs().SetPlayerAvatar("9");
  info->SetPlayerAvatar();
  EXPECT_EQ(Avatar(0), "Images/Avatars/9");
  EXPECT_EQ(Avatar(1), b);
  EXPECT_EQ(Avatar(2), c);
  EXPECT_EQ(Avatar(3), d);
}

TEST_F(PlayerInfoTest, TheBotsDrawsLeaveTheGamesRandomSourceAlone) {
  // A twin with the fixture's default seed, 11, tells which number the untouched source gives
  // first. The two seeds must stay equal, or the comparison says nothing about the draws.
  plat::Engine other(Config(11));
  std::uint64_t before = other.Rng().Next();
  info->SetPlayerInformation();
  info->SetPlayerInformation();
  EXPECT_EQ(engine.Rng().Next(), before);
}

TEST_F(PlayerInfoTest, TheSameSeedDrawsTheSameAvatars) {
  Prefs().SetPlayerAvatar("1");
  info->SetPlayerInformation();
  std::vector<std::string> first{Avatar(1), Avatar(2), Avatar(3)};
  std::set<std::string> different;
  for (int game = 0; game < 10; ++game) {
    info->SetPlayerInformation();
    // The three pictures joined make one key per draw, so the set's size is the number of
    // different line-ups.
    different.insert(Avatar(1) + Avatar(2) + Avatar(3));
  }
  // New games draw anew.
  EXPECT_GT(different.size(), 1u);
  // Built with the same default seed and given the same avatar. Its first draw is compared with
  // the first draw above, as later draws differ.
  SeatsTable again;
  again.Prefs().SetPlayerAvatar("1");
  again.info->SetPlayerInformation();
  EXPECT_EQ((std::vector<std::string>{again.Avatar(1), again.Avatar(2), again.Avatar(3)}), first);
}

}  // namespace
