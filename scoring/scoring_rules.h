#pragma once

// The rules of scoring as plain functions over plain data: what a round scores for a team or a
// seat, what the scoreboard previews while a round is played, and whether a game is over. The
// managers hold a ScoreState, call these functions and then animate the result.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/game_options.h"
#include "model/game_settings.h"
#include "platform/math.h"

namespace scoring {

// Every bid, trick count and score of the current round and game, as the score keeper holds them,
// indexed by seat 0..3 (A..D) and by team 0..1 (A, B): `playerBid[seat]` for playerABid ..
// playerDBid, `playerPoint[seat]` for playerAPoint .., `playerScore[seat]` for playerAScore ..,
// `teamBid[team]` for teamABid and teamBBid, and so on. A bid of 0 is a nil bid; a team's bid is
// the sum of its partners' bids, set as bids are declared.
struct ScoreState {
  std::array<std::int32_t, 4> playerScore{};
  std::array<std::int32_t, 4> playerBid{};
  std::array<std::int32_t, 4> playerPoint{};
  std::array<std::int32_t, 2> teamScore{};
  std::array<std::int32_t, 2> teamBid{};
  std::array<std::int32_t, 2> teamPoint{};

  friend bool operator==(const ScoreState&, const ScoreState&) = default;
};

// The team index of a team letter: 0 for "A", 1 for any other text.
constexpr int TeamIndex(std::string_view team) {
  return team == "A" ? 0 : 1;
}
// The team index of a seat: 0 for seats A and C (0, 2), 1 for every other seat.
constexpr int TeamIndexOfSeat(int seat) {
  return seat == 0 || seat == 2 ? 0 : 1;
}

// The seat index of a seat letter "A".."D", or nothing for any other text.
std::optional<int> SeatOfLetter(std::string_view letter);
// The team letter of a seat: "A" for seats A and C (0, 2), "B" for every other seat.
std::string_view TeamOfSeat(int seat);

// True when seat 0..3 bid nil and has taken a trick; false otherwise and for any other index.
bool CheckPlayerNilState(const ScoreState& s, int chosenPlayer);
// True when neither partner of the team has a failed nil ("A", or any other text for team B).
bool NilCheckTeam(const ScoreState& s, std::string_view chosenTeam);

// The nil part of a team's round score: +v for each partner whose nil holds, -v for each whose
// nil failed. Any text other than "A" reads team B.
int NilPointCalculation(const ScoreState& s, std::string_view chosenTeam, int chosenScore);
// The nil part of a seat's round score, the seat given by letter "A".."D" (0 for anything else).
int NilPointCalculationSolo(const ScoreState& s, std::string_view chosenPlayer, int chosenScore);

// How a round score is made up, so that a caller can show or check each part.
struct RoundScore {
  int bid = 0;         // the side's bid (a nil counts 0)
  int tricks = 0;      // the side's tricks, a nil bidder's included
  bool made = false;   // tricks >= bid
  int bidPoints = 0;   // +10 per trick bid when made, -10 per trick bid when not
  int overtricks = 0;  // one point each, never a penalty; 0 when the bid failed
  int nilPoints = 0;   // the nil part
  int total = 0;       // bidPoints + overtricks + nilPoints

