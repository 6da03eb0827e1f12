// The seats' plates and the settings and menu buttons lie on the table: every popup's dimmer
// covers them.

#include <gtest/gtest.h>

#include <vector>

#include "presentation/in_game_player_info.h"
#include "progress/goals_scene.h"
#include "scenes/results_scene.h"
#include "tests/scenes/test_table.h"

namespace {

using scenes_test::TestTable;

TEST(TableLayers, EveryPopupDimmerCoversThePlatesAndTheButtons) {
  TestTable t({.gamesPlayed = 3});
  // Elements are gathered here without a check; a missing one is a null pointer that the assertion
  // in the inner loop reports.
  std::vector<plat::Element*> onTable{t.Find("SettingsButton"), t.Find("MenuButton")};
  for (plat::Element* plate :
       scenes_test::SceneManager<presentation::InGamePlayerInfo>(t.engine).view.playerTeam)
    onTable.push_back(plate);
  for (const char* name : {scenes::results_names::kEndTurnBlack, scenes::results_names::kStatsBlack,
                           scenes::results_names::kLevelBlack, scenes::results_names::kNewGameBlack,
                           progress::goals_names::kGoalsBlack}) {
    plat::Element* dimmer = t.Find(name);
    ASSERT_NE(dimmer, nullptr) << name;
    for (plat::Element* e : onTable) {
      ASSERT_NE(e, nullptr);
      // Sibling indices can be compared only between children of one parent, so the shared parent
      // is asserted first. The lower index then means the piece lies beneath the dimmer.
      ASSERT_EQ(e->Parent(), dimmer->Parent()) << e->Name();
      EXPECT_LT(e->SiblingIndex(), dimmer->SiblingIndex()) << e->Name() << " over " << name;
    }
  }
}

}  // namespace
