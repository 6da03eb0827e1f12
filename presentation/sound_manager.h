#pragma once

#include "platform/engine.h"

namespace presentation {

// Plays the table's sound clips, each only while the stored master volume is not 0.
class SoundManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  ~SoundManager() override;
  void Awake() override;

  // A card is played or laid out.
  void ThrowingCard();
  // The cards of a finished trick are gathered.
  void GatheringCards();
  // The gathered trick reaches its winner.
  void GottenBySound();
  // A bid is declared, a bubble pops.
  void PopSound();
  // Four pops 0.1 s apart at the end of the bidding.
  plat::Task EndOfBiddingPop();
  // Spades have been broken.
  void SpadesBrokenSound();
  // A badge has been unlocked.
  void WinRewardSound();

 private:
  bool SoundOn() const;
  void Play(const char* clip, float volume);
};

}  // namespace presentation
