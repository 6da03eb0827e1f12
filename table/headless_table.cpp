#include "table/headless_table.h"

#include "platform/instance.h"
#include "table/game_logic.h"
#include "table/game_scene.h"
#include "table/table_events.h"

namespace table {

void HeadlessTable::Open() {
  auto& ev = Events(engine_);
  auto outer = ev.onRoundEnd;
  ev.onRoundEnd = [this, outer] {
    roundOver_ = true;
    if (outer) outer();
  };
  engine_.RegisterScene("Game", BuildGameScene);
  engine_.LoadScene("Game");
}

HeadlessTable::Result HeadlessTable::PlayRound() {
  if (dealNext_) {
    plat::InstanceOf<GameLogic>(engine_).DealCardsButton();
    playerIdle_ = false;
  }
  dealNext_ = true;
  roundOver_ = false;
  double stallAt = engine_.Now() + 600;
  while (!roundOver_) {
    // The player looks at the table after every frame. Frames are jumped over only while it
    // has nothing to do: what it looks at changes only on the frames that the skipper runs,
    // so it would have done nothing on the others either. After it acts, or after the table
    // was changed from outside a frame, the next frame runs as it is.
    if (!StepTable(engine_, skip_ && playerIdle_)) {
      if (player_.Act()) continue;
      return Result::WaitsForInput;
    }
    playerIdle_ = !player_.Act();
    if (engine_.Now() > stallAt) return Result::Stalled;
  }
  return Result::RoundOver;
}

}  // namespace table
