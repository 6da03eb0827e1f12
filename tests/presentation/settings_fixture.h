/*
 * Builds the settings and avatar popups over a blank canvas, with no scene, and drives them by a
 * virtual clock. The settings popup calls back into the fixture: one callback counts its closings,
 * the other toggles the avatar popup. Tests press elements, pass time, then read the rows or the
 * stored preferences.
 */
#pragma once

#include <memory>
#include <string>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "platform/text_input.h"
#include "presentation/avatar_popup.h"
#include "presentation/settings_popup.h"
#include "presentation/settings_scene.h"

// The settings and avatar popups built on a bare canvas, with their peers counted.
struct SettingsFixture {
  SettingsFixture() {
    engine.Log().SetSink({});
    canvas = std::make_unique<plat::Element>(&engine, "Canvas");
    elements = presentation::BuildSettingsPopups(canvas.get());
    avatars = std::make_unique<presentation::AvatarPopup>(engine, elements.avatars,
                                                          [this] { ++avatarClosings; });
    settings = std::make_unique<presentation::SettingsPopup>(
        engine, elements.settings, chosenScore,
        presentation::SettingsPopup::Peers{[this] { ++closings; },
                                           [this] { avatars->AvatarPopupToggle(); }});
  }

  // Settings goes before the avatar popup that its callback reaches, and tweens die while the
  // canvas they move still exists.
  ~SettingsFixture() {
    settings.reset();
    avatars.reset();
    engine.Tweens().KillAll();
  }

  PlayerPrefs Prefs() { return PlayerPrefs(engine.Store()); }
  const presentation::SettingsPopupView& V() const { return elements.settings; }
  // Runs frames for a number of seconds of the virtual clock.
  void Pass(double seconds) { engine.Advance(seconds); }
  // This toggles, so the popup must be closed when it is called; after 1.2 s it has its full size.
  void Open() {
    settings->SettingsToggle();
    Pass(1.2);
  }
  void Type(const std::string& text) { plat::TextEntry(engine).Type(text); }
  void Press(plat::TextKey key) { plat::TextEntry(engine).Press(key); }
  static std::string Text(plat::Element* row, const char* part) { return row->Find(part)->Text(); }
  static std::string Sprite(plat::Element* row, const char* part) {
    return row->Find(part)->Sprite();
  }

  // Declared first, so destroyed last: everything below uses it.
  plat::Engine engine;
  std::unique_ptr<plat::Element> canvas;
  presentation::SettingsElements elements;
  // The settings popup writes the game length here as 0 or 1, not as points.
  int chosenScore = 0;
  int closings = 0;
  int avatarClosings = 0;
  std::unique_ptr<presentation::AvatarPopup> avatars;
  std::unique_ptr<presentation::SettingsPopup> settings;
};
