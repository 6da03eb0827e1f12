#pragma once

#include <cstdint>
#include <string_view>

namespace model {

// The four seats: A is the local player, C its partner across the table, B and D the opponents.
enum class Seat : std::uint8_t { A, B, C, D };

// The order in which the seats play: "clock" runs A -> D -> C -> B, "anticlock" A -> B -> C -> D.
enum class TurnPath : std::uint8_t { Clock, Anticlock };

// The index 0..3 of a seat, for arrays indexed by seat.
constexpr int Index(Seat seat) {
  return static_cast<int>(seat);
}
// The seat of an index 0..3.
constexpr Seat SeatAt(int index) {
  return static_cast<Seat>(index & 3);
}
// The seat across the table.
constexpr Seat PartnerOf(Seat seat) {
  return SeatAt(Index(seat) + 2);
}

// The seat that plays after `seat` along a turn path.
constexpr Seat NextSeat(Seat seat, TurnPath path) {
  return path == TurnPath::Clock ? SeatAt(Index(seat) + 3) : SeatAt(Index(seat) + 1);
}
// The seat that played before `seat` along a turn path.
constexpr Seat PreviousSeat(Seat seat, TurnPath path) {
  return NextSeat(SeatAt(Index(seat) + 2), path);
}

// Reads the stored turn path; anything but "clock" runs anticlockwise.
constexpr TurnPath TurnPathFromText(std::string_view text) {
  return text == "clock" ? TurnPath::Clock : TurnPath::Anticlock;
}
// The text of a turn path as it is stored and logged.
constexpr std::string_view TextOf(TurnPath path) {
  return path == TurnPath::Clock ? "clock" : "anticlock";
}

}  // namespace model
