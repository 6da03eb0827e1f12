/*
 * Checks the rules behind the settings as plain functions, with no engine or popup. For a row, a
 * Next function gives the value a press would store and a Show function gives the text and picture
 * for a stored value. The tables feed in known values and ones outside the set, because a store
 * can hold either. The later tests cover the avatar cycle, the avatars drawn for the bots and the
 * plate colours by seat.
 */
#include "presentation/settings_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/random.h"

namespace {

using namespace presentation;

const std::string kIcons = "Images/BigSetting/Icons/";

// The text and the picture belong to the stored value, not to the next one.
struct TextStep {
  std::string stored;
  std::optional<std::string> next;  // nullopt: the button leaves the value
  std::string txt;
  std::string icon;
};

// An unknown colour is shown by its raw text with the blue picture, and a press leaves it. Case
// matters: "blue" is as unknown as "Green".
TEST(SettingsRows, CardColourCyclesAndLeavesUnknownValues) {
  const std::vector<TextStep> cases = {
      {"Blue", "Red", "Blue", "BlueBack"},     {"Red", "Black", "Red", "RedBack"},
      {"Black", "Blue", "Black", "BlackBack"}, {"Green", std::nullopt, "Green", "BlueBack"},
      {"", std::nullopt, "", "BlueBack"},      {"blue", std::nullopt, "blue", "BlueBack"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(NextCardColor(c.stored), c.next);
    EXPECT_EQ(ShowCardColor(c.stored).txt, c.txt);
    EXPECT_EQ(ShowCardColor(c.stored).icon, kIcons + c.icon);
  }
}

// The cycle is Green, Blue, Red, Black and back to Green. Unknown values stay, with the green
// picture standing in.
TEST(SettingsRows, TableColourCyclesAndLeavesUnknownValues) {
  const std::vector<TextStep> cases = {
      {"Green", "Blue", "Green", "BgGreen"},
      {"Blue", "Red", "Blue", "BgBlue"},
      {"Red", "Black", "Red", "BgRed"},
      {"Black", "Green", "Black", "BgBlack"},
      {"Purple", std::nullopt, "Purple", "BgGreen"},
      {"", std::nullopt, "", "BgGreen"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(NextGameBg(c.stored), c.next);
    EXPECT_EQ(ShowGameBg(c.stored).txt, c.txt);
    EXPECT_EQ(ShowGameBg(c.stored).icon, kIcons + c.icon);
  }
}

// Every string goes through all three cycles, so a value known to one row serves as an unknown one
// for the others: "team" as a card style gives New. Nothing is left unchanged here. For the game
// type only an exact "solo" steps to team, and everything else gives solo.
TEST(SettingsRows, TextCyclesFallBackToTheirFirstValue) {
  struct Case {
    std::string stored, style, flow, type;
  };
  const std::vector<Case> cases = {
      {"New", "Classic", "clock", "solo"},   {"Classic", "New", "clock", "solo"},
      {"clock", "New", "anticlock", "solo"}, {"anticlock", "New", "clock", "solo"},
      {"team", "New", "clock", "solo"},      {"solo", "New", "clock", "team"},
      {"", "New", "clock", "solo"},          {"Clock", "New", "clock", "solo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(NextCardStyle(c.stored), c.style);
    EXPECT_EQ(NextGameFlow(c.stored), c.flow);
    EXPECT_EQ(NextGameType(c.stored), c.type);
  }
}

// An unknown value is shown as the one whose press leads where its own does: flow "x" reads
// Anticlockwise and steps to clock, and an empty game type reads Partner and steps to solo.
TEST(SettingsRows, TextRowsShowTheirValue) {
  EXPECT_EQ(ShowCardStyle("New").icon, kIcons + "NewCard");
  EXPECT_EQ(ShowCardStyle("Classic").icon, kIcons + "ClassicCard");
  EXPECT_EQ(ShowCardStyle("Fancy").icon, kIcons + "NewCard");
  EXPECT_EQ(ShowGameFlow("clock").txt, "Clockwise");
  EXPECT_EQ(ShowGameFlow("clock").icon, kIcons + "ClockIcon");
  for (const char* other : {"anticlock", "", "x"}) {
    EXPECT_EQ(ShowGameFlow(other).txt, "Anticlockwise");
    EXPECT_EQ(ShowGameFlow(other).icon, kIcons + "AntiClockIcon");
  }
  EXPECT_EQ(ShowGameType("solo").txt, "Solo");
  for (const char* other : {"team", "", "Solo"})
    EXPECT_EQ(ShowGameType(other).txt, "Partner");
}

// In most columns only 0 steps to 1, and every other number goes to 0. The menu's volume turns
// this round: only 1 steps to 0, so a stored 7 becomes 1 there but 0 in the settings. Pictures and
// texts have their own test, as the mercy rule shows TurnedOn for exactly 1 while the deck shows
// Single Line for exactly 0.
TEST(SettingsRows, NumberCyclesFromEveryStoredValue) {
  struct Case {
    int stored, length, mercy, deck, order, volumeSettings, volumeMenu;
    const char *mercyIcon, *deckTxt, *orderTxt;
  };
  const std::vector<Case> cases = {
      {0, 1, 1, 1, 1, 1, 1, "TurnedOff", "Single Line", "Low First"},
      {1, 0, 0, 0, 0, 0, 0, "TurnedOn", "Two Lines", "High First"},
      {7, 0, 0, 0, 0, 0, 1, "TurnedOff", "Two Lines", "High First"},
      {-1, 0, 0, 0, 0, 0, 1, "TurnedOff", "Two Lines", "High First"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(NextGameLenght(c.stored), c.length);
    EXPECT_EQ(NextMercyRule(c.stored), c.mercy);
    EXPECT_EQ(NextDeckLine(c.stored), c.deck);
    EXPECT_EQ(NextCardOrder(c.stored), c.order);
    EXPECT_EQ(NextVolumeSettings(c.stored), c.volumeSettings);
    EXPECT_EQ(NextVolumeMenu(c.stored), c.volumeMenu);
    EXPECT_EQ(ShowMercyRule(c.stored).icon, kIcons + c.mercyIcon);
    EXPECT_EQ(ShowDeckLine(c.stored).txt, c.deckTxt);
    EXPECT_EQ(ShowCardOrder(c.stored).txt, c.orderTxt);
  }
  EXPECT_EQ(ShowDeckLine(0).icon, kIcons + "SingleLine");
  EXPECT_EQ(ShowDeckLine(1).icon, kIcons + "TwoLines");
  EXPECT_EQ(ShowCardOrder(0).icon, kIcons + "LowFirst");
  EXPECT_EQ(ShowCardOrder(1).icon, kIcons + "HighFirst");
}

// Only 1 picks the longer game, so 7 shows the short 250, and an empty type counts as partners.
TEST(SettingsRows, GameLengthShowsTheEndScoreOfTheStoredGameType) {
  struct Case {
    const char* type;
    int chosen;
    const char* txt;
  };
  const std::vector<Case> cases = {
      {"team", 0, "250 Points"}, {"team", 1, "500 Points"}, {"solo", 0, "120 Points"},
      {"solo", 1, "240 Points"}, {"", 1, "500 Points"},     {"team", 7, "250 Points"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.chosen));
    EXPECT_EQ(ShowGameLenght(c.type, c.chosen).txt, c.txt);
  }
}

// In the settings any volume other than 0 is shown as on, as 7 proves.
TEST(SettingsRows, SoundPicturesFollowWhatIsHeard) {
  EXPECT_EQ(SettingsSoundIcon(1), kIcons + "SoundOn");
  EXPECT_EQ(SettingsSoundIcon(7), kIcons + "SoundOn");
  EXPECT_EQ(SettingsSoundIcon(0), kIcons + "SoundOff");
  EXPECT_EQ(MenuSoundIcon(1), "Images/SmallSetting/SmallSettingSoundOn");
  EXPECT_EQ(MenuSoundIcon(0), "Images/SmallSetting/SmallSettingSoundOff");
}

// The whole string must be a plain number from 1 to 36. A leading zero, a trailing letter or a
// leading space makes it invalid, so "07" counts as 1 and steps to 2, not to 8.
TEST(Avatars, StoredValuesOutsideTheSetShowAsOneAndStepToTwo) {
  struct Case {
    std::string stored, shown, next;
  };
  const std::vector<Case> cases = {
      {"1", "1", "2"},   {"2", "2", "3"},  {"35", "35", "36"}, {"36", "36", "1"}, {"37", "1", "2"},
      {"100", "1", "2"}, {"0", "1", "2"},  {"-3", "1", "2"},   {"abc", "1", "2"}, {"", "1", "2"},
      {"07", "1", "2"},  {"7a", "1", "2"}, {" 7", "1", "2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(ShownAvatar(c.stored), c.shown);
    EXPECT_EQ(NextAvatar(c.stored), c.next);
  }
}

// Returning to 1 is not enough, since a shorter loop could do that too; the set shows that all 36
// were passed on the way.
TEST(Avatars, SteppingVisitsEveryAvatarOnceAndComesBack) {
  std::string a = "1";
  std::set<std::string> seen;
  for (int i = 0; i < kAvatarCount; ++i) {
    seen.insert(a);
    a = NextAvatar(a);
  }
  EXPECT_EQ(a, "1");
  EXPECT_EQ(seen.size(), 36u);
}

// A player with an invalid avatar is shown as 1, so the bots have to keep off 1 and not off the
// stored text. The 36 valid and 5 invalid players get 40 draws each.
TEST(Avatars, BotsGetThreeDistinctAvatarsNoneThePlayersOwn) {
  std::vector<std::string> players;
  for (int i = 1; i <= kAvatarCount; ++i)
    players.push_back(std::to_string(i));
  for (const char* invalid : {"0", "37", "-1", "abc", ""})
    players.push_back(invalid);
  // A fixed seed makes a failure repeatable.
  plat::Random rng(42);
  for (const auto& player : players) {
    SCOPED_TRACE(player);
    std::string shown = ShownAvatar(player);
    for (int draw = 0; draw < 40; ++draw) {
      auto bots = PickBotAvatars(player, rng);
      std::set<std::string> distinct(bots.begin(), bots.end());
      // A set drops duplicates, so three entries mean three different bots.
      ASSERT_EQ(distinct.size(), 3u);
      for (const auto& b : bots) {
        ASSERT_NE(b, shown);
        ASSERT_TRUE(AvatarNumber(b).has_value()) << b;
      }
    }
  }
}

// 400 games of three bots give 1200 draws over 35 avatars, about 34 for each on average, so one
// that never comes up points to a gap in the range.
TEST(Avatars, BotsDrawFromEveryOtherAvatar) {
  // With the player at 36 the bots reach every one of 1..35 over enough games, and never 36.
  plat::Random rng(7);
  std::set<std::string> drawn;
  for (int game = 0; game < 400; ++game)
    for (const auto& b : PickBotAvatars("36", rng))
      drawn.insert(b);
  EXPECT_EQ(drawn.size(), 35u);
  EXPECT_EQ(drawn.count("36"), 0u);
}

// With partners, seats 0 and 2 share blue and seats 1 and 3 share red. Only an exact "solo" gives
// four colours; an empty type and "Solo" fall back to the team plates.
TEST(Plates, TeamsShareColoursAndSoloSeatsEachHaveTheirOwn) {
  const std::string p = "Images/PlayerBoard/";
  const std::vector<std::string> team = {p + "BlueContainer", p + "RedContainer",
                                         p + "BlueContainer", p + "RedContainer"};
  const std::vector<std::string> solo = {p + "BlueContainer", p + "RedContainer",
                                         p + "PurpleContainer", p + "GoldContainer"};
  for (int seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(PlatePicture(seat, "team"), team[seat]);
    EXPECT_EQ(PlatePicture(seat, ""), team[seat]);
    EXPECT_EQ(PlatePicture(seat, "Solo"), team[seat]);
    EXPECT_EQ(PlatePicture(seat, "solo"), solo[seat]);
  }
}

}  // namespace
