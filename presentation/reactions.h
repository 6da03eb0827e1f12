#pragma once

#include <array>
#include <span>
#include <string_view>

namespace presentation {

// A reaction's kind: the "good" pictures or the "bad" ones.
enum class ReactionKind { Good, Bad };

// One reaction: its kind and its number 0, 1 or 2 among the pictures of that kind.
struct Reaction {
  ReactionKind kind;
  int number;
  friend constexpr bool operator==(Reaction, Reaction) = default;
};

// The kind a stored or passed state names: "good" is good, any other text bad.
ReactionKind ReactionKindOf(std::string_view state);
// The text of a kind, "good" or "bad".
std::string_view ReactionStateText(ReactionKind kind);

// The six buttons of the player's emoji picker, in their order on the picker.
enum class PickerButton { A, B, C, D, E, F };
inline constexpr std::array<PickerButton, 6> kPickerButtons = {
    PickerButton::A, PickerButton::B, PickerButton::C,
    PickerButton::D, PickerButton::E, PickerButton::F,
};

// The reaction a picker button sends.
Reaction PickerReaction(PickerButton button);

// One bubble of a bot reaction: the seat that reacts, its reaction, and the wait after the
// previous bubble of the same event (the first one's wait is the event's random delay).
struct SeatReaction {
  int seat;
  Reaction reaction;
  double waitBefore;
  friend constexpr bool operator==(SeatReaction, SeatReaction) = default;
};

// The delay before the first bubble of a bot reaction is drawn uniformly from this range.
inline constexpr float kReactionDelayMin = 0.4f;
inline constexpr float kReactionDelayMax = 0.8f;

// The table's reaction to a failed nil of a seat: the failing seat and its partner unhappy, the
// opponents happy, seat A never among them. Empty for a seat outside 0..3.
std::span<const SeatReaction> NilFailReactions(int failedSeat);

// The reaction when the trick just taken by a seat brings its team exactly to its bid.
// Empty for a seat outside 0..3.
std::span<const SeatReaction> ScoreSucceedReactions(int takingSeat);

}  // namespace presentation
