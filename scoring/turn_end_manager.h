#pragma once

#include <array>
#include <string>

#include "model/game_settings.h"
#include "platform/engine.h"
#include "scoring/result_events.h"

namespace presentation {
class GeneralGameSettings;
}
namespace profile {
class GameStatsManager;
class LevelManager;
}  // namespace profile
namespace progress {
class GoalsManager;
}  // namespace progress

namespace services {
class AdsManager;
class ReviewController;
}  // namespace services

namespace scoring {

class EndGameManager;
class ScoreboardManager;

// The end of a round: scores it into the game totals, shows the end-of-round popup, decides
// whether the game is over, records the result in the statistics, animates the level bar and
// offers the one button that deals the next round or opens the new-game popup.
class TurnEndManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;

  // The seat index of the winner of a finished solo game.
  int soloWinner = -1;
  // The daily goals, checked for a new day before the round is counted into today's statistics.
  progress::GoalsManager* goals = nullptr;

  // The adverts asked for at round ends and the review prompt after a good round; given by
  // the scene.
  services::AdsManager* ads = nullptr;
  services::ReviewController* review = nullptr;
  // Optional peers, set by the scene builder (see platform/peer.h): the statistics and the level
  // the round is recorded in, the scoreboard that shows the new totals, the victory effects and
  // the settings that own the new-game popup.
  profile::GameStatsManager* stats = nullptr;
  profile::LevelManager* level = nullptr;
  ScoreboardManager* scoreboard = nullptr;
  EndGameManager* effects = nullptr;
  presentation::GeneralGameSettings* general = nullptr;

  // The popup, its backdrop and its background image.
  plat::Element* endTurnBlack = nullptr;
  plat::Element* endTurnPopup = nullptr;
  plat::Element* endTurnBg = nullptr;
  // The header line and the one button with its label.
  plat::Element* headerTxt = nullptr;
  plat::Element* finalButton = nullptr;
  plat::Element* finalButtonTxt = nullptr;
  // The two layouts; one is shown.
  plat::Element* teamContainer = nullptr;
  plat::Element* soloContainer = nullptr;
  // Team layout. The seats' pictures and nil marks are indexed by seat (0 A .. 3 D); team A's
  // side shows seats A and C, team B's seats B and D: `teamAvatar[seat]` for teamA1Avatar (A),
  // teamB1Avatar (B), teamA2Avatar (C) and teamB2Avatar (D), and the same for `teamNil[seat]`
  // (teamA1Nil ..) and `teamNilFail[seat]` (teamA1NilFail ..).
  std::array<plat::Element*, 4> teamAvatar{};
  std::array<plat::Element*, 4> teamNil{};
  std::array<plat::Element*, 4> teamNilFail{};
  plat::Element* teamATurnScore = nullptr;
  plat::Element* teamATotalScore = nullptr;
  plat::Element* teamBTurnScore = nullptr;
  plat::Element* teamBTotalScore = nullptr;
  plat::Element* trophyA = nullptr;
  plat::Element* trophyB = nullptr;
  // Solo layout, seats A..D.
  std::array<plat::Element*, 4> soloAvatar{};
  std::array<plat::Element*, 4> soloNil{};
  std::array<plat::Element*, 4> soloNilFail{};
  std::array<plat::Element*, 4> soloTurnScore{};
  std::array<plat::Element*, 4> soloTotalScore{};
  std::array<plat::Element*, 4> soloTrophy{};
  // The victory decoration, shown only on a win.
  plat::Element* materialsWon = nullptr;
  // The round-title icons, hidden whenever the popup opens.
  plat::Element* titleIconContainer = nullptr;
  plat::Element* topTitleIcon = nullptr;
  plat::Element* topParticle = nullptr;
  plat::Element* downTitleIcon = nullptr;
  plat::Element* downParticle = nullptr;
  // The level bar, its progress text and the next level's number.
  plat::Element* levelBar = nullptr;
  plat::Element* currentResult = nullptr;
  plat::Element* nextLevel = nullptr;

  // Opens the end-of-round popup when it is hidden, closes it when it is shown.
  plat::Task DeckEndPopup();
  // The final button: may request an advert, closes the popup and, at the end of a game, opens
  // the new-game popup (the next deal after a round is wired to the button by the scene builder).
  void FinalButtonAction();
  // Whether the final button has been pressed since the popup last opened: a popup's button
  // acts once per opening, so a second tap while it closes starts nothing.
  bool FinalButtonPressed() const { return finalPressed_; }
  // Fills the popup: statistics of the round, the layout, the game-end decision and the header.
  void DeckEndPopupContent();
  // The game-end decision for the game mode and its statistics, then the level check.
  void CalculateGameState();
  // The mercy rule test of a team game.
  bool CheckMercyRuleTeam() const;
  // Hides every nil and failed-nil mark of the layout of the game mode.
  void KillAlNilStates();
  // Sets the background, header and button texts for the game state.
  void SetHeaderText();
  // The level bar's check, raising the level each time the bar fills.
  void EndGameLevelCheck();
  // Requests an advert from the second game on.
  void ShowAds();

 private:
  void FillTeamLayout();
  void FillSoloLayout();
  void ShowNilMarks(int seat, plat::Element* nil, plat::Element* nilFail);
  void ShowAvatar(int seat, plat::Element* avatar);
  void CalculateGameStateTeam();
  void CalculateGameStateSolo();
  void RecordResult(model::GameEnd gameEnd, int localRoundScore);
  void RoundTitleAnim();

  // The round scores of this round: teams A, B in a team game, seats A..D in a solo game.
  std::array<int, 4> roundScores_{};
  RoundReport report_;
  bool finalPressed_ = false;
};

}  // namespace scoring
