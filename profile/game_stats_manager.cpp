/*
 * Counts the player's results and shows them in the statistics popup. The counters sit in one
 * engine-wide struct reached through Stats; Awake fills it from the settings store, and each event
 * method changes a field and writes it back in the same call. Opening the popup starts several
 * coroutines side by side: one resets and then fills the figures, one pops the icon, and further
 * ones count the rates up and reveal the last matches.
 */
#include "profile/game_stats_manager.h"

#include "model/player_prefs.h"
#include "presentation/popup_motion.h"
#include "profile/level_manager.h"
#include "profile/level_rules.h"
#include "profile/stats_rules.h"

namespace profile {

using plat::Wait;

void GameStatsManager::Awake() {
  SetAllStats();
}

void GameStatsManager::WinCalculation() {
  // This is a reference to the shared struct, so assigning to its fields changes what every other
  // user of Stats sees.
  auto& s = Stats(GetEngine());
  PlayerPrefs prefs(GetEngine().Store());
  s.winGeneral = CountAfter(s.winGeneral, 1);
  prefs.SetWinCount(s.winGeneral);
  s.dailyWin = CountAfter(s.dailyWin, 1);
  prefs.SetDailyWin(s.dailyWin);
}

void GameStatsManager::WinStreakCalculation() {
  auto& s = Stats(GetEngine());
  s.winStreak = CountAfter(s.winStreak, 1);
  PlayerPrefs(GetEngine().Store()).SetWinStreakCount(s.winStreak);
}

void GameStatsManager::WinStreakCheck() {
  PlayerPrefs prefs(GetEngine().Store());
  // The old marker has to be judged before it is overwritten below; after that the previous game's
  // state is gone.
  if (GameWasAbandoned(prefs.GetLastGame())) {
    EndWinStreak();
    AddLastMatch("L");
  }
  prefs.SetLastGame("started");
}

void GameStatsManager::EndWinStreak() {
  Stats(GetEngine()).winStreak = 0;
  PlayerPrefs(GetEngine().Store()).SetWinStreakCount(0);
}

void GameStatsManager::WinRoundCalculation() {
  auto& s = Stats(GetEngine());
  s.winRound = CountAfter(s.winRound, 1);
  PlayerPrefs(GetEngine().Store()).SetWinRoundCount(s.winRound);
}

// The whole round's tricks arrive in one call: a count of 4 is passed on as a step of 4 to both
// the daily and the lifetime counter.
void GameStatsManager::DailyBidWinCalculation(int count) {
  auto& s = Stats(GetEngine());
  PlayerPrefs prefs(GetEngine().Store());
  s.dailyBidWin = CountAfter(s.dailyBidWin, count);
  prefs.SetDailyBidWin(s.dailyBidWin);
  s.bidWinCount = CountAfter(s.bidWinCount, count);
  prefs.SetBidWinCount(s.bidWinCount);
}

void GameStatsManager::NilCalculation() {
  auto& s = Stats(GetEngine());
  PlayerPrefs prefs(GetEngine().Store());
  s.nilCount = CountAfter(s.nilCount, 1);
  prefs.SetNilCount(s.nilCount);
  s.dailyNil = CountAfter(s.dailyNil, 1);
  prefs.SetDailyNil(s.dailyNil);
}

void GameStatsManager::TotalScoreCalculation(int score) {
  if (score <= 0) return;
  auto& s = Stats(GetEngine());
  s.totalScore = TotalScoreAfter(s.totalScore, score);
  PlayerPrefs(GetEngine().Store()).SetScore(s.totalScore);
}

void GameStatsManager::BidCountCalculation() {
  auto& s = Stats(GetEngine());
  s.bidCount = CountAfter(s.bidCount, 1);
  PlayerPrefs(GetEngine().Store()).SetBidCount(s.bidCount);
}

void GameStatsManager::GoalCalculation() {
  auto& s = Stats(GetEngine());
  s.goalCount = CountAfter(s.goalCount, 1);
  PlayerPrefs(GetEngine().Store()).SetGoalCount(s.goalCount);
}

void GameStatsManager::StarCalculation() {
  auto& s = Stats(GetEngine());
  s.starCount = CountAfter(s.starCount, 1);
  PlayerPrefs(GetEngine().Store()).SetStarCount(s.starCount);
}

void GameStatsManager::DailyCompleteCalculation() {
  auto& s = Stats(GetEngine());
  s.dailyComplete = CountAfter(s.dailyComplete, 1);
  PlayerPrefs(GetEngine().Store()).SetDailyComplete(s.dailyComplete);
}

void GameStatsManager::GameCountCalculation() {
  auto& s = Stats(GetEngine());
  s.gameCount = CountAfter(s.gameCount, 1);
  PlayerPrefs(GetEngine().Store()).SetGameCount(s.gameCount);
}

void GameStatsManager::AddLastMatch(const std::string& chosenState) {
  // The qualifier picks the free function that edits the list; a plain AddLastMatch would find
  // this method instead.
  profile::AddLastMatch(lastMatches, chosenState);
  PlayerPrefs(GetEngine().Store()).SetLastMatches(JoinLastMatches(lastMatches));
}

// The fields are overwritten, not added to, so running this again for another scene does no harm
// to the totals.
void GameStatsManager::SetAllStats() {
  SetLastMatchesStart();
  PlayerPrefs prefs(GetEngine().Store());
  auto& s = Stats(GetEngine());
  s.gameCount = prefs.GetGameCount();
  s.winGeneral = prefs.GetWinCount();
  s.winStreak = prefs.GetWinStreakCount();
  s.winRound = prefs.GetWinRoundCount();
  s.bidCount = prefs.GetBidCount();
  s.bidWinCount = prefs.GetBidWinCount();
  s.nilCount = prefs.GetNilCount();
  s.totalScore = prefs.GetScore();
  s.goalCount = prefs.GetGoalCount();
  s.starCount = prefs.GetStarCount();
  s.dailyWin = prefs.GetDailyWin();
  s.dailyBidWin = prefs.GetDailyBidWin();
  s.dailyNil = prefs.GetDailyNil();
  s.dailyComplete = prefs.GetDailyComplete();
  s.previousLevel = prefs.GetPreviousLevel();
}

void GameStatsManager::SetLastMatchesStart() {
  // The record is read afresh, so a scene loaded a second time does not append it twice.
  lastMatches = profile::SetLastMatchesStart(PlayerPrefs(GetEngine().Store()).GetLastMatches());
}

void GameStatsManager::StatisticToggle() {
  StartSequence(StatisticPopupToggle());
}

plat::Task GameStatsManager::StatisticPopupToggle() {
  if (!statsPopup) co_return;
  // The popup's own visibility decides the direction, so the same call serves the opening and the
  // closing button.
  if (presentation::Showing(statsPopup)) {
    co_await presentation::PopupShrink(statsPopup, statsBlack);
    co_return;
  }
  auto& engine = GetEngine();
  presentation::SetShown(statsBlack, true);
  statsPopup->SetActive(true);
  if (midContent) {
    // The content waits below the popup and slides up into place while the popup bounces open.
    midContent->SetLocalPosition({0, -1000});
    engine.Tweens().MoveLocal(midContent, {0, 0}, 0.5f)->SetEase(plat::Ease::OutCubic);
  }
  // The scale is zeroed in the same step that activates the popup, so the bounce starts from
  // nothing.
  statsPopup->SetLocalScale(0);
  StartSequence(PopupContent());
  StartSequence(PopupIconAnim());
  presentation::PopupBounce(engine, statsPopup, statsBlack, {1.7f, 1.4f, 1.5f});
}

plat::Task GameStatsManager::PopupContent() {
  // Bars and rate texts go back to zero on each opening, so the counting starts afresh and does
  // not show the previous figures.
  for (auto* bar : {bidRate, winRate, levelBar})
    if (bar) bar->SetFill(0);
  for (auto* text : {winRateTxt, bidRateTxt})
    if (text) text->SetText(RateText(0));
  // The reset values get a frame of their own before the fills and counts start.
  co_await plat::NextFrame{};

  auto& s = Stats(GetEngine());
  if (playerAvatar)
    playerAvatar->SetSprite("Images/Avatars/" +
                            ShownAvatar(PlayerPrefs(GetEngine().Store()).GetPlayerAvatar()));
  RateCalculator(winRateTxt, winRate, WinRate(s.winGeneral, s.gameCount));
  RateCalculator(bidRateTxt, bidRate, BidRate(s.winRound, s.bidCount));
  // This comes before the texts below because it may raise previousLevel; s is a reference, so the
  // level texts then show the raised level.
  LevelCalculation();
  auto put = [](plat::Element* e, int v) {
    if (e) e->SetText(std::to_string(v));
  };
  put(scoreResult, s.totalScore);
  put(gamePlayed, s.gameCount);
  put(bidGiven, s.bidCount);
  // The level kept in previousLevel is the current one; with 4 stored, the texts read 4 and the
  // step after it.
  put(nextLevelTxt, CountAfter(s.previousLevel, 1));
  put(currentLevelTxt, s.previousLevel);
  put(nilCountTxt, s.nilCount);
  StartSequence(CalculateLastMatches());
}

plat::Task GameStatsManager::PopupIconAnim() {
  if (!popupIcon) co_return;
  popupIcon->SetLocalScale(0);
  // The icon waits while the popup opens, then takes three steps of 0.2 s, settling about 1 s
  // after the start.
  co_await Wait{0.4};
  presentation::ScaleSteps(GetEngine(), popupIcon, {{1.2f, 0.2f}, {0.9f, 0.2f}, {1.0f, 0.2f}});
}

// Text and bar are independent: either may be missing, and the bar always takes 1 s, whatever the
// rate.
void GameStatsManager::RateCalculator(plat::Element* text, plat::Element* image, int chosenRate) {
  if (text) StartSequence(RateCountAnim(text, chosenRate));
  if (image) GetEngine().Tweens().Fill(image, RateFill(chosenRate), 1.0f);
}

plat::Task GameStatsManager::RateCountAnim(plat::Element* text, int rate) {
  double delay = RateCountDelay(rate);
  // The counter rises before it is shown, so a rate of 3 shows 1, 2 and 3. A rate of 0 skips the
  // loop and leaves the text PopupContent has set.
  for (int counter = 0; counter < rate;) {
    ++counter;
    text->SetText(RateText(counter));
    co_await Wait{delay};
  }
}

void GameStatsManager::LevelCalculation() {
  auto& engine = GetEngine();
  auto& s = Stats(engine);
  StatsLevel shown = profile::LevelCalculation(s.previousLevel, s.totalScore);
  // The rule function only reports how many levels were gained; each is applied here one by one,
  // so a total that passes two levels raises and stores the level twice. Both branches end in
  // RaiseLevel.
  for (int i = 0; i < shown.levelsGained; ++i) {
    if (level)
      level->IncreaseTheLevel();
    else
      RaiseLevel(engine);
  }
  if (currentResult) currentResult->SetText(ProgressText(shown.shown));
  if (levelBar) engine.Tweens().Fill(levelBar, shown.barFill, 1.0f);
}

plat::Task GameStatsManager::CalculateLastMatches() {
  // The slots shrink to nothing first, so their pictures are changed while they can't be seen.
  for (auto* slot : lastMatchesArray)
    if (slot) slot->SetLocalScale(0);
  co_await Wait{0.25};
  // The loop stops at the shorter list: three results and five slots set the first three pictures.
  // The other slots keep the picture they have and still grow back below.
  for (std::size_t k = 0; k < lastMatches.size() && k < lastMatchesArray.size(); ++k) {
    // A result without a picture of its own leaves its slot's sprite unchanged.
    std::string_view image = MatchImage(lastMatches[k]);
    if (lastMatchesArray[k] && !image.empty()) lastMatchesArray[k]->SetSprite(std::string(image));
  }
  for (auto* slot : lastMatchesArray)
    if (slot) GetEngine().Tweens().Scale(slot, 1.0f, 0.35f)->SetEase(plat::Ease::OutBounce);
}

}  // namespace profile
