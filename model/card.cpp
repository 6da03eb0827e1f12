/*
 * Converts cards to and from their three-character codes and prints hands for reading. ParseCards
 * only cuts text at spaces, while CardsOfCodes and HandToString parse each code and handle bad
 * ones in their own way.
 */
#include "model/card.h"

#include <array>

namespace model {

std::string CodeOf(Card card) {
  int rank = Value(card.rank);
  std::string code(3, '0');
  code[0] = LetterOf(card.suit);
  // The rank is padded to two digits: 7 gives "07" and 12 gives "12".
  code[1] = static_cast<char>('0' + rank / 10);
  code[2] = static_cast<char>('0' + rank % 10);
  return code;
}

std::vector<std::string> ParseCards(std::string_view text) {
  std::vector<std::string> cards;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find(' ', pos);
    if (end == std::string_view::npos) end = text.size();
    // Repeated, leading or trailing spaces give an empty piece, which is skipped.
    if (end > pos) cards.emplace_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return cards;
}

std::vector<Card> CardsOfCodes(std::span<const std::string> codes) {
  std::vector<Card> cards;
  cards.reserve(codes.size());
  // Codes that do not parse are dropped, so the result can be shorter than the input.
  for (const std::string& code : codes)
    if (std::optional<Card> card = ParseCard(code)) cards.push_back(*card);
  return cards;
}

std::string HandToString(std::span<const std::string> cards) {
  static constexpr std::array<const char*, 14> kRankNames = {"?", "2", "3",  "4", "5", "6", "7",
                                                             "8", "9", "10", "J", "Q", "K", "A"};
  // Cards are marked in a table instead of sorted, so a duplicate prints once.
  std::array<std::array<bool, 14>, 4> held{};
  std::string unknown;
  for (const std::string& code : cards) {
    if (std::optional<Card> card = ParseCard(code)) {
      held[Index(card->suit)][Value(card->rank)] = true;
    } else {
      // Bad codes are gathered apart and printed after the four suits.
      unknown += " ?" + code;
    }
  }
  std::string out;
  for (int suit = 0; suit < 4; ++suit) {
    if (suit > 0) out += " | ";
    out += kSuitLetters[suit];
    out += ':';
    bool any = false;
    for (int rank = 13; rank >= 1; --rank) {
      if (!held[suit][rank]) continue;
      out += ' ';
      out += kRankNames[rank];
      any = true;
    }
    if (!any) out += " -";
  }
  return out + unknown;
}

}  // namespace model
