/*
 * Tries the press paths against two freshly built scenes and crosses off those that either scene
 * can find; the earliest path still left is the answer.
 */
#include "app/press_check.h"

#include "platform/engine.h"
#include "presentation/launch_scene.h"
#include "scenes/game_scene.h"

namespace app {

std::string PressNamingNothing(const std::vector<TimedPress>& presses) {
  if (presses.empty()) return "";
  std::vector<std::string> missing;
  for (const TimedPress& p : presses)
    missing.push_back(p.path);
  plat::Engine engine;
  engine.Log().SetSink({});
  engine.RegisterScene("Launch", presentation::BuildLaunchScene);
  engine.RegisterScene("Game", scenes::BuildGameScene);
  for (const char* scene : {"Launch", "Game"}) {
    engine.LoadScene(scene);
    engine.Frame();
    plat::Scene* current = engine.CurrentScene();
    if (!current) continue;
    // Being found in one scene is enough. Erasing keeps the order, so front() stays the first
    // miss.
    std::erase_if(missing, [&](const std::string& path) { return current->Root()->Find(path); });
  }
  return missing.empty() ? "" : missing.front();
}

}  // namespace app
