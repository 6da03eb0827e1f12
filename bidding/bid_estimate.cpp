#include "bidding/bid_estimate.h"

namespace bidding {

namespace {

using model::Card;
using model::Rank;
using model::Suit;

// A weak hand is still bid 1 when it holds a card that is very likely to take a trick: an ace,
// or the king of spades.
bool HoldsSureTrick(std::span<const Card> cardList) {
  for (Card card : cardList) {
    if (card.rank == Rank::Ace) return true;
    if (card == Card{Suit::Spades, Rank::King}) return true;
  }
  return false;
}

}  // namespace

int CalculationOfBotDeck(std::span<const Card> cardList) {
  int spades = 0;
  int highSideCards = 0;
  for (Card card : cardList) {
    if (card.suit == Suit::Spades)
      ++spades;
    else if (card.rank == Rank::King || card.rank == Rank::Ace)
      ++highSideCards;
  }
  return spades <= 3 ? spades + highSideCards - 2 : spades + highSideCards - 1;
}

BidEstimate EstimateBid(const BidEstimateInput& input, plat::Random& random) {
  BidEstimate result;
  if (input.seat < 0 || input.seat > 3) return result;
  result.rawValue = CalculationOfBotDeck(input.hand);
  int value = result.rawValue;
  if (value <= 0) {
    if (HoldsSureTrick(input.hand)) {
      result.bid = 1;
      result.rule = BidRule::HighCardBidsOne;
    } else if (random.Range(0, 100) <= 54) {
      result.bid = 0;
      result.rule = BidRule::DrawnNil;
    } else {
      result.bid = 1;
      result.rule = BidRule::DrawnOne;
    }
  } else if (value <= 4) {
    result.bid = value;
    result.rule = BidRule::RawValue;
  } else if (input.seat == 0 || input.seat == 2) {
    // Team A's seats shade a strong hand by a random 1 or 2; the others always by 1.
    result.bid = value - random.Range(1, 3);
    result.rule = BidRule::ReducedByDraw;
  } else {
    result.bid = value - 1;
    result.rule = BidRule::ReducedByOne;
  }
  return result;
}

int BiddingPredictionAlgorithm(const BidEstimateInput& input, plat::Random& random) {
  return EstimateBid(input, random).bid;
}

bool IsPlayerBidAllowed(int bid, model::GameMode mode, int partnerBid) {
  if (bid < 0 || bid > 13) return false;
  if (mode != model::GameMode::Team) return true;
  return bid < 14 - partnerBid;
}

}  // namespace bidding
