#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/peer.h"
#include "table/table_state.h"

namespace presentation {
class SoundManager;
}

namespace table {

// Sorts seat A's hand, keeps it split by suit and lays the four hands out as fans.
class AlignmentManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  void Awake() override;

  // The table's state of the game under way, whose hands it lays out; required, set by the scene
  // builder.
  plat::Required<TableState> state;

  // The parents of the four hands by seat, playerContainer[seat] for playerAContainer ..
  // playerDContainer; the bots' containers are rotated to their side.
  std::array<plat::Element*, 4> playerContainer{};
  // Optional peer, set by the scene builder (see platform/peer.h): the deal-in's sounds.
  presentation::SoundManager* sound = nullptr;

  // Seat A's hand split by suit, in hand order.
  std::vector<plat::Element*> listOfDiamonds, listOfClubs, listOfHearts, listOfSpades;
  // The suits seat A may play now ("H", "D", "C", "S"); empty while it is not seat A's turn.
  std::vector<std::string> chosenTypes;
  // Positions in seat A's cards (hands.cards[0]) of the cards of the suits in chosenTypes.
  std::vector<int> chosenCardList;

  // Sorts a new hand and starts the deal-in of all four hands.
  void AlignTheCards();
  // Lays seat A's hand out again and marks the playable cards.
  void AllignPlayerContainerSingleLine();
  // Lays seat A's hand out in two rows, seven cards above and the rest below.
  void AlignPlayerContainerTwoLines();
  // Lays seat A's hand out as the stored deck line asks: one line or two.
  void AlignPlayerContainer();
  // Lays out again the hand of the bot in playerTurn.
  void AlignOpponentContainer();

  // Fan arithmetic for a hand of playerCount cards.
  std::vector<float> GapCalculator(int playerCount) const;
  std::vector<float> GapCalculatorRest(int playerCount) const;
  std::vector<float> TwistCalculator(int playerCount) const;
  std::vector<float> HeightCalculator(const std::vector<float>& twistList) const;

  // The sorting steps and the playable positions.
  void DividingPlayerCards();
  void SortingPlayerCards();
  void ChosenCardList();

  // The timed sequences of the deal-in.
  plat::Task AlignPlayerCardsFirst(std::vector<float> gapList, std::vector<float> twistList,
                                   std::vector<float> heightList, int chosenCount);
  plat::Task AlignOpponentCardsFirst(plat::Element* chosenContainer,
                                     std::vector<plat::Element*> chosenPlayer);
  plat::Task FlipTheCard();

 private:
  float CardWidth() const;
  void MarkPlayableCards();
  // What the placement of a bot's card reads from its container: the container's rotation in
  // 0..360 degrees and whether the fan stands upright (seats C and D) or mirrored.
  struct OpponentFan {
    float angle;
    bool upright;
  };
  static OpponentFan FanOf(const plat::Element* container);
  void PlaceOpponentCard(const OpponentFan& fan, plat::Element* card, float x, float t, float h,
                         float duration);
};

}  // namespace table
