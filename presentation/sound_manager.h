#pragma once

#include "platform/engine.h"

namespace presentation {

// Plays the table's sound clips, each only while the stored master volume is not 0.
class SoundManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;

  // A card is played or laid out.
  void ThrowingCard();
  // The cards of a finished trick are gathered.
  void GatheringCards();
  // The gathered trick reaches its winner.
  void GottenBySound();
  // A bid is declared, a scoreboard box animates, a bubble pops.
  void PopSound();
  // Four pops 0.1 s apart at the end of the bidding; sound is tested once at its start.
  plat::Task EndOfBiddingPop();
  // The player's side wins the game: applause and the fanfare.
  void WinGameSound();
  // The player's side loses the game: applause alone.
  void YouLoseSound();
  // The level-up popup opens: applause with a quiet fanfare.
  void LevelUpSound();
  // A badge is unlocked: applause and the ta-da.
  void WinRewardSound();
  // The spade of the spades-broken effect shows: the crack and the smash.
  void SpadesBrokenSound();
};

}  // namespace presentation
