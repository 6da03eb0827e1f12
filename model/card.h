#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The cards of the game and their text form. A card's code ("S07": suit letter, rank 01..13) is
// how it is named in element names, sprite paths, the store and the event log; inside the game it
// is a `Card`.
namespace model {

// The four suits in deck order; spades are always trump.
enum class Suit : std::uint8_t { Clubs, Diamonds, Hearts, Spades };

// Suit letters in deck order; a suit's index is the position of its letter here.
inline constexpr std::string_view kSuitLetters = "CDHS";

// The rank of a card, 1 for the two up to 13 for the ace.
enum class Rank : std::uint8_t {
  Two = 1,
  Three,
  Four,
  Five,
  Six,
  Seven,
  Eight,
  Nine,
  Ten,
  Jack,
  Queen,
  King,
  Ace,
};

// One card.
struct Card {
  Suit suit = Suit::Clubs;
  Rank rank = Rank::Two;
  friend bool operator==(Card, Card) = default;
};

// The index 0..3 of a suit in deck order, for tables indexed by suit.
constexpr int Index(Suit suit) {
  return static_cast<int>(suit);
}
// The value 1..13 of a rank, for comparisons and tables indexed by rank.
constexpr int Value(Rank rank) {
  return static_cast<int>(rank);
}
// The suit letter ('S' for spades).
constexpr char LetterOf(Suit suit) {
  return kSuitLetters[static_cast<std::size_t>(suit) & 3];
}
// The suit of a letter, or nothing for a letter that names no suit.
constexpr std::optional<Suit> SuitFromLetter(char letter) {
  switch (letter) {
    case 'C':
      return Suit::Clubs;
    case 'D':
      return Suit::Diamonds;
    case 'H':
      return Suit::Hearts;
    case 'S':
      return Suit::Spades;
    default:
      return std::nullopt;
  }
}

// Reads a card code such as "S07"; nothing when the text is not a card code. The bots read every
// card of the round's records with it at each decision, so it is kept inline.
constexpr std::optional<Card> ParseCard(std::string_view code) {
  if (code.size() != 3) return std::nullopt;
  std::optional<Suit> suit = SuitFromLetter(code[0]);
  if (!suit) return std::nullopt;
  if (code[1] < '0' || code[1] > '9' || code[2] < '0' || code[2] > '9') return std::nullopt;
  int rank = (code[1] - '0') * 10 + (code[2] - '0');
  if (rank < 1 || rank > 13) return std::nullopt;
  return Card{*suit, static_cast<Rank>(rank)};
}
// The code of a card ("S07", "H12").
std::string CodeOf(Card card);

// Splits a list of card codes separated by spaces, for writing hands in tests and tools.
std::vector<std::string> ParseCards(std::string_view text);

// The cards of a list of codes, in order; a code that names no card is left out.
std::vector<Card> CardsOfCodes(std::span<const std::string> codes);

// Prints a list of card codes compactly, grouped by suit in deck order with the highest rank
// first, for example "C: A 10 2 | D: - | H: K Q | S: J 3", so failing checks read at a glance.
std::string HandToString(std::span<const std::string> cards);

}  // namespace model
