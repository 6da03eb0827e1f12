#include "scoring/scoreboard_manager.h"

#include "platform/instance.h"
#include "presentation/general_game_settings.h"
#include "scoring/score_manager.h"

namespace scoring {

namespace {
constexpr plat::Color kNegativeRed = plat::Color::Rgb255(255, 84, 91);

bool SoloGame(plat::Engine& engine) {
  return presentation::Settings(engine).gameMode == "solo";
}
}  // namespace

ScoreboardManager::ScoreboardManager(plat::Scene& scene) : plat::Behaviour(scene) {}

ScoreboardManager::~ScoreboardManager() {
  plat::ClearInstance(GetEngine(), this);
}

void ScoreboardManager::Awake() {
  plat::SetInstance(GetEngine(), this);
}

void ScoreboardManager::ShowScore(plat::Element* text, int value) {
  if (!text) return;
  text->SetText(std::to_string(value));
  text->SetTextColor(value < 0 ? kNegativeRed : plat::kWhite);
}

void ScoreboardManager::ShowTeamPoints(plat::Element* text, int tricks, int bid) {
  if (!text) return;
  text->SetText(std::to_string(tricks) + "/" + std::to_string(bid));
  auto& tweens = GetEngine().Tweens();
  auto pulse = tweens.MakeSequence();
  pulse->Append(tweens.Scale(text, 1.4f, 0.2f));
  auto settle = tweens.Scale(text, 1.0f, 0.35f);
  settle->SetEase(plat::Ease::OutBounce);
  pulse->Append(settle);
}

void ScoreboardManager::NewGameScoreboard() {
  auto& w = ScoreManager::Fields(GetEngine());
  bool solo = SoloGame(GetEngine());
  if (scoreboardContainer) scoreboardContainer->SetActive(!solo);
  if (solo) return;
  ShowScore(teamAScoreTxt, w.teamAScore);
  ShowScore(teamBScoreTxt, w.teamBScore);
  for (plat::Element* text : {teamAPointTxt, teamBPointTxt}) {
    if (!text) continue;
    text->SetText("0");
    text->SetTextColor(plat::kWhite);
  }
}

void ScoreboardManager::ImplementBidding(int chosenPlayer) {
  if (SoloGame(GetEngine())) return;
  auto& w = ScoreManager::Fields(GetEngine());
  if (chosenPlayer == 0 || chosenPlayer == 2) {
    w.teamABid = w.playerABid + w.playerCBid;
    if (teamAPointTxt) teamAPointTxt->SetTextColor(plat::kWhite);
    ShowTeamPoints(teamAPointTxt, w.teamAPoint, w.teamABid);
  } else {
    w.teamBBid = w.playerBBid + w.playerDBid;
    if (teamBPointTxt) teamBPointTxt->SetTextColor(plat::kWhite);
    ShowTeamPoints(teamBPointTxt, w.teamBPoint, w.teamBBid);
  }
}

void ScoreboardManager::IncreaseTeamScore(int chosenPlayer) {
  auto& w = ScoreManager::Fields(GetEngine());
  if (chosenPlayer == 0 || chosenPlayer == 2) {
    ++w.teamAPoint;
    ShowTeamPoints(teamAPointTxt, w.teamAPoint, w.teamABid);
  } else {
    ++w.teamBPoint;
    ShowTeamPoints(teamBPointTxt, w.teamBPoint, w.teamBBid);
  }
}

void ScoreboardManager::IncreaseSoloScore(int chosenPlayer) {
  // The solo previews belong to the full scoreboard; the trick itself is already counted.
  (void)chosenPlayer;
}

void ScoreboardManager::TeamScoreForNil(const std::string& chosenTeam, int chosenScore) {
  auto& w = ScoreManager::Fields(GetEngine());
  if (chosenTeam == "A")
    ShowScore(teamAScoreTxt, w.teamAScore - chosenScore);
  else
    ShowScore(teamBScoreTxt, w.teamBScore - chosenScore);
}

void ScoreboardManager::ScaleItemToScreen() {
  // The top buttons and seat elements are rescaled with the full scoreboard.
}

}  // namespace scoring
