/*
 * Builds and deals the 52 codes, with seat A's hand weighted by a preset. The presets run in
 * cycles of three deals: two different presets, then a plain deal that starts the cycle over. Seat
 * A draws first and its codes leave the deck, so the other seats share exactly the 39 left.
 */
#include "table/dealer.h"

#include <algorithm>

namespace table {

std::vector<std::string> GenerateDeck() {
  std::vector<std::string> deck;
  deck.reserve(52);
  for (const char* s : kSuits)
    for (const char* v : kValues)
      deck.push_back(std::string(s) + v);
  return deck;
}

Dealer::Dealer() {
  for (const char* v : kValues)
    spadesList.push_back(std::string("S") + v);
  aceList = {"H13", "D13", "C13"};
  royalList = {"H10", "H11", "H12", "D10", "D11", "D12", "C10", "C11", "C12"};
}

void Dealer::DealCards(plat::Random& rng) {
  for (auto& h : hands)
    h.clear();
  deck = GenerateDeck();
  Shuffle(deck, rng);
  DealPlayerCards(rng);
  for (int seat = 1; seat < 4; ++seat) {
    for (int i = 0; i < 13; ++i) {
      hands[seat].push_back(deck.front());
      deck.erase(deck.begin());
    }
  }
}

void Dealer::DealPlayerCards(plat::Random& rng) {
  std::vector<int> candidates;
  for (int p = 1; p <= 4; ++p)
    if (std::find(pickList.begin(), pickList.end(), p) == pickList.end()) candidates.push_back(p);
  // Drawn even when a plain deal follows, so moving it below the check would change the deals a
  // seed gives.
  int r = rng.Range(0, static_cast<int>(candidates.size()));
  if (pickList.size() >= 2) {
    pickList.clear();
    chosenPick = 5;
  } else {
    chosenPick = candidates[r];
    pickList.push_back(chosenPick);
  }
  Shuffle(spadesList, rng);
  Shuffle(aceList, rng);
  Shuffle(royalList, rng);
  // Each entry of the preset table names the lowest and highest count of a kind, both included.
  auto draw = [&](int lo, int hi) { return lo == hi ? lo : rng.Range(lo, hi + 1); };
  int spades = 0, aces = 0, faces = 0;
  switch (chosenPick) {
    case 1:
      spades = draw(5, 6), aces = draw(1, 2), faces = draw(2, 3);
      break;
    case 2:
      spades = draw(1, 2), aces = draw(2, 3), faces = draw(3, 4);
      break;
    case 3:
      spades = draw(1, 1), aces = draw(1, 2), faces = draw(1, 2);
      break;
    case 4:
      spades = draw(1, 1), aces = draw(1, 1), faces = draw(1, 2);
      break;
    default:
      PickChosenCards(deck, 13);
      return;
  }
  // The preset counts are minimums, since the rest comes from the mixed deck. Preset 1 at its
  // lowest is 5 + 1 + 2 = 8, leaving 5.
  int rest = 13 - spades - aces - faces;
  PickChosenCards(spadesList, spades);
  PickChosenCards(aceList, aces);
  PickChosenCards(royalList, faces);
  PickChosenCards(deck, rest);
}

// The three preset lists share no code, so nothing is dealt twice. Reading the deck itself skips
// cards, as it shrinks while i grows.
void Dealer::PickChosenCards(const std::vector<std::string>& chosenList, int chosenCount) {
  for (int i = 0; i < chosenCount; ++i) {
    // The list may be the deck itself, so the code is copied before the deck changes.
    std::string code = chosenList[i];
    hands[0].push_back(code);
    auto it = std::find(deck.begin(), deck.end(), code);
    if (it != deck.end()) deck.erase(it);
  }
}

}  // namespace table
