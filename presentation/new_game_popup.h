#pragma once

#include <string>

#include "platform/engine.h"

namespace presentation {

class GeneralGameSettings;

// The new-game popup of the table: it shows the game type and end score of the next game and
// starts it in one of the two difficulties. Its operations belong to GeneralGameSettings, which
// owns the popup's elements and forwards to these.

// The table's "New Game" button: opens the popup with its close button, or closes it.
void NewGamePopupToggle(GeneralGameSettings& settings);
// Opens the popup, or closes it if it is showing; state 0 shows the close button, any other
// value hides it so that a finished game can only go on to a new one.
plat::Task NewGamePopupToggleIE(GeneralGameSettings& settings, int state);
// The popup's start buttons act once per opening: true for the first press since the popup last
// opened, false for every later one (a double tap while the popup shrinks away, say).
bool TakeNewGameStart(GeneralGameSettings& settings);
// Refreshes the title and the unfinished-game warning while the popup is showing.
void NewGamePopupContent(GeneralGameSettings& settings);
// The popup's title for a stored game type and game length: "Partner Game - 250", say.
std::string NewGameTitle(const std::string& gameType, int chosenScore);

}  // namespace presentation
