#pragma once

#include <string>

namespace art {

// Each writer draws one family of assets under root and returns the number of files written.

// The felt table backgrounds, one per table colour.
int WriteTables(const std::string& root);
// The launch screen: logo, logo ring and background.
int WriteLaunch(const std::string& root);
// Pieces of the table scene: bidding, turn indicators, nil and success marks, trick boxes.
int WriteGameUi(const std::string& root);
// Popups, settings icons, statistics, goals and badges, and the generic UI pieces.
int WriteMenus(const std::string& root);
// The 36 player avatars and the four seat plates.
int WriteAvatars(const std::string& root);
// The results side: victory ornaments, level-up pieces, statistics and new-game icons.
int WriteResults(const std::string& root);
// The goals popup: rows, section buttons, bars, the badge tiles' lock, tick, glow and hint.
int WriteGoals(const std::string& root);
// The settings and avatar popups, the in-game menu and its leave question.
int WriteSettings(const std::string& root);
// The Lobby: background, mode buttons, the player's plate and the game type switch.
int WriteLobby(const std::string& root);
// The twelve reaction pictures, the seat bubble, the picker and its button.
int WriteReactions(const std::string& root);
// The adverts' close button, the rating dialog and the reminder's icon.
int WriteAdverts(const std::string& root);
// One full-screen house advert, "Images/Ads/House" + number, 1..kHouseAdverts; each is a job of
// its own because they are the largest pictures.
inline constexpr int kHouseAdverts = 4;
int WriteHouseAdvert(const std::string& root, int number);
// The spades-broken effect's banner, shards and the whole particle burst.
int WriteSpadesBrokenExtras(const std::string& root);
// The sound clips, as 44.1 kHz mono IMA ADPCM WAV files.
int WriteSounds(const std::string& root);

}  // namespace art
