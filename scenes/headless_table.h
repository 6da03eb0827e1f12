#pragma once

#include <functional>

#include "platform/engine.h"
#include "scenes/seat_a_player.h"

namespace scenes {

// The table played on the virtual clock without a window: the program plays seat A, and
// rounds follow each other as fast as the machine allows. The headless runner, the flow tests
// and the benchmarks share it.
class HeadlessTable {
 public:
  // How a round ended.
  enum class Result { RoundOver, WaitsForInput, Stalled };

  // Skipping jumps over the frames in which nothing but tweens moving along their curves can
  // happen; it gives the same frames and events as running every frame.
  HeadlessTable(plat::Engine& engine, bool skip) : engine_(engine), player_(engine), skip_(skip) {}
  // Loads the table scene; the observers of Events should be set before.
  void Open();
  // Plays until the round under way ends (after the first, it deals the next one first).
  Result PlayRound();
  // Plays until done() holds; Stalled when no round ends within 600 s of play.
  Result PlayUntil(const std::function<bool()>& done);
  // A second player that looks at the table after every frame, after seat A's (the round end's
  // buttons, say); it returns whether it acted.
  void AlsoAct(std::function<bool()> actor) { alsoAct_ = std::move(actor); }
  const SeatAPlayer& Player() const { return player_; }

 private:
  plat::Engine& engine_;
  SeatAPlayer player_;
  bool skip_;
  std::function<bool()> alsoAct_;
  bool dealNext_ = false;
  long roundEnds_ = 0;
  // Whether the player looked at the table after the last change that was not a frame's.
  bool playerIdle_ = false;
};

}  // namespace scenes
