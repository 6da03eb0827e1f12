#pragma once

#include <functional>
#include <string>

#include "platform/engine.h"
#include "progress/goals_view.h"

namespace progress {

class BadgeManager;

// One badge tile: its threshold, section letter and number, its elements (the view it was built
// with), and the unlock that a tap on a ready tile runs.
class BadgeController : public BadgeTileView {
 public:
  // A tile over its elements; the manager owns the tile and its unlock sequence.
  BadgeController(BadgeManager& manager, const BadgeTileView& view);
  BadgeController(const BadgeController&) = delete;
  BadgeController& operator=(const BadgeController&) = delete;

  int maxRate = 0;         // the badge's threshold
  std::string chosenType;  // the section letter
  int chosenNo = 0;        // the badge number 1..4

  // The badge's code, the letter followed by the number ("B1").
  std::string Code() const;
  // The lock's child "Icon", or null.
  plat::Element* LockImage() const;

  // The tile's button: unlocks a ready badge. A tile that is not ready, or already unlocked,
  // ignores the press.
  void TapToUnlock();
  // Tweens an element's scale to 1 in 0.25 s.
  void BounceAnim(plat::Element* element);

 private:
  plat::Task Unlock();
  BadgeManager& manager_;
  bool unlocking_ = false;
};

}  // namespace progress
