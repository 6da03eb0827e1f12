#pragma once

#include "platform/engine.h"

namespace scenes {

// Names of the elements that the results side of the table adds under the canvas, so that the
// table scene, the headless runner and the tests can find them with Element::Find.
namespace results_names {
// The end-of-round popup; its button is "EndTurnPopup/FinalButton".
inline constexpr const char* kEndTurnBlack = "EndTurnBlack";
inline constexpr const char* kEndTurnPopup = "EndTurnPopup";
inline constexpr const char* kFinalButton = "EndTurnPopup/FinalButton";
inline constexpr const char* kHeaderTxt = "EndTurnPopup/HeaderTxt";
inline constexpr const char* kMaterialsWon = "EndTurnPopup/MaterialsWon";
// The statistics popup and the table's button that opens it.
inline constexpr const char* kStatsButton = "StatsButton";
inline constexpr const char* kPlayButton = "PlayButton";
inline constexpr const char* kStatsBlack = "StatsBlack";
inline constexpr const char* kStatsPopup = "StatsPopup";
inline constexpr const char* kStatsClose = "StatsPopup/CloseButton";
// The level-up popup.
inline constexpr const char* kLevelBlack = "LevelBlack";
inline constexpr const char* kLevelPopup = "LevelPopup";
inline constexpr const char* kLevelClose = "LevelPopup/CloseButton";
// The new-game popup with its two start buttons and its close button.
inline constexpr const char* kNewGameBlack = "NewGameBlack";
inline constexpr const char* kNewGamePopup = "NewGamePopup";
inline constexpr const char* kRelaxButton = "NewGamePopup/RelaxButton";
inline constexpr const char* kCompetativeButton = "NewGamePopup/CompetativeButton";
inline constexpr const char* kNewCloseButton = "NewGamePopup/CloseButton";
}  // namespace results_names

struct TableBinding;

// Makes every element of the results side under the canvas (the scoreboard's team boxes, ticks
// and solo seat boxes, the end-of-round popup in both layouts with its trophies, level bar and
// victory decoration, the statistics popup, the level-up popup, the new-game popup and the
// table's statistics button) and adds TurnEndManager, EndGameManager, GameStatsManager and
// LevelManager to the scene when it has none yet. The team scoreboard itself comes from the
// bidding side, so this is called after it.
// The elements it places on the canvas go into `table`, whose scoreboard and goals button it
// takes when the scene has them.
void BuildResultsElements(plat::Scene& scene, plat::Element* canvas, TableBinding& table);

}  // namespace scenes
