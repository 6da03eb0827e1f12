// A window decodes a scene's pictures before the scene's first frame: every picture its tree
// names and every one announced ahead. A picture shown that is neither is read from its file in
// the middle of a frame, which stalls the game.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/engine.h"
#include "presentation/launch_scene.h"
#include "scenes/game_scene.h"
#include "scenes/results_player.h"
#include "scenes/seat_a_player.h"
#include "scoring/result_events.h"

namespace {

// Plays a round on the program's own players, as the window would show it, and names every
// picture shown that was not known before the frame that showed it.
TEST(PreparedPictures, ARoundShowsNoPictureUnknownBeforeItsFrame) {
  for (std::uint64_t seed : {5u, 11u}) {
    plat::EngineConfig config;
    config.seed = seed;
    plat::Engine engine(std::move(config));
    engine.Log().SetSink({});
    engine.RegisterScene("Launch", presentation::BuildLaunchScene);
    engine.RegisterScene("Game", scenes::BuildGameScene);
    engine.LoadScene("Launch");
    scenes::SeatAPlayer player(engine);
    scenes::ResultsPlayer results(engine, "relax");
    bool roundEnded = false;
    scoring::Results(engine).onRound = [&roundEnded](const scoring::RoundReport&) {
      roundEnded = true;
    };
    std::uint64_t loads = 0;
    std::set<std::string> known, unknown;
    auto named = [&known](plat::Element& e) {
      if (e.HasImage() && !e.Sprite().empty()) known.insert(e.Sprite());
    };
    while (!roundEnded && engine.Now() < 600) {
      engine.Frame();
      player.Act();
      results.Act();
      // As the window's preparer does after each step: a new scene's tree, then what the game
      // announced.
      if (engine.SceneLoads() != loads) {
        loads = engine.SceneLoads();
        known.clear();
        engine.CurrentScene()->Root()->ForEach(named);
        engine.PersistentRoot()->ForEach(named);
      }
      for (std::string& path : engine.TakePicturesToPrepare())
        known.insert(path);
      auto shown = [&](plat::Element& e) {
        if (e.ActiveInHierarchy() && e.HasImage() && !e.Sprite().empty() && e.ImageColor().a > 0 &&
            !known.contains(e.Sprite()))
          unknown.insert(e.Sprite());
      };
      engine.CurrentScene()->Root()->ForEach(shown);
      engine.PersistentRoot()->ForEach(shown);
    }
    EXPECT_TRUE(roundEnded) << "seed " << seed;
    for (const std::string& path : unknown)
      ADD_FAILURE() << "seed " << seed << ": " << path << " was not prepared";
  }
}

}  // namespace
