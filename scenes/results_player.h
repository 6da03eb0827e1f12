#pragma once

#include <string>

#include "platform/engine.h"

namespace scenes {

// Plays the popups of the round end the way the player would: it presses the end-of-round
// popup's button once that takes input, and after a finished game the new-game popup's start
// button of the chosen difficulty, once per game. The headless runner and the desktop program's
// self-play share it.
class ResultsPlayer {
 public:
  // The difficulty is "relax" or "competative": the start button it presses.
  ResultsPlayer(plat::Engine& engine, const std::string& difficulty);
  // Presses what there is to press now; returns whether it pressed a button.
  bool Act();
  // Whether the end-of-round popup's button takes input now: the round end has been recorded.
  bool FinalButtonReady();

 private:
  // Finds the buttons again when the table scene has been loaded anew.
  void Bind();

  plat::Engine& engine_;
  bool competative_;
  const plat::Scene* bound_ = nullptr;
  plat::Element* final_ = nullptr;
  plat::Element* start_ = nullptr;
  // A game has ended and its new-game popup's start button is still to be pressed: the popup
  // stays shown while it closes, and a second press would start a second game.
  bool startNext_ = false;
};

}  // namespace scenes
