#pragma once

#include <array>
#include <optional>
#include <string>

namespace plat {
class Random;
}

// The rules behind the settings popup, the in-game menu and the seat avatars: how each stored
// option steps to its next value, what its row shows, the avatar numbers and the name plates.
// Everything here is a plain function of stored values, so it is the same on every screen.
namespace presentation {

// What a settings row shows for a stored value: its value text ("Txt") and its picture
// ("Icon", or the row's own image). An empty text leaves the row's text alone.
struct RowShow {
  std::string txt;
  std::string icon;
};

inline constexpr const char* kBigIcons = "Images/BigSetting/Icons/";

// Card style: "New" -> "Classic" -> "New"; anything but "New" steps to "New".
std::string NextCardStyle(const std::string& stored);
RowShow ShowCardStyle(const std::string& stored);

// Card back colour: "Blue" -> "Red" -> "Black" -> "Blue"; any other value stays (nullopt).
std::optional<std::string> NextCardColor(const std::string& stored);
RowShow ShowCardColor(const std::string& stored);

// Table colour: "Green" -> "Blue" -> "Red" -> "Black" -> "Green"; any other value stays.
std::optional<std::string> NextGameBg(const std::string& stored);
RowShow ShowGameBg(const std::string& stored);

// Game length: 0 -> 1 -> 0; any non-zero value steps to 0.
int NextGameLenght(int stored);
// The end score of the next game for a stored game type and game length.
int EndScoreFor(const std::string& gameType, int chosenScore);
RowShow ShowGameLenght(const std::string& gameType, int chosenScore);

// Mercy rule: 1 -> 0 -> 1; any non-zero value steps to 0.
int NextMercyRule(int stored);
RowShow ShowMercyRule(int stored);

// Turn path: "clock" -> "anticlock" -> "clock"; anything but "clock" steps to "clock".
std::string NextGameFlow(const std::string& stored);
RowShow ShowGameFlow(const std::string& stored);

// Deck line: 0 -> 1 -> 0; any non-zero value shows two lines and steps to 0.
int NextDeckLine(int stored);
RowShow ShowDeckLine(int stored);

// Card order: 0 -> 1 -> 0; any non-zero value shows high first and steps to 0.
int NextCardOrder(int stored);
RowShow ShowCardOrder(int stored);

// Game type: "team" -> "solo" -> "team"; every value but "solo" is a team game, so it steps to
// "solo". Shown as "Partner" or "Solo".
std::string NextGameType(const std::string& stored);
RowShow ShowGameType(const std::string& stored);

// Sound. The sounds play while the stored volume is not 0.
bool SoundIsOn(int storedVolume);
// The settings popup's button: non-zero -> 0, 0 -> 1.
int NextVolumeSettings(int stored);
// The in-game menu's switch: 1 -> 0, anything else -> 1.
int NextVolumeMenu(int stored);
std::string SettingsSoundIcon(int storedVolume);
std::string MenuSoundIcon(int storedVolume);

// Avatars are numbered 1..36; a stored avatar is a decimal number as text.
inline constexpr int kAvatarCount = 36;
// The number a stored avatar stands for, when it is one of 1..36 written plainly ("7", not
// "07", "+7" or "7a").
std::optional<int> AvatarNumber(const std::string& stored);
// The avatar a stored value shows: itself when valid, "1" otherwise (0, negative, above 36,
// not a number, empty).
std::string ShownAvatar(const std::string& stored);
// The avatar after a step: the next number, 36 wrapping to 1; an invalid value shows as "1" and
// so steps to "2".
std::string NextAvatar(const std::string& stored);
std::string AvatarPicture(const std::string& number);

// The three bots' avatars (seats B, C, D): drawn without repeats from 1..36 less the avatar the
// player is shown with, one uniform draw per seat in seat order.
std::array<std::string, 3> PickBotAvatars(const std::string& storedPlayerAvatar, plat::Random& rng);

// The name plate of a seat (0..3) in a game mode; every mode but "solo" is a team game.
std::string PlatePicture(int seat, const std::string& gameMode);

}  // namespace presentation
