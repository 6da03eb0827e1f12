#include "table/table_state.h"

#include <cstdio>
#include <cstdlib>

namespace table {

std::vector<std::string> HandCodes(const HandsState& hands, int seat) {
  switch (seat) {
    case 0: {
      std::vector<std::string> codes;
      codes.reserve(hands.playerACards.size());
      for (const plat::Element* card : hands.playerACards)
        codes.push_back(card->Name());
      return codes;
    }
    case 1:
      return hands.playerBCardList;
    case 2:
      return hands.playerCCardList;
    case 3:
      return hands.playerDCardList;
    default:
      return {};
  }
}

TableState* FindCurrentTable(plat::Engine& engine) {
  plat::Scene* scene = engine.CurrentScene();
  auto* owner = scene ? scene->FindManager<TableStateOwner>() : nullptr;
  return owner ? &owner->state : nullptr;
}

TableState& CurrentTable(plat::Engine& engine) {
  if (TableState* state = FindCurrentTable(engine)) return *state;
  std::fprintf(stderr, "The current scene has no table.\n");
  std::abort();
}

}  // namespace table
