#pragma once

#include <array>

#include "platform/engine.h"

namespace presentation {
class SmileManager;
}
namespace scoring {
class ScoreManager;
class ScoreboardManager;
}  // namespace scoring

namespace bidding {

// Shows a nil mark at every seat that bid nil, turns it into a failed nil when that seat wins a
// trick, and answers whether a seat's or a team's nil has failed. The nil state itself follows
// from the bids and trick counts of ScoreManager.
class NilManager : public plat::Behaviour {
 public:
  explicit NilManager(plat::Scene& scene);

  // The managers the nil marks call, set by the scene builder (see platform/peer.h). All are
  // optional: without the scores no nil is known, without the others nothing else is shown.
  struct Peers {
    scoring::ScoreManager* scores = nullptr;
    scoring::ScoreboardManager* scoreboard = nullptr;
    presentation::SmileManager* smiles = nullptr;
  };
  Peers peers;

  // The nil marks (each with a child text "Txt") and the failed-nil marks by seat, set by the
  // scene builder: nilList[seat] for playerANil .. playerDNil, nilFailList[seat] for
  // playerAFail .. playerDFail.
  std::array<plat::Element*, 4> nilList{};
  std::array<plat::Element*, 4> nilFailList{};

  // Shows the nil mark of a seat that has just declared nil, with "+" and the nil value.
  void ActivatePlayerNil(int chosenPlayer);
  // Called with a trick winner before the trick is counted: fails the seat's nil if it bid nil,
  // and in a team game takes the nil off the team's shown total on its first trick.
  void SetPlayerNilState(int chosenPlayer);
  // Turns a seat's nil mark into a failed one, once per round.
  void FailPlayerNil(int chosenPlayer);
  // Hides the four nil marks.
  void RemoveAllNils();
  // True when the seat bid nil and has taken at least one trick.
  bool CheckPlayerNilState(int chosenPlayer) const;
  // True when neither seat A nor seat C has a failed nil.
  bool NilCheckTeamA() const;
  // True when neither seat B nor seat D has a failed nil.
  bool NilCheckTeamB() const;

 private:
  int NilValue() const;
};

}  // namespace bidding
