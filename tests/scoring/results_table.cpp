/*
 * Sets up an engine with a single scene holding the results elements, and gives tests short calls
 * to fill in a round, run its end and press the final button. Two constructors delegate to a
 * third, which prepares log and clock, loads the scene and then writes the starting preferences.
 */
#include "tests/scoring/results_table.h"

#include <gtest/gtest.h>

#include "scenes/goals_side.h"
#include "scenes/results_scene.h"

namespace results_test {

namespace {
plat::EngineConfig Config(plat::Vec2 screen) {
  plat::EngineConfig config;
  config.seed = 5;
  config.screenSize = screen;
  return config;
}
}  // namespace

ResultsTable::ResultsTable(plat::Vec2 screen) : ResultsTable(screen, nullptr) {}

// The address of the parameter is good only until construction ends, so the delegated constructor
// must use the date at once and not keep the pointer.
ResultsTable::ResultsTable(plat::LocalDateTime now, plat::Vec2 screen)
    : ResultsTable(screen, &now) {}

ResultsTable::ResultsTable(plat::Vec2 screen, const plat::LocalDateTime* now)
    : engine(Config(screen)) {
  engine.Log().SetSink({});
  bool goals = now != nullptr;
  // Fixed before the scene loads, so anything that reads the date while being built already sees
  // it.
  if (now) engine.Clock().Fix(*now);
  // The flag is captured by value because the builder runs again when a test reloads the scene,
  // long after the constructor has returned.
  engine.RegisterScene("Game", [goals](plat::Scene& scene) {
    scene.AddManager<presentation::GeneralGameSettings>();
    if (goals) BuildGoalsButton(scene, scene.Root());
    BuildResultsElements(scene, scene.Root());
    if (goals) BuildGoalsSide(scene, scene.Root());
  });
  engine.LoadScene("Game");
  Prefs().SetMercyRule(1);
  Prefs().SetGameVolume(1);
  Prefs().SetPlayerAvatar("7");
}

plat::Element* ResultsTable::Find(const std::string& path) const {
  plat::Element* e = engine.CurrentScene()->Root()->Find(path);
  // Reports the missing path but does not stop the test, so the caller still receives the null.
  EXPECT_NE(e, nullptr) << path;
  return e;
}

void ResultsTable::SetRound(std::array<int, 4> bids, std::array<int, 4> tricks) {
  auto& s = Scores();
  s.playerABid = bids[0], s.playerBBid = bids[1], s.playerCBid = bids[2], s.playerDBid = bids[3];
  s.playerAPoint = tricks[0], s.playerBPoint = tricks[1];
  s.playerCPoint = tricks[2], s.playerDPoint = tricks[3];
  s.teamABid = bids[0] + bids[2], s.teamBBid = bids[1] + bids[3];
  s.teamAPoint = tricks[0] + tricks[2], s.teamBPoint = tricks[1] + tricks[3];
}

void ResultsTable::EndRound() {
  End().StartSequence(End().DeckEndPopup());
  engine.Advance(2.0);
}

bool ResultsTable::PressFinal() {
  return Find(results_names::kFinalButton)->Click();
}

}  // namespace results_test
