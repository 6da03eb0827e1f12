#pragma once

#include "platform/engine.h"

namespace presentation {

// The elements of the in-game menu and its leave question. `soundButtonIcon` is the picture of
// the menu's sound switch, `soundButton` the switch itself; `questionYes` and `questionNo` are
// the captions of the question's buttons, each with a shadow copy "Sub".
struct InGameSettingsView {
  plat::Element* settingBlack = nullptr;
  plat::Element* settingPopup = nullptr;
  plat::Element* questionBlack = nullptr;
  plat::Element* questionPopup = nullptr;
  plat::Element* questionTxt = nullptr;
  plat::Element* questionYes = nullptr;
  plat::Element* questionNo = nullptr;
  plat::Element* soundButtonIcon = nullptr;
  // The buttons the operations are bound to.
  plat::Element* menuButton = nullptr;   // on the table: opens or closes the menu
  plat::Element* soundButton = nullptr;  // the sound switch
  plat::Element* leaveButton = nullptr;  // opens the leave question
  plat::Element* closeButton = nullptr;  // closes the menu
  plat::Element* yesButton = nullptr;
  plat::Element* noButton = nullptr;
};

// The small menu of the table: a sound switch and a leave-game button, and the question that
// confirms leaving for the Lobby.
class InGameSettings {
 public:
  InGameSettings(plat::Engine& engine, InGameSettingsView view);
  ~InGameSettings();
  InGameSettings(const InGameSettings&) = delete;
  InGameSettings& operator=(const InGameSettings&) = delete;

  void SettingsToggleButton();
  void QuestionToggleButton();
  void QuestionButtonYes();
  void SetSoundToggle();

  bool MenuOpen() const;
  bool QuestionOpen() const;
  const InGameSettingsView& View() const { return view_; }

 private:
  // One popup of the menu with its backdrop and the sequence that is moving it.
  struct Toggle {
    plat::Element* popup = nullptr;
    plat::Element* backdrop = nullptr;
    plat::SequenceId sequence = 0;
    bool closing = false;
  };
  void Flip(Toggle& t, bool question);
  plat::Task Open(Toggle& t, bool question);
  plat::Task Close(Toggle& t);
  void ShowSound();

  plat::Engine& engine_;
  InGameSettingsView view_;
  Toggle menu_;
  Toggle question_;
  bool leaving_ = false;
};

}  // namespace presentation
