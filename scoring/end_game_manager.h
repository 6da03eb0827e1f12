#pragma once

#include <vector>

#include "platform/engine.h"

namespace scoring {

// The victory effects of a won game: two light bursts that spin without end, three fireworks
// one after the other, and the title ornaments popping in. They change no game state.
class EndGameManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;

  // The scene's pieces of the effects.
  plat::Element* burstA = nullptr;
  plat::Element* burstB = nullptr;
  plat::Element* firework = nullptr;
  plat::Element* pos1 = nullptr;
  plat::Element* pos2 = nullptr;
  plat::Element* pos3 = nullptr;
  plat::Element* oliveCrown = nullptr;
  plat::Element* trumpetLeft = nullptr;
  plat::Element* trumpetRight = nullptr;
  plat::Element* goldSpades = nullptr;

  // Starts the endless rotation of both bursts; only the first call of the scene does anything.
  void BurstAnim();
  // Fires three fireworks 0.25 s apart and clears them away 1 s after the last.
  plat::Task FireWorksAnim();
  // Pops in the crown, the trumpets and the golden spade one after another.
  plat::Task WinTitleAnim();
  // The pop of one ornament: 1.2 and back to 1, 0.2 s each.
  void BounceAnims(plat::Element* chosen);

  // Whether the bursts have been started in this scene.
  bool BurstStarted() const { return burstStarted_; }
  // The fireworks on screen now.
  const std::vector<plat::Element*>& Fireworks() const { return fireworks_; }

 private:
  bool burstStarted_ = false;
  std::vector<plat::Element*> fireworks_;
};

}  // namespace scoring
