/*
 * Builds the table's settings button, menu and popups and wires them together through one owning
 * manager. The popups reach each other by callbacks that go through that owner, so neither needs
 * the other to exist when it is built. AddTableSettings supplies the links to the rest of the
 * scene, and BuildTableSettings does the building.
 */
#include "presentation/table_settings.h"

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
  // The settings popup's callback uses avatars without a check, so it goes first; the avatar
  // popup's callback does check settings.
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
  // With no peer length the popup works on the owner's own field, which lives as long as the popup
  // does.
  int& chosenScore = peers.chosenScore ? *peers.chosenScore : owner.ownLength;
  owner.settings = std::make_unique<SettingsPopup>(
      engine, elements.settings, chosenScore,
      SettingsPopup::Peers{std::move(peers.settingsClosed),
                           [self] { self->avatars->AvatarPopupToggle(); }});
  owner.menu = std::make_unique<InGameSettings>(engine, menuView);
  owner.settingsButton->MakeButton([self] { self->settings->SettingsToggle(); });
  return owner;
}

TableSettings& AddTableSettings(plat::Scene& scene, const TableSettingsPlaces& places) {
  plat::Engine& engine = scene.GetEngine();
  auto* info = scene.FindManager<InGamePlayerInfo>();
  auto* general = scene.FindManager<GeneralGameSettings>();
  TableSettingsPeers peers;
  peers.chosenScore = &model::Settings(engine).chosenScore;
  // Both managers are optional: the pointers are captured as found, and a null one is skipped when
  // the popup closes.
  peers.settingsClosed = [info, general] {
    if (info) info->SetPlayerAvatar();
    if (general) NewGamePopupContent(*general);
  };
  PlayerInfoView plates;
  TableSettings& owner = BuildTableSettings(scene, scene.Root(), places, std::move(peers), plates);
  // The plates are built even without a player-info manager; they are then handed to nobody.
  if (info) info->view = plates;
  return owner;
}

}  // namespace presentation
