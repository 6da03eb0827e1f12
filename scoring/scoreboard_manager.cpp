/*
 * Shows bids, tricks and totals on the scoreboard, as two team boxes or four seat boxes depending
 * on the game mode. ImplementBidding stores a team's bid and IncreaseTeamScore counts its tricks
 * against it, so the bids must come first. Those two write to the shared ScoreManager fields; the
 * other methods only read them and change what is shown. Totals shown during a round are previews,
 * and ShowTotals replaces them with the stored values.
 */
#include "scoring/scoreboard_manager.h"

#include "model/game_settings.h"
#include "presentation/popup_motion.h"
#include "presentation/smile_manager.h"
#include "presentation/sound_manager.h"
#include "scoring/score_manager.h"
#include "scoring/scoring_rules.h"

namespace scoring {

using plat::Wait;

namespace {
bool SoloGame(plat::Engine& engine) {
  return model::Settings(engine).gameMode == model::GameMode::Solo;
}
}  // namespace

ScoreboardManager::ScoreboardManager(plat::Scene& scene) : plat::Behaviour(scene) {}

bool ScoreboardManager::TallScreen() const {
  return GetEngine().ScreenTallerThan(7, 10);
}

void ScoreboardManager::ShowScore(plat::Element* text, int value) {
  if (!text) return;
  text->SetText(std::to_string(value));
  text->SetTextColor(ToneColor(TotalTone(value)));
}

void ScoreboardManager::ShowTeamPoints(plat::Element* text, int tricks, int bid) {
  if (!text) return;
  text->SetText(PointText(tricks, bid));
  presentation::ScaleSteps(GetEngine(), text, {{1.4f, 0.2f}, {1.0f, 0.35f}}, plat::Ease::OutBounce);
}

void ScoreboardManager::PulseTotal(plat::Element* text) {
  if (!text) return;
  presentation::ScaleSteps(GetEngine(), text, {{1.2f, 0.15f}, {1.0f, 0.1f}});
}

void ScoreboardManager::NewGameScoreboard() {
  auto& engine = GetEngine();
  ScoreState s = ScoreManager::Fields(engine);
  if (!SoloGame(engine)) {
    presentation::SetShown(scoreboardContainer, true);
    for (auto* box : playerContainer)
      presentation::SetShown(box, false);
    StartSequence(TeamBoxAnim());
    presentation::SetShown(teamATick, false);
    presentation::SetShown(teamBTick, false);
    ShowScore(teamAScoreTxt, s.teamScore[0]);
    ShowScore(teamBScoreTxt, s.teamScore[1]);
    // The points stand as a plain white 0 until ImplementBidding adds the bid; setting white also
    // removes the green of a bid made earlier.
    for (plat::Element* text : {teamAPointTxt, teamBPointTxt}) {
      if (!text) continue;
      text->SetText("0");
      text->SetTextColor(plat::kWhite);
    }
    return;
  }
  presentation::SetShown(scoreboardContainer, false);
  for (auto* box : playerContainer)
    presentation::SetShown(box, true);
  StartSequence(SeatBoxAnim());
  for (int seat = 0; seat < 4; ++seat)
    ShowScore(playerTxt[seat], s.playerScore[seat]);
}

plat::Task ScoreboardManager::TeamBoxAnim() {
  // The boxes vanish before the wait, so they do not show at full size ahead of their pop.
  for (auto* box : {teamAContaiter, teamBContaiter})
    if (box) box->SetLocalScale(0);
  // The smaller size goes on the container because the pop below ends each box at 1.0 and would
  // undo a scale set there.
  if (TallScreen() && scoreboardContainer) scoreboardContainer->SetLocalScale(0.8f);
  co_await Wait{0.2};
  for (auto* box : {teamAContaiter, teamBContaiter})
    if (box)
      presentation::ScaleSteps(GetEngine(), box, {{1.2f, 0.2f}, {1.0f, 0.25f}},
                               plat::Ease::OutBounce);
  if (sound) sound->PopSound();
}

plat::Task ScoreboardManager::SeatBoxAnim() {
  for (auto* box : playerContainer)
    if (box) box->SetLocalScale(0);
  co_await Wait{0.2};
  for (auto* box : playerContainer)
    if (box)
      presentation::ScaleSteps(GetEngine(), box, {{1.2f, 0.2f}, {1.0f, 0.25f}},
                               plat::Ease::OutBounce);
}

// The team bid is worked out from the seats' bids, so the seat's own bid must be stored before
// this call. The result replaces the old team bid rather than adding to it. A solo game has no
// team bid and returns at once.
void ScoreboardManager::ImplementBidding(int chosenPlayer) {
  auto& engine = GetEngine();
  if (SoloGame(engine)) return;
  ScoreState s = ScoreManager::Fields(engine);
  std::string_view team = TeamOfSeat(chosenPlayer);
  int bid = TeamBidFromSeats(s, team);
  plat::Element* text = team == "A" ? teamAPointTxt : teamBPointTxt;
  s.teamBid[TeamIndex(team)] = bid;
  ScoreManager::Fields(engine) = s;
  if (text) text->SetTextColor(plat::kWhite);
  ShowTeamPoints(text, s.teamPoint[TeamIndex(team)], bid);
}

void ScoreboardManager::IncreaseTeamScore(int chosenPlayer) {
  auto& engine = GetEngine();
  ScoreState s = ScoreManager::Fields(engine);
  std::string_view team = TeamOfSeat(chosenPlayer);
  bool teamA = team == "A";
  // A reference into the local copy, so the increment also reaches the preview and BidJustMade
  // below, which take the whole copy.
  int& tricks = s.teamPoint[TeamIndex(team)];
  int bid = s.teamBid[TeamIndex(team)];
  tricks += 1;
  // Stored before any element is touched, so the trick counts even when the scoreboard's elements
  // are missing.
  ScoreManager::Fields(engine) = s;

  plat::Element* pointTxt = teamA ? teamAPointTxt : teamBPointTxt;
  plat::Element* tick = teamA ? teamATick : teamBTick;
  plat::Element* box = teamA ? teamAContaiter : teamBContaiter;
  plat::Element* totalTxt = teamA ? teamAScoreTxt : teamBScoreTxt;
  auto& tweens = engine.Tweens();
  plat::SequenceRef pulse;
  if (pointTxt) {
    pointTxt->SetText(PointText(tricks, bid));
    pulse = presentation::ScaleSteps(engine, pointTxt, {{1.4f, 0.2f}, {1.0f, 0.35f}},
                                     plat::Ease::OutBounce);
  }
  // With a bid of 5, the fourth trick stops here and the fifth goes on; later tricks go on too and
  // refresh the preview. With a bid of 0 the first trick already passes.
  if (tricks < bid) return;

  if (pointTxt) pointTxt->SetTextColor(ToneColor(ScoreTone::Green));
  // An active tick means the bid was already marked, so further tricks do not replay its entrance.
  // NewGameScoreboard hides it again.
  if (tick && !tick->ActiveSelf()) {
    tick->SetActive(true);
    tick->SetImageAlpha(0);
    tweens.Fade(tick, 1.0f, 0.15f);
    // The tick rests at 0.8 after settling, so it needs its full size back before each entrance.
    tick->SetLocalScale(1.0f);
    // The tick settles after the point text's pulse, in the same sequence.
    auto settle = pulse ? pulse : tweens.MakeSequence();
    settle->Append(tweens.Scale(tick, 0.7f, 0.2f));
    settle->Append(tweens.Scale(tick, 0.8f, 0.1f));
    if (box) presentation::ScaleSteps(engine, box, {{1.2f, 0.15f}, {1.0f, 0.1f}});
  }
  PulseTotal(totalTxt);
  // The preview comes from the stored totals, which stay unchanged here, so previews of successive
  // tricks do not add up.
  ShowScore(totalTxt, TeamPreview(s, team, model::Settings(engine).chosenScore));
  if (BidJustMade(s, team))
    if (auto* smile = smiles) smile->StartSequence(smile->ScoreSucceed(chosenPlayer));
}

// Unlike IncreaseTeamScore this counts nothing: the seat's trick must already be in the shared
// fields. With a bid of 3, two tricks leave the total alone and the third shows the preview.
void ScoreboardManager::IncreaseSoloScore(int chosenPlayer) {
  auto& engine = GetEngine();
  // Checked before the seat is used as an index into the four-element arrays.
  if (chosenPlayer < 0 || chosenPlayer > 3) return;
  ScoreState s = ScoreManager::Fields(engine);
  if (s.playerPoint[chosenPlayer] < s.playerBid[chosenPlayer]) return;
  PulseTotal(playerTxt[chosenPlayer]);
  ShowScore(playerTxt[chosenPlayer],
            SoloPreview(s, chosenPlayer, model::Settings(engine).chosenScore));
}

// Only the shown total drops: a stored 120 with a chosenScore of 100 reads 20, and the stored
// value stays 120. Any team text but "A" means team B.
void ScoreboardManager::TeamScoreForNil(const std::string& chosenTeam, int chosenScore) {
  ScoreState s = ScoreManager::Fields(GetEngine());
  if (chosenTeam == "A")
    ShowScore(teamAScoreTxt, s.teamScore[0] - chosenScore);
  else
    ShowScore(teamBScoreTxt, s.teamScore[1] - chosenScore);
}

// Call it after the round's scores are stored, or the old totals come back on screen.
void ScoreboardManager::ShowTotals() {
  ScoreState s = ScoreManager::Fields(GetEngine());
  if (!SoloGame(GetEngine())) {
    ShowScore(teamAScoreTxt, s.teamScore[0]);
    ShowScore(teamBScoreTxt, s.teamScore[1]);
    return;
  }
  for (int seat = 0; seat < 4; ++seat)
    ShowScore(playerTxt[seat], s.playerScore[seat]);
}

// The screen's shape is not tested here, so the caller decides when these sizes apply. Scales are
// set outright, so a second call does not shrink or grow anything further.
void ScoreboardManager::ScaleItemToScreen() {
  // The scene places the top buttons from the screen's edges, so they keep their places here;
  // fixed places would put the play button on the scoreboard of a 4:3 screen.
  for (plat::Element* button : {playButton, statsButton, settingsButton, goalsButton})
    if (button) button->SetLocalScale(0.7f);
  constexpr std::array<float, 4> kSeatScale{1.3f, 1.25f, 1.2f, 1.25f};
  for (int seat = 0; seat < 4; ++seat)
    if (playerSeat[seat]) playerSeat[seat]->SetLocalScale(kSeatScale[seat]);
}

}  // namespace scoring
