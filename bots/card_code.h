#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bots {

// Suit letters in deck order; a suit index is the position of its letter in this string.
inline constexpr std::string_view kSuitLetters = "CDHS";

// Suit indices of the four suits.
enum Suit : int { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

// A card code taken apart: its suit index and its rank value 1..13 (13 the ace).
struct Card {
  int suit = Clubs;
  int rank = 0;
};

// Splits a card code such as "S07" into suit and rank; false when the text is not a card code.
bool ParseCardCode(std::string_view code, Card* card);

// Builds the card code of a suit index and a rank value ("S07", "H12").
std::string CardCode(int suit, int rank);

// Splits a list of card codes separated by spaces, for writing hands in tests and tools.
std::vector<std::string> ParseCards(std::string_view text);

// Prints a list of card codes compactly, grouped by suit in deck order with the highest rank
// first, for example "C: A 10 2 | D: - | H: K Q | S: J 3", so failing checks read at a glance.
std::string HandToString(std::span<const std::string> cards);

}  // namespace bots
