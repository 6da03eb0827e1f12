#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"

namespace profile {

class LevelManager;

// Keeps the player's lifetime and daily statistics, the record of the latest results, and the
// statistics popup that shows them. Every counter is held in a class-wide field and under its key
// in the settings store, and every change writes the new value at once.
class GameStatsManager : public plat::Behaviour {
 public:
  // The counters, kept for the program's lifetime; each always equals its stored value.
  struct Wide {
    int gameCount = 0;      // "Game Count": games started
    int winGeneral = 0;     // "Win Count": games won
    int winStreak = 0;      // "Win Streak"
    int winRound = 0;       // "Win Bid": rounds in which the player made the bid
    int bidCount = 0;       // "Bid Count": bids placed by the player
    int bidWinCount = 0;    // "Bid Win Count": tricks taken by the player, all rounds
    int nilCount = 0;       // "Nil Count": successful nil bids
    int totalScore = 0;     // "Player Score"
    int goalCount = 0;      // "Goal Count"
    int starCount = 0;      // "Star Count"
    int dailyWin = 0;       // "Daily Win"
    int dailyBidWin = 0;    // "Daily BidWin"
    int dailyNil = 0;       // "Daily Nil"
    int dailyComplete = 0;  // "Daily Complete": games finished today, won or lost
    int previousLevel = 0;  // "Previous Level": the player's level
  };

  using Behaviour::Behaviour;
  // Loads every counter and the last matches from the store.
  void Awake() override;

  // Optional peer, set by the scene builder (see platform/peer.h): the level raised by the
  // score; without it the stored level is raised silently.
  LevelManager* level = nullptr;

  // The latest results, "W" or "L", oldest first, at most five.
  std::vector<std::string> lastMatches;
  // The five result slots of the statistics popup, in display order.
  std::vector<plat::Element*> lastMatchesArray;

  // The statistics popup and its parts.
  plat::Element* statsBlack = nullptr;
  plat::Element* statsPopup = nullptr;
  plat::Element* midContent = nullptr;
  plat::Element* popupIcon = nullptr;
  plat::Element* playerAvatar = nullptr;
  plat::Element* winRate = nullptr;
  plat::Element* bidRate = nullptr;
  plat::Element* levelBar = nullptr;
  plat::Element* winRateTxt = nullptr;
  plat::Element* bidRateTxt = nullptr;
  plat::Element* scoreResult = nullptr;
  plat::Element* gamePlayed = nullptr;
  plat::Element* bidGiven = nullptr;
  plat::Element* nilCountTxt = nullptr;
  plat::Element* nextLevelTxt = nullptr;
  plat::Element* currentLevelTxt = nullptr;
  plat::Element* currentResult = nullptr;

  // Event operations: each adds to its counters and stores them at once.

  // A game won: games won and games won today.
  void WinCalculation();
  // One more game in the win streak.
  void WinStreakCalculation();
  // At the start of every new game: an unfinished previous game ends the streak and counts as a
  // loss in the last matches; then the new game is marked as started.
  void WinStreakCheck();
  // A lost or abandoned game: the win streak starts again from 0, stored at once.
  void EndWinStreak();
  // A round in which the player made the bid.
  void WinRoundCalculation();
  // The tricks the player took in a round, today's and all-time.
  void DailyBidWinCalculation(int count);
  // A successful nil of the player, all-time and today.
  void NilCalculation();
  // Adds a score to the player's total when it is above 0.
  void TotalScoreCalculation(int score);
  // One more bid confirmed by the player.
  void BidCountCalculation();
  // One more daily goal claimed.
  void GoalCalculation();
  // One more star earned.
  void StarCalculation();
  // One more game finished today, won or lost.
  void DailyCompleteCalculation();
  // One more game started.
  void GameCountCalculation();
  // Adds "W" or "L" to the last matches and stores them.
  void AddLastMatch(const std::string& chosenState);

  // Reads the last matches and every counter from the store.
  void SetAllStats();
  // Reads the stored last matches into the list.
  void SetLastMatchesStart();

  // The statistics button and the popup's close button: opens or closes the popup.
  void StatisticToggle();
  // Opens the statistics popup when hidden, closes it when shown.
  plat::Task StatisticPopupToggle();
  // Fills the popup: rates, level, texts and the last matches.
  plat::Task PopupContent();
  // The pop of the popup's title icon.
  plat::Task PopupIconAnim();
  // Counts a rate text up and fills its bar to the rate.
  void RateCalculator(plat::Element* text, plat::Element* image, int chosenRate);
  // Counts a rate text up from "%1" to the rate in about 0.9 s.
  plat::Task RateCountAnim(plat::Element* text, int rate);
  // The popup's level section; raises the level silently while the total is past the next one.
  void LevelCalculation();
  // Shows the last matches in the five result slots.
  plat::Task CalculateLastMatches();
};

// The statistics counters.
inline GameStatsManager::Wide& Stats(plat::Engine& engine) {
  return engine.Global<GameStatsManager::Wide>();
}

}  // namespace profile
