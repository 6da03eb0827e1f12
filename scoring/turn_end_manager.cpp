/*
 * Closes a round: scores it, adds it to the game totals, decides whether the game is over, records
 * statistics and shows the outcome on a popup. DeckEndPopup opens the popup and calls
 * DeckEndPopupContent, which works in a fixed order: layout and totals, game decision and level
 * check, then header and report. The steps hand data on through shared state, with totals in
 * ScoreManager's fields, the outcome in the game progress, and roundScores_ and report_ here, so a
 * step moved forward would read old values. The final button closes the popup through DeckEndPopup
 * again.
 */
#include "scoring/turn_end_manager.h"

#include "model/game_settings.h"
#include "model/player_prefs.h"
#include "presentation/general_game_settings.h"
#include "presentation/in_game_player_info.h"
#include "presentation/new_game_popup.h"
#include "presentation/popup_motion.h"
#include "presentation/result_sounds.h"
#include "profile/game_stats_manager.h"
#include "profile/level_manager.h"
#include "profile/level_rules.h"
#include "profile/stats_rules.h"
#include "progress/goals_manager.h"
#include "scoring/end_game_manager.h"
#include "scoring/score_manager.h"
#include "scoring/scoreboard_manager.h"
#include "scoring/scoring_rules.h"
#include "services/ads_manager.h"
#include "services/review_controller.h"

