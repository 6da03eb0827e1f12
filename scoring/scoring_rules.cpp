/*
 * Turns bids and tricks into round scores, previews and game decisions, keeping no state of its
 * own; the clear and add functions are the ones that change a ScoreState. A round score is built
 * in one place, ScoreRound, and the team and solo paths differ in how they gather the bid, tricks
 * and nil part for it. The previews add that same score to a total without storing it. Game
 * decisions look at totals and settings, not at bids or tricks, so the round has to be added
 * first. Win and Lose are told from the side of seat 0 and team A.
 */
#include "scoring/scoring_rules.h"

#include <algorithm>

namespace scoring {

namespace {

bool ValidSeat(int seat) {
  return seat >= 0 && seat < 4;
}

bool IsTeamA(std::string_view team) {
  return team == "A";
}

// The two seats of a team, in the order the nil part reads them.
std::array<int, 2> TeamSeats(std::string_view team) {
  return IsTeamA(team) ? std::array<int, 2>{0, 2} : std::array<int, 2>{1, 3};
}

// Callers must pass a seat 0..3, since the bid is indexed before any range check. With v from
// NilValue, a bid of 3 gives 0, a nil with no tricks gives +v and a nil with one trick gives -v.
int SeatNilPart(const ScoreState& s, int seat, int chosenScore) {
  if (s.playerBid[seat] != 0) return 0;
  int v = model::NilValue(chosenScore);
  return CheckPlayerNilState(s, seat) ? -v : v;
}

// The seat holding the highest total when it holds it alone.
std::optional<int> UniqueLeader(const std::array<int, 4>& totals) {
  // Leading alone means the maximum occurs once: {120, 80, 120, 40} counts 120 twice and gives
  // nothing, while {120, 80, 90, 40} gives seat 0.
  int best = *std::max_element(totals.begin(), totals.end());
  if (std::count(totals.begin(), totals.end(), best) != 1) return std::nullopt;
  return static_cast<int>(std::find(totals.begin(), totals.end(), best) - totals.begin());
}

}  // namespace

std::optional<int> SeatOfLetter(std::string_view letter) {
  if (letter == "A") return 0;
  if (letter == "B") return 1;
  if (letter == "C") return 2;
  if (letter == "D") return 3;
  return std::nullopt;
}

std::string_view TeamOfSeat(int seat) {
  return TeamIndexOfSeat(seat) == 0 ? "A" : "B";
}

bool CheckPlayerNilState(const ScoreState& s, int chosenPlayer) {
  // The range test comes first so that a bad index never reaches the arrays.
  return ValidSeat(chosenPlayer) && s.playerBid[chosenPlayer] == 0 &&
         s.playerPoint[chosenPlayer] > 0;
}

bool NilCheckTeam(const ScoreState& s, std::string_view chosenTeam) {
  for (int seat : TeamSeats(chosenTeam))
    if (CheckPlayerNilState(s, seat)) return false;
  return true;
}

int NilPointCalculation(const ScoreState& s, std::string_view chosenTeam, int chosenScore) {
  int sum = 0;
  // The partners' parts are added separately, so they can cancel: one nil held and one failed
  // gives v - v = 0.
  for (int seat : TeamSeats(chosenTeam))
    sum += SeatNilPart(s, seat, chosenScore);
  return sum;
}

int NilPointCalculationSolo(const ScoreState& s, std::string_view chosenPlayer, int chosenScore) {
  std::optional<int> seat = SeatOfLetter(chosenPlayer);
  return seat ? SeatNilPart(s, *seat, chosenScore) : 0;
}

// A bid of 4 with 6 tricks gives 40 + 2 = 42 before the nil part; 4 with 3 tricks gives -40 and no
// overtricks. A bid of 0 counts as made at any trick count, so 2 tricks score 0 + 2 and the nil
// part alone carries the reward or penalty.
RoundScore ScoreRound(int bid, int tricks, int nilPoints) {
  RoundScore r;
  r.bid = bid;
  r.tricks = tricks;
  r.made = tricks >= bid;
  r.bidPoints = r.made ? 10 * bid : -10 * bid;
  r.overtricks = r.made ? tricks - bid : 0;
  r.nilPoints = nilPoints;
  r.total = r.bidPoints + r.overtricks + r.nilPoints;
  return r;
}

RoundScore ExplainTeamScore(const ScoreState& s, std::string_view chosenTeam, int chosenScore) {
  auto [first, second] = TeamSeats(chosenTeam);
  // Tricks are summed from the two seats, not read from teamPoint. A nil bidder's tricks therefore
  // help the partner: with bids of 0 and 5, tricks of 1 and 4 make the team bid of 5, and the
  // failed nil still costs v.
  return ScoreRound(s.teamBid[TeamIndex(chosenTeam)], s.playerPoint[first] + s.playerPoint[second],
                    NilPointCalculation(s, chosenTeam, chosenScore));
}

int CalculateTeamScore(const ScoreState& s, std::string_view chosenTeam, int chosenScore) {
  return ExplainTeamScore(s, chosenTeam, chosenScore).total;
}

RoundScore ExplainSoloScore(const ScoreState& s, int chosenPlayer, int chosenScore) {
  if (!ValidSeat(chosenPlayer)) return {};
  return ScoreRound(s.playerBid[chosenPlayer], s.playerPoint[chosenPlayer],
                    SeatNilPart(s, chosenPlayer, chosenScore));
}

int CalculateSoloScore(const ScoreState& s, int chosenPlayer, int chosenScore) {
  return ExplainSoloScore(s, chosenPlayer, chosenScore).total;
}

void ClearRoundScores(ScoreState& s) {
  s.teamPoint = {};
  s.playerBid = {};
  s.playerPoint = {};
}

void ClearGameScores(ScoreState& s) {
  ClearRoundScores(s);
  s.teamScore = {};
  s.playerScore = {};
}

// Adds on every call, so it must run once per round, and before ClearRoundScores empties the bids
// and tricks it scores from.
void AddRoundToTotals(ScoreState& s, model::GameMode gameMode, int chosenScore) {
  if (gameMode == model::GameMode::Solo) {
    std::array<int, 4> round{};
    for (int seat = 0; seat < 4; ++seat)
      round[seat] = CalculateSoloScore(s, seat, chosenScore);
    for (int seat = 0; seat < 4; ++seat)
      s.playerScore[seat] += round[seat];
    return;
  }
  int a = CalculateTeamScore(s, "A", chosenScore);
  int b = CalculateTeamScore(s, "B", chosenScore);
  s.teamScore[0] += a;
  s.teamScore[1] += b;
}

int TeamBidFromSeats(const ScoreState& s, std::string_view chosenTeam) {
  auto [first, second] = TeamSeats(chosenTeam);
  return s.playerBid[first] + s.playerBid[second];
}

std::string PointText(int tricks, int bid) {
  return std::to_string(tricks) + "/" + std::to_string(bid);
}

int TeamPreview(const ScoreState& s, std::string_view chosenTeam, int chosenScore) {
  int team = TeamIndex(chosenTeam);
  int total = s.teamScore[team];
  // The test reads teamPoint while the score below sums playerPoint, so a trick must be counted in
  // both before a preview. With a total of 100, a bid of 5 and no nil, 4 tricks show 100 and 6
  // show 100 + 51 = 151.
  if (s.teamPoint[team] < s.teamBid[team]) return total;
  return total + CalculateTeamScore(s, chosenTeam, chosenScore);
}

int SoloPreview(const ScoreState& s, int chosenPlayer, int chosenScore) {
  if (!ValidSeat(chosenPlayer)) return 0;
  int total = s.playerScore[chosenPlayer];
  // A nil bid passes this test from the start: the seat previews total + v at 0 tricks and total +
  // 1 - v after its first.
  if (s.playerPoint[chosenPlayer] < s.playerBid[chosenPlayer]) return total;
  return total + CalculateSoloScore(s, chosenPlayer, chosenScore);
}

bool BidJustMade(const ScoreState& s, std::string_view chosenTeam) {
  int team = TeamIndex(chosenTeam);
  // Equality rather than >= keeps this from turning true again on later overtricks.
  return s.teamPoint[team] == s.teamBid[team] && NilCheckTeam(s, chosenTeam);
}

int FailedNilTotal(const ScoreState& s, std::string_view chosenTeam, int chosenScore) {
  // For a team with one nil still standing the part is +v, so v comes off the total. Asked after
  // the failing trick, the part would be -v and the total would rise instead.
  return s.teamScore[TeamIndex(chosenTeam)] - NilPointCalculation(s, chosenTeam, chosenScore);
}

ScoreTone TotalTone(int total) {
  return total < 0 ? ScoreTone::LightRed : ScoreTone::White;
}

ScoreTone RoundScoreTone(int roundScore) {
  return roundScore > 0 ? ScoreTone::Green : ScoreTone::LightRed;
}

plat::Color ToneColor(ScoreTone tone) {
  // There is no default case, so a compiler's switch warnings can point out a tone that is added
  // to the enum but not here.
  switch (tone) {
    case ScoreTone::Green:
      return plat::Color::Rgb255(44, 255, 104);
    case ScoreTone::LightRed:
      return plat::Color::Rgb255(255, 84, 91);
    case ScoreTone::White:
      break;
  }
  return plat::kWhite;
}

std::string RoundScoreText(int roundScore) {
  // Appended rather than concatenated: GCC 12 warns falsely (-Wrestrict) on "+" + string.
  std::string text = roundScore >= 0 ? "+" : "";
  // A negative number brings its own minus sign from to_string.
  text += std::to_string(roundScore);
  return text;
}

bool CheckMercyRuleTeam(int teamAScore, int teamBScore, int mercyRule) {
  return mercyRule == 1 && (teamAScore <= kMercyLimit || teamBScore <= kMercyLimit);
}

GameDecision CalculateGameStateTeam(int teamAScore, int teamBScore, int chosenScore,
                                    int mercyRule) {
  int end = model::EndScoreTeam(chosenScore);
  bool reached = teamAScore >= end || teamBScore >= end;
  bool mercy = CheckMercyRuleTeam(teamAScore, teamBScore, mercyRule);
  GameDecision d;
  if (!reached && !mercy) return d;
  // Level totals do not end the game whichever limit was hit: both teams at -200 under the mercy
  // rule play on as Tied.
  if (teamAScore == teamBScore) {
    d.reason = EndReason::Tied;
    return d;
  }
  // The end score outranks mercy when both apply. The higher total wins either way, so under mercy
  // -210 against -50 is a loss for team A.
  d.reason = reached ? EndReason::EndScore : EndReason::Mercy;
  d.gameEnd = teamAScore > teamBScore ? model::GameEnd::Win : model::GameEnd::Lose;
  return d;
}

GameDecision CalculateGameStateSolo(const std::array<int, 4>& totals, int chosenScore) {
  int end = model::EndScoreSolo(chosenScore);
  GameDecision d;
  if (std::none_of(totals.begin(), totals.end(), [end](int t) { return t > end; })) return d;
  // Only the top place must be unshared; a tie for second still leaves a winner.
  std::optional<int> leader = UniqueLeader(totals);
  if (!leader) {
    d.reason = EndReason::Tied;
    return d;
  }
  d.reason = EndReason::EndScore;
  d.soloWinner = *leader;
  d.gameEnd = *leader == 0 ? model::GameEnd::Win : model::GameEnd::Lose;
  return d;
}

GameDecision CalculateGameState(const ScoreState& s, model::GameMode gameMode, int chosenScore,
                                int mercyRule) {
  if (gameMode == model::GameMode::Solo) {
    return CalculateGameStateSolo(s.playerScore, chosenScore);
  }
  return CalculateGameStateTeam(s.teamScore[0], s.teamScore[1], chosenScore, mercyRule);
}

std::string_view TeamTrophy(int teamAScore, int teamBScore) {
  if (teamAScore > teamBScore) return "A";
  if (teamBScore > teamAScore) return "B";
  return "";
}

std::optional<int> SoloTrophy(const std::array<int, 4>& totals) {
  return UniqueLeader(totals);
}

bool ReviewPromptDue(int teamABid, int teamAPoint, bool nilCheckTeamA, model::GameEnd gameEnd) {
  // A bid of 6 needs 8 tricks, as 6 + 1 < 7 fails, but a bid of 9 is satisfied by 10.
  bool spare =
      (teamABid + 1 < teamAPoint && teamAPoint <= 9) || (teamABid < teamAPoint && teamAPoint >= 10);
  return spare && nilCheckTeamA && gameEnd == model::GameEnd::None;
}

HeaderText SetHeaderText(model::GameEnd gameEnd, int endRoundCount) {
  if (gameEnd == model::GameEnd::Lose)
    return {"Images/PopupStable/LostBg", "You Lost :(", "New Game"};
  if (gameEnd == model::GameEnd::Win) return {"Images/PopupStable/WonBg", "You Won!", "New Game"};
  return {"Images/PopupStable/GeneralPopup", std::to_string(endRoundCount) + ". Round End",
          "Next Round"};
}

bool AdDueAtRoundEnd(int gameCount) {
  return gameCount > 1;
}

}  // namespace scoring
