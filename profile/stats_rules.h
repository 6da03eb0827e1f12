#pragma once

// The computations behind the player's statistics: the record of the latest results, the win and
// bid rates, and which rounds and scores count. Store access stays with the statistics keeper.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace profile {

// How many results the last-matches record keeps.
inline constexpr std::size_t kLastMatchesKept = 5;

// Adds a result ("W" or "L") to the record, which stays in order of play, oldest first: the new
// result enters at the end and, when the record is full, the oldest leaves. Other texts are not
// results and leave the record as it was.
void AddLastMatch(std::vector<std::string>& lastMatches, std::string_view chosenState);
// The stored form of the record: the results joined by "," ("" for no result).
std::string JoinLastMatches(const std::vector<std::string>& lastMatches);
// The record read back from its stored form. Pieces that are not "W" or "L" are dropped, and of a
// longer list only the five most recent results are kept.
std::vector<std::string> SetLastMatchesStart(std::string_view stored);
// The image of a result slot: the win or loss image, or "" (the slot keeps its own image).
std::string_view MatchImage(std::string_view entry);

// A rate as a whole percentage, truncated exactly in integers (1 in 3 is 33, 53 in 100 is 53);
// 0 when the divisor is 0 or less.
int RatePercent(long long count, long long divisor);
// The win rate of the statistics popup: games won out of games started.
int WinRate(int winGeneral, int gameCount);
// The bid rate of the statistics popup: rounds made out of bids placed.
int BidRate(int winRound, int bidCount);
// The rate text: the percent sign first, for example %53.
std::string RateText(int rate);
// The fill of a rate bar: the rate hundredths.
float RateFill(int rate);
// The wait between the steps of a rate's count-up, so that the whole count takes 0.9 s; 0 when
// there is nothing to count.
double RateCountDelay(int rate);

// True when the player made the round: at least the tricks bid and, for a nil bid, no trick.
bool RoundMade(int bid, int tricks);
// The total score after a round's or a reward's score: only a score above 0 is added, and the
// total stops at the largest 32-bit value rather than wrapping round.
int TotalScoreAfter(int totalScore, int score);
// A counter after adding to it: it stops at the largest (or smallest) 32-bit value rather than
// wrapping round, whatever value the store held.
int CountAfter(int count, long long add);
// True when the previous game was left before it ended ("Last Game" still reads "started").
bool GameWasAbandoned(std::string_view lastGame);

}  // namespace profile
