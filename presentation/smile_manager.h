#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "presentation/reactions.h"

namespace presentation {

class SoundManager;

// The elements and pictures the reactions work on, filled by the scene.
struct SmileView {
  // Picture paths of the two layers of each reaction, by reaction number: `goodSmilesA` and
  // `goodSmilesB` for the good reactions, `badSmilesA` and `badSmilesB` for the bad ones.
  std::array<std::string, 3> goodSmilesA{"Images/Reactions/GoodA0", "Images/Reactions/GoodA1",
                                         "Images/Reactions/GoodA2"};
  std::array<std::string, 3> goodSmilesB{"Images/Reactions/GoodB0", "Images/Reactions/GoodB1",
                                         "Images/Reactions/GoodB2"};
  std::array<std::string, 3> badSmilesA{"Images/Reactions/BadA0", "Images/Reactions/BadA1",
                                        "Images/Reactions/BadA2"};
  std::array<std::string, 3> badSmilesB{"Images/Reactions/BadB0", "Images/Reactions/BadB1",
                                        "Images/Reactions/BadB2"};
  // Each seat's bubble and its two picture layers, by seat index.
  std::array<plat::Element*, 4> smileContainers{};
  std::array<plat::Element*, 4> smileA{};
  std::array<plat::Element*, 4> smileB{};
  // The player's emoji picker.
  plat::Element* playerSmileContainer = nullptr;
};

// The emoji reactions: the seats' speech bubbles, the player's picker with its spam protection,
// and the bots' reactions to a failed nil and to a team reaching its bid.
class SmileManager : public plat::Behaviour {
 public:
  using Behaviour::Behaviour;
  ~SmileManager() override;
  void Start() override;

  // The elements, and the peer that plays the bubble's pop.
  SmileView view;
  SoundManager* sound = nullptr;

  // Set while the player may not send another reaction.
  bool smileSpamProtector = false;

  // Shows a reaction in the bubble of a seat: "good" takes the good pictures, anything else the
  // bad ones. A reaction that starts while the seat's bubble shows takes the bubble over.
  plat::Task BubbleAction(int chosenPlayer, std::string state, int imageNo);
  // The table's reaction when a seat that bid nil takes its first trick (team games).
  plat::Task NilFailSmile(int chosenPlayer);
  // The reaction when the trick just taken by a seat brings its team exactly to its bid.
  plat::Task ScoreSucceed(int chosenPlayer);
  // The player's emoji button: opens or closes the picker unless a reaction was just sent.
  void PlayerSmileAction();
  // The six buttons of the picker.
  void SmileAAction();
  void SmileBAction();
  void SmileCAction();
  void SmileDAction();
  void SmileEAction();
  void SmileFAction();
  void SmileAction(PickerButton button);
  // Opens the picker, or closes it if it is showing (or on its way to showing).
  plat::Task BiddingPopup();
  // Pops the main layer of a bubble and fades its second layer in.
  plat::Task ImageAction(plat::Element* chosenA, plat::Element* chosenB);
  // Keeps the player from sending another reaction for 3 s.
  plat::Task SmileProtectorAction();

  // Ends every reaction under way and closes the bubbles, so that nothing of the previous game
  // shows or runs into the new one.
  void NewGame();

 private:
  plat::Task RunReactions(std::span<const SeatReaction> reactions);
  int SeatOfLayer(const plat::Element* layer) const;
  void StartReaction(plat::Task task);

  // Each bubble's current reaction; a step of an earlier one finds it changed and stops.
  std::array<std::uint64_t, 4> bubbleTurn_{};
  std::uint64_t pickerTurn_ = 0;
  // Where a picker toggle under way is heading: true opening, false closing.
  std::optional<bool> pickerHeading_;
  std::uint64_t gameTurn_ = 0;
  // The owner of the reactions' sequences, so that a new game ends them without touching the
  // player's picker and spam protection.
  char reactionsOwner_ = 0;
};

}  // namespace presentation
