// Every picture the settings, avatar, menu and Lobby pieces name is drawn by the build.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/engine.h"
#include "platform/resources.h"
#include "presentation/in_game_menu_scene.h"
#include "presentation/lobby_scene.h"
#include "presentation/settings_rules.h"
#include "presentation/settings_scene.h"

namespace {

using namespace presentation;

// Whether the build drew a picture, found the way the game finds it (a PNG or a JPEG).
bool Drawn(const std::string& path) {
  return !plat::Resources(SPADES_ASSET_DIR, nullptr).ImageFile(path).empty();
}

void Collect(plat::Element* root, std::set<std::string>& out) {
  root->ForEach([&out](plat::Element& e) {
    if (e.HasImage() && !e.Sprite().empty()) out.insert(e.Sprite());
  });
}

TEST(SettingsArt, EveryPictureTheseScenesAndRowsNameIsDrawn) {
  plat::Engine engine;
  engine.Log().SetSink({});
  std::set<std::string> names;
  plat::Element canvas(&engine, "Canvas");
  BuildSettingsPopups(&canvas);
  BuildInGameMenu(&canvas, {0, 0});
  BuildSeatPlates(&canvas, {});
  Collect(&canvas, names);
  engine.RegisterScene("Lobby", BuildLobbyScene);
  engine.LoadScene("Lobby");
  Collect(engine.CurrentScene()->Root(), names);
  // What the rows, switches, tiles and plates can show besides what they are built with.
  for (const char* v : {"New", "Classic", "Odd"})
    names.insert(ShowCardStyle(v).icon);
  for (const char* v : {"Blue", "Red", "Black", "Odd"})
    names.insert(ShowCardColor(v).icon);
  for (const char* v : {"Green", "Blue", "Red", "Black", "Odd"})
    names.insert(ShowGameBg(v).icon);
  for (int v : {0, 1}) {
    names.insert(ShowMercyRule(v).icon);
    names.insert(ShowDeckLine(v).icon);
    names.insert(ShowCardOrder(v).icon);
    names.insert(SettingsSoundIcon(v));
    names.insert(MenuSoundIcon(v));
  }
  for (const char* v : {"clock", "anticlock"})
    names.insert(ShowGameFlow(v).icon);
  for (const char* v : {"Solo", "Partner"})
    names.insert(std::string(kBigIcons) + v);
  for (int i = 1; i <= kAvatarCount; ++i)
    names.insert(AvatarPicture(std::to_string(i)));
  for (int seat = 0; seat < 4; ++seat)
    for (const char* mode : {"team", "solo"})
      names.insert(PlatePicture(seat, mode));
  names.insert("Images/BigSetting/SettingsButton");
  EXPECT_GT(names.size(), 80u);
  for (const auto& name : names)
    EXPECT_TRUE(Drawn(name)) << name;
}

}  // namespace
