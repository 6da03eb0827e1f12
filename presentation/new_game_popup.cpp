/*
 * Opens, fills and closes the new-game popup on elements that GeneralGameSettings holds. One
 * coroutine does both directions, choosing by whether the popup is showing, and each opening
 * allows a single start again.
 */
#include "presentation/new_game_popup.h"

#include "model/game_settings.h"
#include "model/player_prefs.h"
#include "presentation/general_game_settings.h"
#include "presentation/popup_motion.h"

namespace presentation {

using plat::Wait;

void NewGamePopupToggle(GeneralGameSettings& settings) {
  settings.StartSequence(settings.NewGamePopupToggleIE(0));
}

plat::Task NewGamePopupToggleIE(GeneralGameSettings& settings, int state) {
  plat::Element* popup = settings.newGamePopup;
  if (!popup) co_return;
  if (Showing(popup)) {
    co_await PopupShrink(popup, settings.newGameBlack);
    co_return;
  }
  auto& engine = settings.GetEngine();
  // Cleared only on opening, so a start already taken still blocks further presses while the popup
  // shrinks.
  settings.newGameStartTaken = false;
  SetShown(settings.newCloseButton, state == 0);
  PopupBounce(engine, popup, settings.newGameBlack, {1.7f, 1.4f, 1.5f});
  // Must follow PopupBounce, which activates the popup; the content is left unchanged while the
  // popup is not showing.
  NewGamePopupContent(settings);
  if (plat::Element* icon = settings.newGameIcon) {
    // The icon stays invisible for 0.4 s and pops up during the last step of the popup's 0.6 s
    // bounce.
    icon->SetLocalScale(0);
    co_await Wait{0.4};
    ScaleSteps(engine, icon, {{1.2f, 0.2f}, {0.9f, 0.2f}, {1.0f, 0.2f}});
  }
}

bool TakeNewGameStart(GeneralGameSettings& settings) {
  if (settings.newGameStartTaken) return false;
  settings.newGameStartTaken = true;
  return true;
}

std::string NewGameTitle(const std::string& gameType, int chosenScore) {
  if (gameType == "solo") return "Solo Game - " + std::to_string(model::EndScoreSolo(chosenScore));
  return "Partner Game - " + std::to_string(model::EndScoreTeam(chosenScore));
}

void NewGamePopupContent(GeneralGameSettings& settings) {
  if (!Showing(settings.newGamePopup)) return;
  auto& engine = settings.GetEngine();
  PlayerPrefs prefs(engine.Store());
  if (settings.gameTypeTitle)
    settings.gameTypeTitle->SetText(
        NewGameTitle(prefs.GetGameType(), model::Settings(engine).chosenScore));
  SetShown(settings.warningSection, prefs.GetLastGame() == "started");
}

}  // namespace presentation
