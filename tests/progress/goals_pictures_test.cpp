// Every picture the goals button, the goals popup and their managers name is drawn by the art.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/engine.h"
#include "platform/resources.h"
#include "progress/badge_rules.h"
#include "progress/goal_rules.h"
#include "progress/goals_scene.h"

namespace {

// Gathers picture names in a set, from the built tree and from the names added by hand, then asks
// the resources for the file behind each one.
TEST(GoalsPictures, EveryNamedPictureExists) {
  plat::Engine engine;
  engine.Log().SetSink({});
  engine.RegisterScene("Game", [](plat::Scene&) {});
  engine.LoadScene("Game");
  progress::GoalsView view;
  plat::Element* root = engine.CurrentScene()->Root();
  progress::BuildGoalsButton(root, {0, 0}, view);
  progress::BuildGoalsPopup(root, view);
  std::set<std::string> names;
  // An image element may carry no sprite name, and an empty name has no file to look for, so it is
  // left out.
  root->ForEach([&](plat::Element& e) {
    if (e.HasImage() && !e.Sprite().empty()) names.insert(e.Sprite());
  });
  // The pictures the managers set at run time.
  names.insert("Images/Goals/DarkGold");
  names.insert("Images/Goals/GoalRow");
  names.insert("Images/Goals/GoalRowClaimed");
  for (int kind = 0; kind < progress::kKindCount; ++kind)
    names.insert(progress::GoalKindImage(kind));
  for (char letter : progress::kBadgeLetters)
    for (int number = 1; number <= progress::kBadgesPerSection; ++number)
      names.insert(progress::BadgeImage(letter, number));
  // Guards the loop below, which would pass without checking anything if the walk and the lists
  // gave no names.
  EXPECT_GT(names.size(), 40u);
  for (const auto& name : names)
    EXPECT_FALSE(plat::Resources(SPADES_ASSET_DIR, nullptr).ImageFile(name).empty()) << name;
}

}  // namespace
