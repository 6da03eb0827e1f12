#pragma once

#include <span>
#include <vector>

#include "model/card.h"
#include "model/game_options.h"
#include "platform/random.h"

namespace bidding {

// The hand whose bid is estimated and the seat that holds it. Nothing else enters the estimate:
// difficulty, game mode, the bids already made and the score do not change it.
struct BidEstimateInput {
  // The 13 cards of the seat's hand.
  std::vector<model::Card> hand;
  // The seat index 0..3 (A..D); seat A is estimated for the bidding hint.
  int seat = 1;
};

// Which rule of the estimate produced the bid, so a test or a log can say why.
enum class BidRule {
  SeatOutOfRange,   // Not a seat: the bid is 1 and nothing is drawn.
  HighCardBidsOne,  // Raw value 0 or less, but an ace or the king of spades: the bid is 1.
  DrawnNil,         // Raw value 0 or less and the draw fell on 0..54: a nil bid.
  DrawnOne,         // Raw value 0 or less and the draw fell on 55..99: the bid is 1.
  RawValue,         // Raw value 1..4 is bid as it stands.
  ReducedByDraw,    // Raw value 5 or more at seat A or C: reduced by a drawn 1 or 2.
  ReducedByOne,     // Raw value 5 or more at seat B or D: reduced by 1.
};

// The outcome of one estimate: the raw hand value, the bid (0 = nil) and the rule that gave it.
struct BidEstimate {
  int rawValue = 0;
  int bid = 1;
  BidRule rule = BidRule::SeatOutOfRange;
};

// The raw hand value: every spade and every side-suit king or ace counts one, less 2 with three
// spades or fewer and less 1 with four or more. May be 0 or negative.
int CalculationOfBotDeck(std::span<const model::Card> cardList);

// The bid estimate of one seat, drawing from `random` exactly as the bidding does so that a
// seed replays a game: one draw in [0, 100) for a weak hand without an ace or the king of
// spades, one draw in [1, 3) for a strong hand at seat A or C, no draw otherwise.
BidEstimate EstimateBid(const BidEstimateInput& input, plat::Random& random);

// The bid alone (0 = nil, otherwise 1..11), as the bidding sequence stores it for the seat.
int BiddingPredictionAlgorithm(const BidEstimateInput& input, plat::Random& random);

// The only team limit of the bidding: in a partner game the local player may not pick a bid
// that would bring the team above 13 tricks once seat C has bid. The bots' own bids have no cap.
bool IsPlayerBidAllowed(int bid, model::GameMode mode, int partnerBid);

}  // namespace bidding
