/*
 * Dresses the four seats for a game: the player's stored avatar and name on seat A, drawn avatars
 * and fixed names on the bots, and plates by game mode. SetPlayerInformation runs the three steps.
 * The bots' avatars go into the engine-wide Wide record, so SeatAvatar can report them without an
 * instance of this class.
 */
#include "presentation/in_game_player_info.h"

#include "model/game_settings.h"
#include "model/player_prefs.h"
#include "model/player_profile.h"
#include "presentation/settings_rules.h"

namespace presentation {

namespace {

// Mixed into the engine's seed for the avatars' own stream of draws.
constexpr std::uint64_t kAvatarStream = 0x5eed'a7a7'0b0b'0036ull;

// Seat B sits on the right of the player, C across, D on the left.
const char* const kBotNames[] = {"", "East", "North", "West"};

}  // namespace

std::vector<std::string> InGamePlayerInfo::Wide::AllAvatars() {
  std::vector<std::string> all;
  for (int i = 1; i <= kAvatarCount; ++i)
    all.push_back(std::to_string(i));
  return all;
}

void InGamePlayerInfo::SetPlayerInformation() {
  auto& profile = model::Profile(GetEngine());
  // An empty profile avatar becomes "1"; the stored preference is left as it is.
  if (profile.playerAvatar.empty()) profile.playerAvatar.push_back('1');
  SetPlayerAvatar();
  PickingBotsAvatarRandom();
  SetTeamColors();
}

void InGamePlayerInfo::SetPlayerAvatar() {
  PlayerPrefs prefs(GetEngine().Store());
  if (plat::Element* a = view.playerAvatar[0])
    a->SetSprite(AvatarPicture(ShownAvatar(prefs.GetPlayerAvatar())));
  if (plat::Element* name = view.playerName[0]) name->SetText(prefs.GetPlayerName());
  GetEngine().MarkDirty();
}

void InGamePlayerInfo::PickingBotsAvatarRandom() {
  plat::Engine& engine = GetEngine();
  Wide& w = Fields(engine);
  // The stream is seeded once and kept, so later games continue it instead of restarting it.
  if (!w.draws) w.draws.emplace(engine.Seed() ^ kAvatarStream);
  auto bots = PickBotAvatars(PlayerPrefs(engine.Store()).GetPlayerAvatar(), *w.draws);
  for (int seat = 1; seat < 4; ++seat) {
    // The bots' list counts from 0, so seat 1 takes bots[0] and seat 3 takes bots[2].
    w.chosenAvatar[seat] = bots[static_cast<std::size_t>(seat - 1)];
    if (plat::Element* a = view.playerAvatar[seat])
      a->SetSprite(AvatarPicture(bots[static_cast<std::size_t>(seat - 1)]));
    if (plat::Element* name = view.playerName[seat]) name->SetText(kBotNames[seat]);
  }
}

void InGamePlayerInfo::SetTeamColors() {
  SetTeamColors(std::string(model::TextOf(model::Settings(GetEngine()).gameMode)));
}

void InGamePlayerInfo::SetTeamColors(const std::string& gameMode) {
  for (int seat = 0; seat < 4; ++seat)
    if (plat::Element* plate = view.playerTeam[seat])
      plate->SetSprite(PlatePicture(seat, gameMode));
}

std::string InGamePlayerInfo::SeatAvatar(plat::Engine& engine, int seat) {
  const Wide& w = Fields(engine);
  // Before the first draw seats 1 to 3 give an empty string; seat 0 falls through to the player's
  // stored avatar.
  if (seat >= 1 && seat <= 3) return w.chosenAvatar[seat];
  return ShownAvatar(PlayerPrefs(engine.Store()).GetPlayerAvatar());
}

}  // namespace presentation
