#include "table/table_state.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace table {

std::vector<std::string> HandCodes(const HandsState& hands, int seat) {
  if (seat < 0 || seat > 3) return {};
  if (seat != 0) return hands.cardList[seat];
  std::vector<std::string> codes;
  codes.reserve(hands.cards[0].size());
  for (const plat::Element* card : hands.cards[0])
    codes.push_back(card->Name());
  return codes;
}

namespace {

// The table found last, kept for the scene it was found in: the headless log asks for it at
// every card played.
struct FoundTable {
  std::uint64_t sceneLoad = 0;
  TableState* state = nullptr;
};

}  // namespace

TableStateOwner::~TableStateOwner() {
  auto& found = GetEngine().Global<FoundTable>();
  if (found.state == &state) found = {};
}

TableState* FindCurrentTable(plat::Engine& engine) {
  auto& found = engine.Global<FoundTable>();
  if (found.state && found.sceneLoad == engine.SceneLoads()) return found.state;
  plat::Scene* scene = engine.CurrentScene();
  auto* owner = scene ? scene->FindManager<TableStateOwner>() : nullptr;
  // A scene still being built may not have its table yet: only a table found is kept.
  found = {engine.SceneLoads(), owner ? &owner->state : nullptr};
  return found.state;
}

TableState& CurrentTable(plat::Engine& engine) {
  if (TableState* state = FindCurrentTable(engine)) return *state;
  std::fprintf(stderr, "The current scene has no table.\n");
  std::abort();
}

}  // namespace table
