#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/card.h"
#include "model/game_settings.h"
#include "model/seat.h"
#include "platform/engine.h"

namespace table {

// The four hands, indexed by seat (0 A .. 3 D): the codes of each seat (seat A's only until its
// card elements are made), `cardList[seat]` for playerACardList .. playerDCardList, and the card
// elements of each seat, `cards[seat]` for playerACards .. playerDCards.
struct HandsState {
  std::array<std::vector<std::string>, 4> cardList;
  std::array<std::vector<plat::Element*>, 4> cards;
};

// The trick in play and the game-end state.
struct TrickState {
  std::vector<plat::Element*> thrownCardList;
  std::vector<plat::Element*> collectedCardList;
  std::vector<std::string> thrownCardRecords;
  int playCount = 0;
  std::optional<model::Suit> chosenSuit;  // the led suit, nothing before the lead
  int highest = 0;
  int highestPlayer = -1;  // the seat of the card that wins so far, -1 before the lead
  bool spadesBroken = false;
  int lastWinner = -1;  // the seat that won the trick being gathered, -1 between tricks
  std::string winnerCard;
  plat::Element* winnerCardObject = nullptr;
  int endTurnCount = 0;
  model::GameState gameState = model::GameState::Playing;
};

// Whose turn it is and the turn path of the game under way.
struct TurnState {
  int playerTurn = 0;
  model::TurnPath turnPath = model::TurnPath::Clock;
};

// The table's state of the game under way: the hands, the trick and the turn. There is one per
// table scene, owned by the scene (TableStateOwner), and the scene builder hands it to every
// manager that reads or changes it, as it hands them their peers.
struct TableState {
  HandsState hands;
  TrickState trick;
  TurnState turn;
};

// The codes of a seat's hand in hand order. Seat A's code list is emptied when its card elements
// are made, so its codes are the names of its elements; a seat outside 0..3 has none.
std::vector<std::string> HandCodes(const HandsState& hands, int seat);

// The owner of the table state: a manager of the table scene that does nothing else, so the
// state lives exactly as long as the scene and a new table starts from a clear one.
class TableStateOwner : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  ~TableStateOwner() override;
  TableState state;
};

// For code that looks at the table from outside the scene (the program's players, the headless
// runner's log, tests): the state of the table in the current scene, or null without one.
TableState* FindCurrentTable(plat::Engine& engine);
// The same, for code that runs only while a table is loaded; stops the program without one.
TableState& CurrentTable(plat::Engine& engine);
inline HandsState& Hands(plat::Engine& engine) {
  return CurrentTable(engine).hands;
}
inline TrickState& Trick(plat::Engine& engine) {
  return CurrentTable(engine).trick;
}
inline TurnState& Turn(plat::Engine& engine) {
  return CurrentTable(engine).turn;
}

}  // namespace table
