#pragma once

#include <array>
#include <cstdint>

#include "platform/engine.h"

namespace bidding {
class BiddingManager;
}
namespace presentation {
class GeneralGameSettings;
}
namespace table {
struct TableState;
}

namespace scenes {

// Plays seat A without a person: it answers the first-start hand-layout choice, bids the hint
// (or the highest bid the popup allows when the hint is disabled) through the popup's own
// buttons, and plays by the bot card procedure as a bot whose partner is seat C.
class SeatAPlayer {
 public:
  explicit SeatAPlayer(plat::Engine& engine) : engine_(engine) {}
  // Looks at the table after a frame and acts where a player would. Returns whether it acted.
  bool Act();
  // Bot card decisions made for seat A so far.
  long Decisions() const { return decisions_; }

 private:
  bool AnswerLayoutPopup();
  bool Bid();
  bool Play();
  // Takes the managers it presses through from the scene loaded last.
  void FindManagers();

  plat::Engine& engine_;
  std::uint64_t managersOfLoad_ = 0;
  presentation::GeneralGameSettings* settings_ = nullptr;
  bidding::BiddingManager* bidding_ = nullptr;
  table::TableState* table_ = nullptr;
  long decisions_ = 0;
  plat::Element* popup_ = nullptr;
  plat::Element* confirm_ = nullptr;
};

// Runs the table on by one frame, or, when skipping, jumps over the frames in which nothing can
// happen first. Returns false when nothing will ever happen without input.
bool StepTable(plat::Engine& engine, bool skip);

}  // namespace scenes
