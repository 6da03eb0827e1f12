#include "table/game_scene.h"

#include <algorithm>

namespace table {

// For now the table scene is the bare green table; the managers and the rest of the table
// come with the table's own scene builder.
void BuildGameScene(plat::Scene& scene) {
  plat::Vec2 screen = scene.GetEngine().ScreenSize();
  float cover = std::max(screen.x / 1920.0f, screen.y / 1080.0f);
  plat::Element* table = scene.Root()->AddChild("Table");
  table->SetSprite("Images/Table/Green");
  table->SetSize({1920 * cover, 1080 * cover});
}

}  // namespace table
