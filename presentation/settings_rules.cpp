/*
 * Turns stored option values into the next value to store, the text and picture a settings row
 * shows, and the avatar and name-plate pictures. For most options a Next function gives the value
 * after a press and a Show function the row for whatever is stored, including values outside the
 * known ones. Nothing here reads or writes the store: callers pass values in and keep the results.
 * The bot draw takes its random source from the caller and first leaves out the avatar the player
 * is shown with.
 */
#include "presentation/settings_rules.h"

#include <algorithm>
#include <vector>

#include "model/game_options.h"
#include "model/player_prefs.h"
#include "platform/random.h"

namespace presentation {

namespace {

std::string Icon(const std::string& name) {
  return kBigIcons + name;
}

// The value after a stored one in a cycle, or nullopt when the value is not in the cycle.
template <std::size_t N>
std::optional<std::string> StepIn(const std::array<const char*, N>& cycle,
                                  const std::string& stored) {
  // The last entry wraps: with "Black" at i = 2 of three colours, (2 + 1) % 3 is 0 and gives
  // "Blue".
  for (std::size_t i = 0; i < N; ++i)
    if (stored == cycle[i]) return cycle[(i + 1) % N];
  return std::nullopt;
}

template <std::size_t N>
bool InSet(const std::array<const char*, N>& set, const std::string& value) {
  return std::find(set.begin(), set.end(), value) != set.end();
}

// The order is the order of stepping, and the names are also parts of picture names, as in
// "BlueBack" and "BgGreen".
constexpr std::array<const char*, 3> kCardColors{"Blue", "Red", "Black"};
constexpr std::array<const char*, 4> kGameBgs{"Green", "Blue", "Red", "Black"};

}  // namespace

std::string NextCardStyle(const std::string& stored) {
  return stored == "New" ? "Classic" : "New";
}

// A style outside the two shows the picture of the default style rather than a missing one.
RowShow ShowCardStyle(const std::string& stored) {
  std::string style = stored == "Classic" ? "Classic" : "New";
  return {"", Icon(style + "Card")};
}

std::optional<std::string> NextCardColor(const std::string& stored) {
  return StepIn(kCardColors, stored);
}

RowShow ShowCardColor(const std::string& stored) {
  // An unknown colour falls back to the blue picture, while its own text is still shown.
  std::string picture = InSet(kCardColors, stored) ? stored : "Blue";
  return {stored, Icon(picture + "Back")};
}

std::optional<std::string> NextGameBg(const std::string& stored) {
  return StepIn(kGameBgs, stored);
}

RowShow ShowGameBg(const std::string& stored) {
  std::string picture = InSet(kGameBgs, stored) ? stored : "Green";
  return {stored, Icon("Bg" + picture)};
}

int NextGameLenght(int stored) {
  return stored == 0 ? 1 : 0;
}

int EndScoreFor(const std::string& gameType, int chosenScore) {
  return gameType == "solo" ? model::EndScoreSolo(chosenScore) : model::EndScoreTeam(chosenScore);
}

RowShow ShowGameLenght(const std::string& gameType, int chosenScore) {
  // No icon is named, so ShowRow leaves the row's picture alone.
  return {std::to_string(EndScoreFor(gameType, chosenScore)) + " Points", ""};
}

int NextMercyRule(int stored) {
  return stored == 0 ? 1 : 0;
}

RowShow ShowMercyRule(int stored) {
  return {"", Icon(stored == 1 ? "TurnedOn" : "TurnedOff")};
}

std::string NextGameFlow(const std::string& stored) {
  return stored == "clock" ? "anticlock" : "clock";
}

RowShow ShowGameFlow(const std::string& stored) {
  if (stored == "clock") return {"Clockwise", Icon("ClockIcon")};
  return {"Anticlockwise", Icon("AntiClockIcon")};
}

int NextDeckLine(int stored) {
  return stored == 0 ? 1 : 0;
}

RowShow ShowDeckLine(int stored) {
  if (stored == 0) return {"Single Line", Icon("SingleLine")};
  return {"Two Lines", Icon("TwoLines")};
}

int NextCardOrder(int stored) {
  return stored == 0 ? 1 : 0;
}

RowShow ShowCardOrder(int stored) {
  if (stored == 0) return {"Low First", Icon("LowFirst")};
  return {"High First", Icon("HighFirst")};
}

std::string NextGameType(const std::string& stored) {
  return stored == "solo" ? "team" : "solo";
}

RowShow ShowGameType(const std::string& stored) {
  return {stored == "solo" ? "Solo" : "Partner", ""};
}

bool SoundIsOn(int storedVolume) {
  return storedVolume != 0;
}

int NextVolumeSettings(int stored) {
  return stored != 0 ? 0 : 1;
}

// The two volume steps differ for a stored 5: this one gives 1, NextVolumeSettings gives 0.
int NextVolumeMenu(int stored) {
  return stored == 1 ? 0 : 1;
}

std::string SettingsSoundIcon(int storedVolume) {
  return Icon(SoundIsOn(storedVolume) ? "SoundOn" : "SoundOff");
}

std::string MenuSoundIcon(int storedVolume) {
  return SoundIsOn(storedVolume) ? "Images/SmallSetting/SmallSettingSoundOn"
                                 : "Images/SmallSetting/SmallSettingSoundOff";
}

std::optional<int> AvatarNumber(const std::string& stored) {
  // At most two characters can pass, so n cannot overflow; the test for a leading '0' turns away
  // both "0" and "07".
  if (stored.empty() || stored.size() > 2 || stored[0] == '0') return std::nullopt;
  int n = 0;
  for (char c : stored) {
    if (c < '0' || c > '9') return std::nullopt;
    // "36" gives 3, then 3 * 10 + 6 = 36 and passes; "37" is turned away by the range test below.
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > kAvatarCount) return std::nullopt;
  return n;
}

// The leading :: in the call matters: a bare ShownAvatar would name this function and call itself
// without end.
std::string ShownAvatar(const std::string& stored) {
  // One rule for every screen that shows the player's avatar.
  return ::ShownAvatar(stored);
}

std::string NextAvatar(const std::string& stored) {
  int n = AvatarNumber(stored).value_or(1);
  return std::to_string(n >= kAvatarCount ? 1 : n + 1);
}

std::string AvatarPicture(const std::string& number) {
  return "Images/Avatars/" + number;
}

std::array<std::string, 3> PickBotAvatars(const std::string& storedPlayerAvatar,
                                          plat::Random& rng) {
  std::vector<std::string> pool;
  pool.reserve(kAvatarCount);
  for (int i = 1; i <= kAvatarCount; ++i)
    pool.push_back(std::to_string(i));
  // The player is shown with "1" when the stored value is not an avatar, so "1" is then the
  // picture to keep away from the bots.
  auto mine = std::find(pool.begin(), pool.end(), ShownAvatar(storedPlayerAvatar));
  if (mine != pool.end()) pool.erase(mine);
  std::array<std::string, 3> bots;
  for (auto& bot : bots) {
    // The result is an index, so it must stay below pool.size(), which is 35, 34 and then 33 for
    // the three bots. If the player has "5", index 4 is "6" in the first draw.
    int i = rng.Range(0, static_cast<int>(pool.size()));
    bot = pool[static_cast<std::size_t>(i)];
    // Taking the drawn number out keeps it from a later bot.
    pool.erase(pool.begin() + i);
  }
  return bots;
}

std::string PlatePicture(int seat, const std::string& gameMode) {
  // In a team game seats 0 and 2 share a plate, as do 1 and 3, because they are partners; in solo
  // each seat has its own.
  static constexpr std::array<const char*, 4> kTeam{"BlueContainer", "RedContainer",
                                                    "BlueContainer", "RedContainer"};
  static constexpr std::array<const char*, 4> kSolo{"BlueContainer", "RedContainer",
                                                    "PurpleContainer", "GoldContainer"};
  const auto& plates = gameMode == "solo" ? kSolo : kTeam;
  // The mask keeps the index within the four plates: seat 5 would take plate 1.
  return std::string("Images/PlayerBoard/") + plates[static_cast<std::size_t>(seat & 3)];
}

}  // namespace presentation
