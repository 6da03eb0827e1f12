#include "scenes/results_player.h"

#include "scenes/results_scene.h"
#include "table/game_logic.h"

namespace scenes {
namespace {

bool Pressable(const plat::Element* button) {
  return button && !button->IsDestroyed() && button->ActiveInHierarchy() && button->Interactable();
}

}  // namespace

ResultsPlayer::ResultsPlayer(plat::Engine& engine, const std::string& difficulty)
    : engine_(engine), competative_(difficulty == "competative") {}

void ResultsPlayer::Bind() {
  const plat::Scene* scene = engine_.CurrentScene();
  // A scene without the popups (the launch screen) is looked at again: the next scene may be
  // built where it was.
  if (scene == bound_ && final_ && start_) return;
  bound_ = scene;
  final_ = start_ = nullptr;
  if (!scene) return;
  final_ = scene->Root()->Find(results_names::kFinalButton);
  start_ = scene->Root()->Find(competative_ ? results_names::kCompetativeButton
                                            : results_names::kRelaxButton);
}

bool ResultsPlayer::FinalButtonReady() {
  Bind();
  return Pressable(final_);
}

bool ResultsPlayer::Act() {
  Bind();
  if (Pressable(final_)) {
    // The game's result is decided while the popup fills, before its button takes input.
    bool ended = model::Progress(engine_).gameEnd != model::GameEnd::None;
    if (final_->Click()) {
      startNext_ = startNext_ || ended;
      return true;
    }
  }
  if (startNext_ && Pressable(start_) && start_->Click()) {
    startNext_ = false;
    return true;
  }
  return false;
}

}  // namespace scenes