  friend bool operator==(const RoundScore&, const RoundScore&) = default;
};

// Scores a side from its bid, tricks and nil part.
RoundScore ScoreRound(int bid, int tricks, int nilPoints);
// The round score of a team, with its parts. Any text other than "A" reads team B.
RoundScore ExplainTeamScore(const ScoreState& s, std::string_view chosenTeam, int chosenScore);
// The round score of a team. Any text other than "A" reads team B.
int CalculateTeamScore(const ScoreState& s, std::string_view chosenTeam, int chosenScore);
// The round score of seat 0..3, with its parts (all zero for any other index).
RoundScore ExplainSoloScore(const ScoreState& s, int chosenPlayer, int chosenScore);
// The round score of seat 0..3 (0 for any other index).
int CalculateSoloScore(const ScoreState& s, int chosenPlayer, int chosenScore);

// Resets the bids, the trick counts and the team trick counts; the team bids stay, since every
// bid of the next round sets them afresh.
void ClearRoundScores(ScoreState& s);
// Resets the round fields and every game total.
void ClearGameScores(ScoreState& s);
// Adds the round's scores to the totals: the two teams in a team game, the four seats in a solo
// game (game mode "solo"; any other mode is a team game).
void AddRoundToTotals(ScoreState& s, model::GameMode gameMode, int chosenScore);

// --- Scoreboard --------------------------------------------------------------------------------

// The team bid after a partner's bid: the two partners' bids added (an undeclared bid reads 0).
// Any text other than "A" reads team B.
int TeamBidFromSeats(const ScoreState& s, std::string_view chosenTeam);
// The point text of the scoreboard: tricks "/" bid, for example 0/7.
std::string PointText(int tricks, int bid);
// The team's total as the scoreboard shows it now: the total plus the round score once the team
// has made its bid, the real total below it.
int TeamPreview(const ScoreState& s, std::string_view chosenTeam, int chosenScore);
// The seat's total as the scoreboard shows it now, by the same rule as a team's.
int SoloPreview(const ScoreState& s, int chosenPlayer, int chosenScore);
// True when the team has just made its bid exactly with no failed nil: the moment for the
// made-bid reaction.
bool BidJustMade(const ScoreState& s, std::string_view chosenTeam);
// The team total the scoreboard shows when a nil fails, read before the failing trick is counted:
// the total less the team's nil points as they stood.
int FailedNilTotal(const ScoreState& s, std::string_view chosenTeam, int chosenScore);

// The colour class of a score text.
enum class ScoreTone { White, Green, LightRed };
// A total on the scoreboard or the popup: light red below 0, white otherwise.
ScoreTone TotalTone(int total);
// A round score on the round-end popup: green above 0, light red at 0 or below.
ScoreTone RoundScoreTone(int roundScore);
// The colour of a tone.
plat::Color ToneColor(ScoreTone tone);
// A round score as the popup writes it: "+" before 0 and above, for example +72, +0, -70.
std::string RoundScoreText(int roundScore);

// --- Game result -------------------------------------------------------------------------------

// Why a game end decision came out as it did.
enum class EndReason {
  NotReached,  // no side reached the end score (or the mercy limit)
  Tied,        // the end was reached but the leaders are level, so play goes on
  EndScore,    // a side reached the end score and leads alone
  Mercy,       // the mercy rule stopped a team game and one team leads
};

// The result of a game end decision.
struct GameDecision {
  model::GameEnd gameEnd = model::GameEnd::None;
  EndReason reason = EndReason::NotReached;
  int soloWinner = -1;  // seat index of the winner of a finished solo game, -1 otherwise

  friend bool operator==(const GameDecision&, const GameDecision&) = default;
};

// The mercy limit: a team total at or below it ends a team game when the mercy rule is on.
inline constexpr int kMercyLimit = -200;

// The mercy rule test: true only when the stored rule holds 1 and a team total is -200 or lower.
bool CheckMercyRuleTeam(int teamAScore, int teamBScore, int mercyRule);
// The game end decision of a team game from the two totals.
GameDecision CalculateGameStateTeam(int teamAScore, int teamBScore, int chosenScore, int mercyRule);
// The game end decision of a solo game from the four seat totals (seat A first).
GameDecision CalculateGameStateSolo(const std::array<int, 4>& totals, int chosenScore);
// The game end decision for the game mode ("solo", any other mode a team game).
GameDecision CalculateGameState(const ScoreState& s, model::GameMode gameMode, int chosenScore,
                                int mercyRule);

// The team whose trophy shows: "A" or "B" for the team with the higher total, "" when level.
std::string_view TeamTrophy(int teamAScore, int teamBScore);
// The seat whose trophy shows: the one seat with the highest total, nothing when it is shared.
std::optional<int> SoloTrophy(const std::array<int, 4>& totals);

// True when a team round that did not end the game earns the review prompt: team A made its bid
// with two tricks to spare (or one when it took ten or more) and has no failed nil.
bool ReviewPromptDue(int teamABid, int teamAPoint, bool nilCheckTeamA, model::GameEnd gameEnd);

// What the round-end popup's header shows.
struct HeaderText {
  std::string background;  // image resource path
  std::string header;
  std::string button;

  friend bool operator==(const HeaderText&, const HeaderText&) = default;
};
// The popup header for a game state and the number of round ends so far in this game.
HeaderText SetHeaderText(model::GameEnd gameEnd, int endRoundCount);

// True when the round-end button asks for an advert: from the second game started on.
bool AdDueAtRoundEnd(int gameCount);

}  // namespace scoring
