#pragma once

#include <cstdint>

#include "platform/engine.h"

namespace presentation {

class SoundManager;

// The elements the spades-broken effect works on, filled by the scene.
struct SpadesBrokenView {
  // The effect's template, hidden, its root carrying a SpadesBrokenController.
  plat::Element* spadesTemplate = nullptr;
  // The parent under which each run's copy is placed.
  plat::Element* spadesAnimHolder = nullptr;
  // Where the copy sits under its parent.
  plat::Vec2 position{};
};

// The effect shown when spades are broken; bots hold their play while it runs.
class SpadesBrokenManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  void Awake() override;

  SpadesBrokenView view;
  SoundManager* sound = nullptr;

  // True from the start of the effect until its copy is removed.
  bool animProtection = false;

  // The spades-broken effect (about 1.6 s): a copy of the template shows the spade popping in,
  // the caption dropping in, the spade cracking with a burst, and everything going away. A call
  // while a run is under way does nothing.
  plat::Task SpadesBrokenAnim();
  // The caption drops in from a large scale and the particle burst starts.
  plat::Task SpadesTxtAnim(plat::Element* chosen, plat::Element* chosenParticle);
  // The whole spade fades out as the broken one fades and pops in.
  plat::Task SpadesBreakingAnim(plat::Element* chosenA, plat::Element* chosenB);

  // Ends a run under way at once: its copy is removed and the bots no longer wait.
  void NewGame();

  // The copy of the run under way, or null.
  plat::Element* RunningCopy() const { return copy_; }

 private:
  std::uint64_t run_ = 0;
  plat::Element* copy_ = nullptr;
};

}  // namespace presentation