namespace scoring {

using plat::Wait;

namespace {

// The seats of the team layout in its order: team A's side (A, C), then team B's (B, D).
constexpr std::array<int, 4> kTeamSideSeats{0, 2, 1, 3};

void SetScoreText(plat::Element* text, const std::string& value, ScoreTone tone) {
  if (!text) return;
  text->SetText(value);
  text->SetTextColor(ToneColor(tone));
}

void ShowRoundScore(plat::Element* text, int roundScore) {
  SetScoreText(text, RoundScoreText(roundScore), RoundScoreTone(roundScore));
}

void ShowTotal(plat::Element* text, int total) {
  // The popup writes its totals in white; only the scoreboard colours a negative total.
  SetScoreText(text, std::to_string(total), ScoreTone::White);
}

}  // namespace

// Works as a toggle: a popup on screen is shrunk and nothing else happens, while a hidden one is
// opened and the round is scored. Opening adds the round to the totals, so it must happen once per
// round.
plat::Task TurnEndManager::DeckEndPopup() {
  if (!endTurnPopup) co_return;
  if (presentation::Showing(endTurnPopup)) {
    co_await presentation::PopupShrink(endTurnPopup, endTurnBlack);
    co_return;
  }
  co_await Wait{0.4};
  auto& engine = GetEngine();
  // Raised before the content is filled, because the report and the header both read it; a count
  // of 3 gives "3. Round End".
  model::Progress(engine).endRoundCount += 1;
  // FinalButtonAction sets this at the first press and ignores presses while it is set, so each
  // opening has to clear it.
  finalPressed_ = false;
  presentation::SetShown(endTurnBlack, true);
  endTurnPopup->SetActive(true);
  for (auto* icon : {topTitleIcon, downTitleIcon})
    presentation::SetShown(icon, false);
  // At zero scale the popup is active but not visible while its content is filled; the scale steps
  // at the end make it grow.
  endTurnPopup->SetLocalScale(0);
  engine.PreparePicturesOf(*endTurnPopup);
  // This is the same test as in ShowAds, so an advert is prepared for the rounds whose button will
  // ask for one.
  if (ads && AdDueAtRoundEnd(PlayerPrefs(engine.Store()).GetGameCount())) ads->PrepareAd();
  // Has to run before the content is filled: ShowNilMarks leaves the fail mark untouched for a
  // seat that did not bid nil, so one from the round before would stay on screen.
  KillAlNilStates();
  DeckEndPopupContent();
  presentation::ScaleSteps(engine, endTurnPopup, {{1.7f, 0.2f}, {1.3f, 0.2f}, {1.4f, 0.2f}});
}

// Clears the marks of the current mode's layout only; DeckEndPopupContent hides the other layout's
// container.
void TurnEndManager::KillAlNilStates() {
  bool solo = model::Settings(GetEngine()).gameMode == model::GameMode::Solo;
  if (solo) {
    for (int seat = 0; seat < 4; ++seat) {
      presentation::SetShown(soloNil[seat], false);
      presentation::SetShown(soloNilFail[seat], false);
    }
    return;
  }
  for (int seat : kTeamSideSeats) {
    presentation::SetShown(teamNil[seat], false);
    presentation::SetShown(teamNilFail[seat], false);
  }
}

void TurnEndManager::DeckEndPopupContent() {
  auto& engine = GetEngine();
  // What was earned after midnight counts for the new day.
  if (goals) goals->CheckNewGoals();
  // The statistics of the round's end, and of the game's when it ends here, are one event: they
  // reach the store together when this step ends, or not at all.
  plat::StoreTransaction event(engine.Store());
  auto* stats = this->stats;
  // A copy taken before the layouts add the round. It serves for bids and tricks, which they leave
  // alone; its totals are out of date further down.
  ScoreState s = ScoreManager::Fields(engine);
  // A nil bid that took a trick is a failed bid, not a made one.
  if (stats && profile::RoundMade(s.playerBid[0], s.playerPoint[0])) stats->WinRoundCalculation();
  if (stats) stats->DailyBidWinCalculation(s.playerPoint[0]);
  if (finalButton) finalButton->SetInteractable(true);

  // Emptied first because bids and tricks are appended below and would otherwise pile up behind
  // those of earlier rounds.
  report_ = {};
  report_.gameMode = model::TextOf(model::Settings(engine).gameMode);
  report_.round = model::Progress(engine).endRoundCount;
  for (int seat = 0; seat < 4; ++seat) {
    report_.bids.push_back(s.playerBid[seat]);
    report_.tricks.push_back(s.playerPoint[seat]);
  }
  if (model::Settings(engine).gameMode == model::GameMode::Solo) {
    presentation::SetShown(teamContainer, false);
    presentation::SetShown(soloContainer, true);
    FillSoloLayout();
  } else {
    presentation::SetShown(soloContainer, false);
    presentation::SetShown(teamContainer, true);
    FillTeamLayout();
  }

  // Must follow the layouts, since it judges the totals they stored and passes on the roundScores_
  // they set. It also stores the outcome read just below.
  CalculateGameState();

  const model::GameEnd gameEnd = model::Progress(engine).gameEnd;
  SetHeaderText();
  if (gameEnd == model::GameEnd::Win) {
    presentation::SetShown(materialsWon, true);
    if (auto* effects = this->effects) {
      effects->BurstAnim();
      effects->StartSequence(effects->FireWorksAnim());
      effects->StartSequence(effects->WinTitleAnim());
    }
  } else {
    // Hidden explicitly, since a win in an earlier game leaves them shown.
    presentation::SetShown(materialsWon, false);
  }

  report_.gameEnd = model::TextOf(gameEnd);
  // Comes last, when scores, totals and outcome are all filled in, so the listener gets a complete
  // report.
  if (auto& onRound = Results(engine).onRound) onRound(report_);
}

// A failed nil shows both marks, one that holds shows the nil mark alone. This is not purely
// display: a nil held by seat 0 is also passed to the statistics, so it should run once per seat
// and round.
void TurnEndManager::ShowNilMarks(int seat, plat::Element* nil, plat::Element* nilFail) {
  ScoreState s = ScoreManager::Fields(GetEngine());
  if (s.playerBid[seat] != 0) {
    presentation::SetShown(nil, false);
    return;
  }
  presentation::SetShown(nil, true);
  bool failed = s.playerPoint[seat] > 0;
  presentation::SetShown(nilFail, failed);
  if (seat == 0 && !failed)
    if (auto* stats = this->stats) stats->NilCalculation();
}

void TurnEndManager::ShowAvatar(int seat, plat::Element* avatar) {
  // Each seat's picture of the game under way: the player's stored one, the bots' drawn ones.
  if (!avatar) return;
  std::string number = presentation::InGamePlayerInfo::SeatAvatar(GetEngine(), seat);
  // With no number the avatar keeps the picture it has.
  if (!number.empty()) avatar->SetSprite("Images/Avatars/" + number);
}

// Besides filling the popup, this is the step that adds the round to the team totals. With totals
// of 120 and 90 and round scores of 52 and -40, it stores and shows 172 and 50, writes +52 in
// green and -40 in light red, and gives team A the trophy.
void TurnEndManager::FillTeamLayout() {
  auto& engine = GetEngine();
  int length = model::Settings(engine).chosenScore;
  for (int seat : kTeamSideSeats)
    ShowAvatar(seat, teamAvatar[seat]);
  for (int seat : kTeamSideSeats)
    ShowNilMarks(seat, teamNil[seat], teamNilFail[seat]);

  ScoreState s = ScoreManager::Fields(engine);
  int rA = CalculateTeamScore(s, "A", length);
  int rB = CalculateTeamScore(s, "B", length);
  s.teamScore[0] += rA;
  s.teamScore[1] += rB;
  // Written back before the scoreboard is called, because ShowTotals takes no values and shows the
  // stored totals.
  ScoreManager::Fields(engine) = s;
  if (auto* board = scoreboard) board->ShowTotals();
  // Slot 0 is what RecordResult later receives, here the whole team's score. The last two slots
  // are zeroed so that no solo score lingers.
  roundScores_ = {rA, rB, 0, 0};
  ShowTotal(teamATotalScore, s.teamScore[0]);
  ShowTotal(teamBTotalScore, s.teamScore[1]);
  ShowRoundScore(teamATurnScore, rA);
  ShowRoundScore(teamBTurnScore, rB);
  // On level totals TeamTrophy names neither team, so both trophies are hidden.
  std::string_view leader = TeamTrophy(s.teamScore[0], s.teamScore[1]);
  presentation::SetShown(trophyA, leader == "A");
  presentation::SetShown(trophyB, leader == "B");
  report_.roundScores = {rA, rB};
  report_.totals = {s.teamScore[0], s.teamScore[1]};
}

// The solo counterpart of FillTeamLayout, and likewise the step that adds the round. A seat's
// score depends on its own bid and tricks, not on totals, so raising one total inside the loop
// cannot change the next seat's score.
void TurnEndManager::FillSoloLayout() {
  auto& engine = GetEngine();
  int length = model::Settings(engine).chosenScore;
  for (int seat = 0; seat < 4; ++seat) {
    ShowAvatar(seat, soloAvatar[seat]);
    ShowNilMarks(seat, soloNil[seat], soloNilFail[seat]);
  }
  ScoreState s = ScoreManager::Fields(engine);
  std::array<int, 4> totals{};
  report_.roundScores.clear();
  report_.totals.clear();
  for (int seat = 0; seat < 4; ++seat) {
    int r = CalculateSoloScore(s, seat, length);
    roundScores_[seat] = r;
    s.playerScore[seat] += r;
    totals[seat] = s.playerScore[seat];
    ShowTotal(soloTotalScore[seat], totals[seat]);
    ShowRoundScore(soloTurnScore[seat], r);
    report_.roundScores.push_back(r);
    report_.totals.push_back(totals[seat]);
  }
  ScoreManager::Fields(engine) = s;
  if (auto* board = scoreboard) board->ShowTotals();
  std::optional<int> leader = SoloTrophy(totals);
  // The loop hides as well as shows: when the lead is shared no seat matches, and a trophy left
  // from the previous round goes away.
  for (int seat = 0; seat < 4; ++seat)
    presentation::SetShown(soloTrophy[seat], leader && *leader == seat);
}

bool TurnEndManager::CheckMercyRuleTeam() const {
  ScoreState s = ScoreManager::Fields(GetEngine());
  // The scoring:: prefix is needed, because inside the class the plain name finds this member,
  // which takes no arguments.
  return scoring::CheckMercyRuleTeam(s.teamScore[0], s.teamScore[1],
                                     PlayerPrefs(GetEngine().Store()).GetMercyRule());
}

void TurnEndManager::CalculateGameState() {
  if (model::Settings(GetEngine()).gameMode == model::GameMode::Solo)
    CalculateGameStateSolo();
  else
    CalculateGameStateTeam();
  // Runs after RecordResult has passed the round score to the statistics, since the level check
  // works from the total score held there.
  EndGameLevelCheck();
}

void TurnEndManager::RecordResult(model::GameEnd gameEnd, int localRoundScore) {
  auto& engine = GetEngine();
  // Stored before anything else because the review prompt, the header, the win effects and the
  // final button all read the outcome from the progress.
  model::Progress(engine).gameEnd = gameEnd;
  auto* stats = this->stats;
  PlayerPrefs prefs(engine.Store());
  if (gameEnd == model::GameEnd::Win) {
    if (stats) {
      stats->WinCalculation();
      stats->WinStreakCalculation();
      stats->TotalScoreCalculation(localRoundScore);
      stats->AddLastMatch("W");
    }
    // Neither this mark nor the sound depends on the statistics manager, so a finished game is
    // marked even when none is set.
    prefs.SetLastGame("finished");
    if (stats) stats->DailyCompleteCalculation();
    presentation::PlayResultSound(engine, presentation::ResultSound::WinGame);
  } else if (gameEnd == model::GameEnd::Lose) {
    if (stats) {
      stats->EndWinStreak();
      stats->TotalScoreCalculation(localRoundScore);
      stats->AddLastMatch("L");
    }
    prefs.SetLastGame("finished");
    if (stats) stats->DailyCompleteCalculation();
    presentation::PlayResultSound(engine, presentation::ResultSound::YouLose);
  } else if (stats) {
    // While the game goes on the round counts towards the total score only; the last-game mark,
    // the streak and the match list are left alone.
    stats->TotalScoreCalculation(localRoundScore);
  }
}

void TurnEndManager::CalculateGameStateTeam() {
  auto& engine = GetEngine();
  ScoreState s = ScoreManager::Fields(engine);
  GameDecision d = scoring::CalculateGameStateTeam(s.teamScore[0], s.teamScore[1],
                                                   model::Settings(engine).chosenScore,
                                                   PlayerPrefs(engine.Store()).GetMercyRule());
  // A team game has no single winning seat, so an index left by a solo game is cleared.
  soloWinner = -1;
  RecordResult(d.gameEnd, roundScores_[0]);
  if (d.gameEnd == model::GameEnd::None) RoundTitleAnim();
}

void TurnEndManager::CalculateGameStateSolo() {
  auto& engine = GetEngine();
  ScoreState s = ScoreManager::Fields(engine);
  GameDecision d =
      scoring::CalculateGameStateSolo(s.playerScore, model::Settings(engine).chosenScore);
  if (d.soloWinner >= 0) soloWinner = d.soloWinner;
  RecordResult(d.gameEnd, roundScores_[0]);
}

void TurnEndManager::RoundTitleAnim() {
  auto& engine = GetEngine();
  ScoreState s = ScoreManager::Fields(engine);
  // Reads the round's bid and tricks, so they must not be cleared before the popup is filled. The
  // game end is the one RecordResult has just stored.
  if (ReviewPromptDue(s.teamBid[0], s.teamPoint[0], NilCheckTeam(s, "A"),
                      model::Progress(engine).gameEnd)) {
    if (auto& onReview = Results(engine).onReviewPrompt) onReview();
    // The prompt decides by itself whether the store's review is asked for.
    if (review) review->StartReviewInAppPopup();
  }
}

void TurnEndManager::SetHeaderText() {
  auto& progress = model::Progress(GetEngine());
  HeaderText h = scoring::SetHeaderText(progress.gameEnd, progress.endRoundCount);
  if (endTurnBg) endTurnBg->SetSprite(h.background);
  if (headerTxt) headerTxt->SetText(h.header);
  if (finalButtonTxt) finalButtonTxt->SetText(h.button);
}

// Shows progress towards the next level, one bar fill per pass. When a pass reports a level up,
// its completion raises the level and runs the check again, so two level-ups in a row take three
// passes, the last one reporting none. Without a bar the passes run nested, straight away.
void TurnEndManager::EndGameLevelCheck() {
  auto& engine = GetEngine();
  auto& stats = profile::Stats(engine);
  if (finalButton) finalButton->SetInteractable(false);
  profile::LevelCheckStep step =
      profile::CheckLevelInclusive(stats.previousLevel, stats.totalScore);
  if (currentResult) currentResult->SetText(profile::ProgressText(step.progress));
  if (nextLevel) nextLevel->SetText(std::to_string(step.nextLevel));

  // The two values are copied because step no longer exists when the fill completes. The manager
  // itself is captured by pointer, so it must still exist then.
  auto done = [this, levelUp = step.levelUp, next = step.nextLevel] {
    auto& engine = GetEngine();
    if (levelUp) {
      if (auto* level = this->level) {
        level->StartSequence(level->LevelUpToggle(next));
        level->IncreaseTheLevel();
      } else {
        // The level has to be raised even without a level manager, since the repeated check would
        // otherwise start from the same previous level and total score.
        profile::RaiseLevel(engine);
      }
      EndGameLevelCheck();
    }
    if (finalButton) finalButton->SetInteractable(true);
  };
  if (levelBar) {
    // A fill still running on this bar is ended first, so that two tweens do not drive it at once.
    engine.Tweens().Kill(levelBar);
    engine.Tweens().Fill(levelBar, step.barFill, 1.0f)->OnComplete(done);
  } else {
    // Without a bar there is nothing to wait for.
    done();
  }
}

void TurnEndManager::ShowAds() {
  auto& engine = GetEngine();
  if (!AdDueAtRoundEnd(PlayerPrefs(engine.Store()).GetGameCount())) return;
  // The listener hears of the request even when no ads manager is set.
  if (auto& onAd = Results(engine).onAdRequest) onAd();
  if (ads) ads->ShowAd();
}

void TurnEndManager::FinalButtonAction() {
  auto& engine = GetEngine();
  // The level bar may free the button again while the popup closes; the press counts once.
  if (finalPressed_) return;
  finalPressed_ = true;
  if (finalButton) finalButton->SetInteractable(false);
  ShowAds();
  // The popup is still showing here, so this call takes the shrinking branch and scores nothing.
  // The code below goes on without waiting for it to close.
  StartSequence(DeckEndPopup());
  // After a round the next deal is the table's: the scene builder wires the button to it.
  if (model::Progress(engine).gameEnd == model::GameEnd::None) return;
  // Reached only after a win or a loss, when the new game popup follows instead of another deal.
  if (auto* general = this->general) {
    general->StartSequence(general->NewGamePopupToggleIE(1));
  }
}

}  // namespace scoring
