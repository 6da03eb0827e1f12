#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/peer.h"
#include "table/table_state.h"

namespace presentation {
class SoundManager;
class SpadesBrokenManager;
}  // namespace presentation

namespace table {

class AlignmentManager;
class BotManager;
class DeckManager;
class GameLogic;
class TurnManager;

// Puts one card into the trick: seat A's touched card or a bot's chosen card.
class ThrowCardManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  void Awake() override;

  // The table's state of the game under way; required, set by the scene builder.
  plat::Required<TableState> state;
  // The managers a played card moves on, set by the scene builder (see platform/peer.h).
  struct Peers {
    // Required: the rest of the table.
    plat::Required<DeckManager> deck;
    plat::Required<AlignmentManager> alignment;
    plat::Required<TurnManager> turn;
    plat::Required<BotManager> bots;
    plat::Required<GameLogic> logic;
    // Optional: the sounds and the spades-broken effect.
    presentation::SoundManager* sound = nullptr;
    presentation::SpadesBrokenManager* spadesBroken = nullptr;
  };
  Peers peers;

  // The spots where each seat's played card lands, and the parent of the trick's cards.
  // playerLocation[seat] for playerALocation .. playerDLocation.
  std::array<plat::Element*, 4> playerLocation{};
  plat::Element* midCardLocation = nullptr;

  // Plays seat A's card element.
  void ThrowCard(plat::Element* pickedCard);
  // Plays the bot card `cardName` from the bot's face-down elements.
  void BotThrowCard(const std::string& cardName, std::vector<plat::Element*>& chosenList);
  // Trick bookkeeping: the led suit and the winning card.
  void SetSuit(const std::string& cardName);
  void SetHighestSuit(const std::string& cardName);
  // Breaks spades when a spade trumps the trick.
  void SpadesBrokenControl();
  // Shades the trick so that the winning card alone is in full colour.
  void CardColorChange(plat::Element* chosenCard);
  void ColorChangeAction(plat::Element* chosenCard);

 private:
  void BreakSpades();
  void AfterCard(bool seatA);
};

}  // namespace table
