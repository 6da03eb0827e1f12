/*
 * Animates the nil marks of the four seats and passes a failed nil on to the team total and the
 * smiles. No round state is kept here: the queries ask the score manager's fields each time, and
 * the failed mark's own active flag keeps a failure from being shown twice. SetPlayerNilState has
 * to run before the winner's trick is counted, because it knows a first trick by a count of zero.
 */
#include "bidding/nil_manager.h"

#include <string>

#include "model/game_settings.h"
#include "presentation/smile_manager.h"
#include "scoring/score_manager.h"
#include "scoring/scoreboard_manager.h"
#include "scoring/scoring_rules.h"
#include "table/game_sequences.h"

namespace bidding {

namespace {
constexpr plat::Color kNilGreen = plat::Color::Rgb255(44, 255, 104);
constexpr plat::Color kNilFailRed = plat::Color::Rgb255(255, 84, 85);
}  // namespace

NilManager::NilManager(plat::Scene& scene) : plat::Behaviour(scene) {}

int NilManager::NilValue() const {
  return model::NilValue(model::Settings(GetEngine()).chosenScore);
}

void NilManager::ActivatePlayerNil(int chosenPlayer) {
  if (chosenPlayer < 0 || chosenPlayer > 3) return;
  plat::Element* mark = nilList[chosenPlayer];
  plat::Element* fail = nilFailList[chosenPlayer];
  if (!mark) return;
  mark->SetActive(true);
  // FailPlayerNil does nothing while this mark is active, so hiding it lets a new nil fail again.
  // RemoveAllNils leaves the failed marks alone.
  if (fail && fail->ActiveSelf()) fail->SetActive(false);

  auto& tweens = GetEngine().Tweens();
  auto pulse = tweens.MakeSequence();
  pulse->Append(tweens.Scale(mark, 1.4f, 0.15f));
  pulse->Append(tweens.Scale(mark, 1.0f, 0.15f));

  if (plat::Element* txt = mark->Find("Txt")) {
    txt->SetTextColor(kNilGreen);
    txt->SetText("+" + std::to_string(NilValue()));
  }
}

void NilManager::SetPlayerNilState(int chosenPlayer) {
  scoring::ScoreManager* scores = peers.scores;
  if (!scores) return;
  const int* bid = scores->BidOf(chosenPlayer);
  if (!bid || *bid != 0) return;
  FailPlayerNil(chosenPlayer);
  // Solo play stops after the mark, so neither a team total nor a smile is touched.
  if (model::Settings(GetEngine()).gameMode == model::GameMode::Solo) return;
  // A seat that already has a trick stops here, so its second trick does not lower the team total
  // again.
  if (*scores->PointOf(chosenPlayer) != 0) return;

  // The seat's trick is not counted yet, so the nil points still count this nil as made; the
  // scoreboard takes them off the team's total.
  std::string team = (chosenPlayer == 0 || chosenPlayer == 2) ? "A" : "B";
  if (auto* board = peers.scoreboard)
    board->TeamScoreForNil(team, scores->NilPointCalculation(team));
  if (auto* smile = peers.smiles)
    table::StartGameSequence(GetEngine(), smile->NilFailSmile(chosenPlayer));
}

void NilManager::FailPlayerNil(int chosenPlayer) {
  if (chosenPlayer < 0 || chosenPlayer > 3) return;
  plat::Element* mark = nilList[chosenPlayer];
  plat::Element* fail = nilFailList[chosenPlayer];
  if (!fail || fail->ActiveSelf()) return;
  fail->SetActive(true);
  fail->SetLocalScale(4.0f);

  auto& tweens = GetEngine().Tweens();
  plat::Element* txt = mark ? mark->Find("Txt") : nullptr;
  auto seq = tweens.MakeSequence();
  seq->Append(tweens.Scale(fail, 0.9f, 0.15f));
  seq->Append(tweens.Scale(fail, 1.0f, 0.1f));
  if (txt) {
    seq->Append(tweens.Scale(txt, 1.4f, 0.15f));
    seq->Append(tweens.Scale(txt, 1.0f, 0.1f));
  } else {
    // The pause equals the two text steps, 0.15 + 0.1, so the sequence is equally long with or
    // without a text.
    seq->AppendInterval(0.25f);
  }
  int value = NilValue();
  // The number is copied when the sequence is built, so a settings change during the animation
  // does not alter it.
  seq->OnComplete([txt, value] {
    if (!txt) return;
    txt->SetTextColor(kNilFailRed);
    txt->SetText("-" + std::to_string(value));
  });
}

void NilManager::RemoveAllNils() {
  for (plat::Element* mark : nilList)
    if (mark) mark->SetActive(false);
}

bool NilManager::CheckPlayerNilState(int chosenPlayer) const {
  return peers.scores && scoring::CheckPlayerNilState(peers.scores->Fields(), chosenPlayer);
}

bool NilManager::NilCheckTeamA() const {
  // Without a score manager both seat checks are false, so the team counts as having no failed
  // nil.
  return !CheckPlayerNilState(0) && !CheckPlayerNilState(2);
}

bool NilManager::NilCheckTeamB() const {
  return !CheckPlayerNilState(1) && !CheckPlayerNilState(3);
}

}  // namespace bidding
