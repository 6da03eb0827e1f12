#include "table/game_sequences.h"

#include <memory>

namespace table {
namespace {

// The owner of the game under way. A fresh token per game keeps the owner keys of two games
// apart; the previous token is freed only after the new one exists, so no address repeats.
struct GameGenerationState {
  std::unique_ptr<int> token = std::make_unique<int>(0);
  std::uint64_t generation = 0;
};

GameGenerationState& State(plat::Engine& engine) {
  return engine.Global<GameGenerationState>();
}

}  // namespace

plat::SequenceId StartGameSequence(plat::Engine& engine, plat::Task task) {
  return engine.Start(State(engine).token.get(), std::move(task));
}

void BeginNewGameGeneration(plat::Engine& engine) {
  auto& state = State(engine);
  engine.Sequences().CancelOwner(state.token.get());
  auto next = std::make_unique<int>(0);
  state.token = std::move(next);
  state.generation += 1;
}

std::uint64_t GameGeneration(plat::Engine& engine) {
  return State(engine).generation;
}

plat::OwnerKey GameOwner(plat::Engine& engine) {
  return State(engine).token.get();
}

}  // namespace table
