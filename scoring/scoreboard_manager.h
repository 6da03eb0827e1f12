#pragma once

#include <string>

#include "platform/engine.h"

namespace scoring {

// The always-visible score display of the table. For now it keeps the team bids and team tricks
// that the bidding and the tricks feed it and shows them in the team texts when the scene has
// them; the previews, ticks, seat boxes and their animations come with the full scoreboard.
class ScoreboardManager : public plat::Behaviour {
 public:
  explicit ScoreboardManager(plat::Scene& scene);
  ~ScoreboardManager() override;
  void Awake() override;

  // Scene elements; any of them may be absent.
  plat::Element* scoreboardContainer = nullptr;
  plat::Element* teamAScoreTxt = nullptr;
  plat::Element* teamBScoreTxt = nullptr;
  plat::Element* teamAPointTxt = nullptr;
  plat::Element* teamBPointTxt = nullptr;

  // Shows the layout of the game mode with the current totals and "0" tricks.
  void NewGameScoreboard();
  // Sets and shows the team bid of a seat's team after the seat has declared (team games only).
  void ImplementBidding(int chosenPlayer);
  // Counts a won trick for the winner's team and shows tricks against the bid.
  void IncreaseTeamScore(int chosenPlayer);
  // Updates the winner's preview in a solo game.
  void IncreaseSoloScore(int chosenPlayer);
  // Shows a team's total less the nil points of a nil that has just failed.
  void TeamScoreForNil(const std::string& chosenTeam, int chosenScore);
  // Rescales the top buttons and seat elements for screens narrower than usual.
  void ScaleItemToScreen();

 private:
  void ShowTeamPoints(plat::Element* text, int tricks, int bid);
  static void ShowScore(plat::Element* text, int value);
};

}  // namespace scoring
