#pragma once

#include <array>
#include <string>

#include "platform/engine.h"

namespace presentation {
class SmileManager;
class SoundManager;
}  // namespace presentation

namespace scoring {

// The always-visible score display of the table. In a team game it shows each team's total and
// its tricks against its bid, with a tick once the bid is made; in a solo game one total per
// seat. While a round is played a side that has made its bid shows the total it would have if
// the round ended now; the real totals change only at the round end. It also rescales a few
// table elements for screens less wide than usual.
class ScoreboardManager : public plat::Behaviour {
 public:
  explicit ScoreboardManager(plat::Scene& scene);

  // Optional peers, set by the scene builder (see platform/peer.h): the pop sound and the
  // seats' reactions to a bid made.
  presentation::SoundManager* sound = nullptr;
  presentation::SmileManager* smiles = nullptr;

  // Scene elements; any of them may be absent.
  plat::Element* scoreboardContainer = nullptr;
  plat::Element* teamAContaiter = nullptr;
  plat::Element* teamBContaiter = nullptr;
  plat::Element* teamAScoreTxt = nullptr;
  plat::Element* teamBScoreTxt = nullptr;
  plat::Element* teamAPointTxt = nullptr;
  plat::Element* teamBPointTxt = nullptr;
  plat::Element* teamATick = nullptr;
  plat::Element* teamBTick = nullptr;
  // The seat boxes and totals of a solo game, seats A..D.
  std::array<plat::Element*, 4> playerContainer{};
  std::array<plat::Element*, 4> playerTxt{};
  // The four buttons at the top of the table and the four seat elements.
  plat::Element* playButton = nullptr;
  plat::Element* statsButton = nullptr;
  plat::Element* settingsButton = nullptr;
  plat::Element* goalsButton = nullptr;
  std::array<plat::Element*, 4> playerSeat{};

  // Shows the layout of the game mode with the current totals and "0" tricks.
  void NewGameScoreboard();
  // Sets and shows the team bid of a seat's team after the seat has declared (team games only).
  void ImplementBidding(int chosenPlayer);
  // Counts a won trick for the winner's team and shows tricks against the bid, the tick and the
  // preview once the bid is made.
  void IncreaseTeamScore(int chosenPlayer);
  // Updates the winner's preview in a solo game once it has made its bid.
  void IncreaseSoloScore(int chosenPlayer);
  // Shows a team's total less the nil points of a nil that has just failed.
  void TeamScoreForNil(const std::string& chosenTeam, int chosenScore);
  // Shows the real totals of the game mode's boxes: the round end calls it as it adds the
  // round's scores, so that the scoreboard and the end-of-round popup agree.
  void ShowTotals();
  // Rescales the top buttons and seat elements for screens narrower than usual.
  void ScaleItemToScreen();

 private:
  void ShowTeamPoints(plat::Element* text, int tricks, int bid);
  static void ShowScore(plat::Element* text, int value);
  plat::Task TeamBoxAnim();
  plat::Task SeatBoxAnim();
  void PulseTotal(plat::Element* text);
  bool TallScreen() const;
};

}  // namespace scoring
