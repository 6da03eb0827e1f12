#include "presentation/table_settings.h"

#include <algorithm>

#include "model/game_settings.h"
#include "presentation/general_game_settings.h"
#include "presentation/in_game_menu_scene.h"
#include "presentation/new_game_popup.h"
#include "presentation/scene_kit.h"
#include "presentation/settings_scene.h"

namespace presentation {

TableSettings::~TableSettings() {
  // The popups hold sequences and handlers of their own; they go before the scene's elements.
  menu.reset();
  settings.reset();
  avatars.reset();
}

TableSettings& BuildTableSettings(plat::Scene& scene, plat::Element* canvas,
                                  const TableSettingsPlaces& places, TableSettingsPeers peers,
                                  PlayerInfoView& plates) {
  plat::Engine& engine = scene.GetEngine();
  auto& owner = scene.AddManager<TableSettings>();
  plates = BuildSeatPlates(canvas, places.plates);
  owner.settingsButton = MakeElement(canvas, "SettingsButton", places.settingsButton, {90, 90},
                                     "Images/BigSetting/SettingsButton");
  InGameSettingsView menuView = BuildInGameMenu(canvas, places.menuButton);
  owner.menuButton = menuView.menuButton;
  SettingsElements elements = BuildSettingsPopups(canvas);

  TableSettings* self = &owner;
  owner.avatars = std::make_unique<AvatarPopup>(engine, elements.avatars, [self] {
    if (self->settings) self->settings->SettingsContent();
  });
  int& chosenScore = peers.chosenScore ? *peers.chosenScore : owner.ownLength;
  owner.settings = std::make_unique<SettingsPopup>(
      engine, elements.settings, chosenScore,
      SettingsPopup::Peers{std::move(peers.settingsClosed),
                           [self] { self->avatars->AvatarPopupToggle(); }});
  owner.menu = std::make_unique<InGameSettings>(engine, menuView);
  owner.settingsButton->MakeButton([self] { self->settings->SettingsToggle(); });
  return owner;
}

TableSettings& AddTableSettings(plat::Scene& scene) {
  plat::Engine& engine = scene.GetEngine();
  auto* info = scene.FindManager<InGamePlayerInfo>();
  auto* general = scene.FindManager<GeneralGameSettings>();
  TableSettingsPeers peers;
  peers.chosenScore = &model::Settings(engine).chosenScore;
  peers.settingsClosed = [info, general] {
    if (info) info->SetPlayerAvatar();
    if (general) NewGamePopupContent(*general);
  };
  PlayerInfoView plates;
  TableSettings& owner = BuildTableSettings(scene, scene.Root(), TablePlaces(engine.ScreenSize()),
                                            std::move(peers), plates);
  if (info) info->view = plates;
  TableSettings* self = &owner;
  scene.OnResize(
      [self, plates](plat::Vec2 size) { PlaceTableSettings(*self, plates, TablePlaces(size)); });
  return owner;
}

TableSettingsPlaces TablePlaces(plat::Vec2 canvasSize) {
  float halfW = std::max(canvasSize.x, 1440.0f) / 2;
  // Seat A's fan is as wide as the table leaves between the sides (as the table lays it out).
  float handAWidth = std::min(1100.0f, 2 * halfW - 500);
  TableSettingsPlaces p;
  p.menuButton = {halfW - 60, 482};
  p.settingsButton = {halfW - 60, 378};
  // Seat A's plate keeps clear of the emoji button in the bottom right corner.
  p.plates = {plat::Vec2{std::min(handAWidth / 2 + 75, halfW - 220), -395},
              {halfW - 80, 240},
              {380, 440},
              {-halfW + 80, 262}};
  return p;
}

void PlaceTableSettings(const TableSettings& owner, const PlayerInfoView& plates,
                        const TableSettingsPlaces& places) {
  if (owner.settingsButton) owner.settingsButton->SetLocalPosition(places.settingsButton);
  if (owner.menuButton) owner.menuButton->SetLocalPosition(places.menuButton);
  for (int seat = 0; seat < 4; ++seat)
    if (plat::Element* plate = plates.playerTeam[seat])
      plate->SetLocalPosition(places.plates[seat]);
}

}  // namespace presentation
