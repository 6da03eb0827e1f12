#pragma once

#include <cstdint>

#include "platform/engine.h"

namespace progress {

class GoalsManager;

// Claims the day's goals and unlocks the badges the way the player would, through the goals
// popup's own buttons: once armed (at a round's end), it opens the popup, presses every claim
// button that turns ready, shows the achievements when a badge waits and taps every ready tile,
// then closes the popup. The headless runner uses it for seat A.
class GoalsPlayer {
 public:
  explicit GoalsPlayer(plat::Engine& engine) : engine_(engine) {}
  // Asks for one visit of the popup.
  void Arm() { armed_ = true; }
  // Presses what there is to press now; returns whether it pressed a button.
  bool Act();
  // Whether a visit is under way or asked for: the round end's buttons wait for it.
  bool Busy() const { return armed_ || step_ != Step::Idle; }

 private:
  enum class Step { Idle, Daily, Achievements, Closing };
  // The goals of the scene loaded last, or null.
  GoalsManager* Goals();
  plat::Engine& engine_;
  std::uint64_t goalsOfLoad_ = 0;
  GoalsManager* goals_ = nullptr;
  bool armed_ = false;
  Step step_ = Step::Idle;
};

}  // namespace progress
