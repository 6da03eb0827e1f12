#include "scenes/headless_table.h"

#include "scenes/game_scene.h"
#include "table/game_logic.h"
#include "table/table_events.h"

namespace scenes {

using table::Events;
using table::GameLogic;

void HeadlessTable::Open() {
  auto& ev = Events(engine_);
  auto outer = ev.onRoundEnd;
  ev.onRoundEnd = [this, outer] {
    roundEnds_ += 1;
    if (outer) outer();
  };
  engine_.RegisterScene("Game", BuildGameScene);
  engine_.LoadScene("Game");
}

HeadlessTable::Result HeadlessTable::PlayRound() {
  if (dealNext_) {
    engine_.CurrentScene()->FindManager<GameLogic>()->DealCardsButton();
    playerIdle_ = false;
  }
  dealNext_ = true;
  const long target = roundEnds_ + 1;
  return PlayUntil([this, target] { return roundEnds_ >= target; });
}

HeadlessTable::Result HeadlessTable::PlayUntil(const std::function<bool()>& done) {
  long seenEnds = roundEnds_;
  double stallAt = engine_.Now() + 600;
  while (!done()) {
    if (roundEnds_ != seenEnds) {
      seenEnds = roundEnds_;
      stallAt = engine_.Now() + 600;
    }
    // The players look at the table after every frame. Frames are jumped over only while they
    // have nothing to do: what they look at changes only on the frames that the skipper runs,
    // so they would have done nothing on the others either. After one acts, or after the table
    // was changed from outside a frame, the next frame runs as it is.
    if (!StepTable(engine_, skip_ && playerIdle_)) {
      playerIdle_ = false;
      if (player_.Act() || (alsoAct_ && alsoAct_())) continue;
      return Result::WaitsForInput;
    }
    bool acted = player_.Act();
    if (alsoAct_) acted = alsoAct_() || acted;
    playerIdle_ = !acted;
    if (engine_.Now() > stallAt) return Result::Stalled;
  }
  return Result::RoundOver;
}

}  // namespace scenes
