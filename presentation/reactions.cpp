/*
 * Holds the fixed tables of which seats react, how and after what wait, and looks them up by seat
 * or picker button. The returned spans point into constant tables, so callers may keep them.
 */
#include "presentation/reactions.h"

namespace presentation {
namespace {

constexpr ReactionKind G = ReactionKind::Good;
constexpr ReactionKind B = ReactionKind::Bad;

// Seats by index: A 0, B 1, C 2, D 3. The waits after the first are 0.2 s between the bubbles
// of a failed nil.
constexpr SeatReaction kNilFail[4][3] = {
    {{2, {B, 1}, 0}, {1, {G, 2}, 0.2}, {3, {G, 2}, 0.2}},
    {{1, {B, 1}, 0}, {3, {B, 1}, 0.2}, {2, {G, 2}, 0.2}},
    {{2, {B, 1}, 0}, {3, {G, 2}, 0.2}, {1, {G, 2}, 0.2}},
    {{3, {B, 1}, 0}, {1, {B, 1}, 0.2}, {2, {G, 2}, 0.2}},
};

// When seat 0 or 2 takes, only seat 2 reacts. When seat 1 or 3 takes, the other of those two
// reacts first and the taker follows with a wait of 0.4.
constexpr SeatReaction kSucceedA[] = {{2, {G, 0}, 0}};
constexpr SeatReaction kSucceedB[] = {{3, {G, 0}, 0}, {1, {G, 1}, 0.4}};
constexpr SeatReaction kSucceedC[] = {{2, {G, 1}, 0}};
constexpr SeatReaction kSucceedD[] = {{1, {G, 0}, 0}, {3, {G, 1}, 0.4}};

}  // namespace

// Any text other than exactly "good" counts as Bad.
ReactionKind ReactionKindOf(std::string_view state) {
  return state == "good" ? ReactionKind::Good : ReactionKind::Bad;
}

std::string_view ReactionStateText(ReactionKind kind) {
  return kind == ReactionKind::Good ? "good" : "bad";
}

Reaction PickerReaction(PickerButton button) {
  switch (button) {
    case PickerButton::A:
      return {G, 2};
    case PickerButton::B:
      return {G, 1};
    case PickerButton::C:
      return {G, 0};
    case PickerButton::D:
      return {B, 2};
    case PickerButton::E:
      return {B, 1};
    case PickerButton::F:
      return {B, 0};
  }
  // Reached only by a value outside the six buttons; it gives the same reaction as C.
  return {G, 0};
}

std::span<const SeatReaction> NilFailReactions(int failedSeat) {
  // A seat outside 0 to 3 gives an empty span, so a loop over it shows nothing.
  if (failedSeat < 0 || failedSeat > 3) return {};
  return kNilFail[failedSeat];
}

std::span<const SeatReaction> ScoreSucceedReactions(int takingSeat) {
  switch (takingSeat) {
    case 0:
      return kSucceedA;
    case 1:
      return kSucceedB;
    case 2:
      return kSucceedC;
    case 3:
      return kSucceedD;
  }
  return {};
}

}  // namespace presentation
