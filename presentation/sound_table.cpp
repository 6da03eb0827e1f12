/*
 * Maps each sound operation to a fixed list of clips and plays that list when the stored volume is
 * not 0. The stored volume only switches sound on or off here; the loudness passed on is the
 * clip's own scale.
 */
#include "presentation/sound_table.h"

#include "model/player_prefs.h"

namespace presentation {
namespace {

constexpr ClipPlay kThrowing[] = {{"throwingCard", 0.1f}};
constexpr ClipPlay kGathering[] = {{"throwingCard", 0.05f}};
constexpr ClipPlay kGotten[] = {{"cardLanded", 0.2f}};
constexpr ClipPlay kPop[] = {{"popSound", 0.05f}};
constexpr ClipPlay kWinGame[] = {{"applause", 1.0f}, {"winGame", 1.0f}};
constexpr ClipPlay kYouLose[] = {{"applause", 1.0f}};
// Shares its clips with the win, but the second plays at 0.2 instead of 1.0.
constexpr ClipPlay kLevelUp[] = {{"applause", 1.0f}, {"winGame", 0.2f}};
constexpr ClipPlay kWinReward[] = {{"applause", 1.0f}, {"taDaSound", 1.0f}};
constexpr ClipPlay kSpadesBroken[] = {{"spadesBroken", 0.2f}, {"quickSmash", 0.2f}};

}  // namespace

// The spans point at constant arrays that last for the whole program, so callers may keep them.
std::span<const ClipPlay> ClipsOf(SoundOp op) {
  switch (op) {
    case SoundOp::ThrowingCard:
      return kThrowing;
    case SoundOp::GatheringCards:
      return kGathering;
    case SoundOp::GottenBySound:
      return kGotten;
    case SoundOp::PopSound:
      return kPop;
    case SoundOp::WinGameSound:
      return kWinGame;
    case SoundOp::YouLoseSound:
      return kYouLose;
    case SoundOp::LevelUpSound:
      return kLevelUp;
    case SoundOp::WinRewardSound:
      return kWinReward;
    case SoundOp::SpadesBrokenSound:
      return kSpadesBroken;
  }
  // A value without a case gets an empty list and plays nothing.
  return {};
}

bool SoundIsOn(plat::Engine& engine) {
  // Read from the store on every call, so a changed setting counts from the next sound.
  return PlayerPrefs(engine.Store()).GetGameVolume() != 0;
}

void PlaySoundOp(plat::Engine& engine, SoundOp op) {
  if (!SoundIsOn(engine)) return;
  for (const ClipPlay& play : ClipsOf(op))
    engine.Sound().PlayOneShot(play.clip, play.volume);
}

}  // namespace presentation
