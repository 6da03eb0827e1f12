#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/random.h"

namespace table {

// Shuffles a list in place (Fisher-Yates from the end) with the program's random source.
template <class T>
void Shuffle(std::vector<T>& list, plat::Random& rng) {
  int n = static_cast<int>(list.size());
  while (n > 1) {
    int k = rng.Range(0, n);
    n -= 1;
    std::swap(list[k], list[n]);
  }
}

// The suit letters and rank texts in deck order.
inline constexpr std::array<const char*, 4> kSuits{"C", "D", "H", "S"};
inline constexpr std::array<const char*, 13> kValues{"01", "02", "03", "04", "05", "06", "07",
                                                     "08", "09", "10", "11", "12", "13"};

// The 52 codes suit by suit ("C01".."C13", "D..", "H..", "S..").
std::vector<std::string> GenerateDeck();

// The deck, seat A's preset cycle and the hands of one deal, free of the scene so the deal can
// be replayed and tested from a seed.
struct Dealer {
  std::vector<std::string> deck;
  std::vector<std::string> spadesList;
  std::vector<std::string> aceList;
  std::vector<std::string> royalList;
  std::vector<int> pickList;  // presets used in the current cycle
  int chosenPick = 0;         // 1..4 a preset, 5 a plain deal
  std::array<std::vector<std::string>, 4> hands;

  Dealer();
  // Deals a whole round into `hands`: seat A by its cycle, the bots from the shuffled rest.
  void DealCards(plat::Random& rng);
  // Seat A's 13 cards.
  void DealPlayerCards(plat::Random& rng);
  // Takes the codes at positions 0..count-1 of a list for seat A, each leaving the deck.
  void PickChosenCards(const std::vector<std::string>& chosenList, int chosenCount);
};

}  // namespace table
