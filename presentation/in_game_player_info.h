#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/random.h"

namespace presentation {

// The seats' pictures around the table, indexed by seat (0 A .. 3 D): `playerAvatar[seat]` for
// `playerAAvatar` .. `playerDAvatar`, `playerTeam[seat]` for the name plates `playerATeam` ..
// `playerDTeam`, and `playerName[seat]` for the names on the plates.
struct PlayerInfoView {
  std::array<plat::Element*, 4> playerAvatar{};
  std::array<plat::Element*, 4> playerTeam{};
  std::array<plat::Element*, 4> playerName{};
};

// The seat avatars and team colours around the table: seat A's picture from the player's
// stored avatar, three distinct random avatars for the bots at the start of every game, and
// the name plates coloured by game mode.
class InGamePlayerInfo : public plat::Behaviour {
 public:
  // The class-wide fields: the bots' avatars of the game under way (seats B, C, D), read by the
  // end-of-round popup, and the avatar numbers "1".."36".
  struct Wide {
    // By seat: `chosenAvatar[seat]` for chosenAvatarB .. chosenAvatarD; seat A's stays empty,
    // as seat A shows the player's stored avatar.
    std::array<std::string, 4> chosenAvatar;
    std::vector<std::string> generalAvatars = AllAvatars();
    // The bots' draws come from a stream of their own, so they never shift the deal's.
    std::optional<plat::Random> draws;
    static std::vector<std::string> AllAvatars();
  };

  using Behaviour::Behaviour;

  PlayerInfoView view;

  // Seat A's picture, the bots' new avatars and the plates for the game under way.
  void SetPlayerInformation();
  // Seat A's picture from the stored avatar.
  void SetPlayerAvatar();
  void PickingBotsAvatarRandom();
  void SetTeamColors();
  // The plates for a game mode; every mode but "solo" is a team game.
  void SetTeamColors(const std::string& gameMode);

  // The avatar number a seat shows in the game under way.
  static std::string SeatAvatar(plat::Engine& engine, int seat);
  static Wide& Fields(plat::Engine& engine) { return engine.Global<Wide>(); }
};

}  // namespace presentation
