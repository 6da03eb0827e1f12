#include "scoring/scoring_rules.h"

#include <algorithm>

namespace scoring {

namespace {

using Field = std::int32_t ScoreState::*;

constexpr std::array<Field, 4> kBidFields{&ScoreState::playerABid, &ScoreState::playerBBid,
                                          &ScoreState::playerCBid, &ScoreState::playerDBid};
constexpr std::array<Field, 4> kPointFields{&ScoreState::playerAPoint, &ScoreState::playerBPoint,
                                            &ScoreState::playerCPoint, &ScoreState::playerDPoint};
constexpr std::array<Field, 4> kScoreFields{&ScoreState::playerAScore, &ScoreState::playerBScore,
                                            &ScoreState::playerCScore, &ScoreState::playerDScore};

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

int TeamBid(const ScoreState& s, std::string_view team) {
  return IsTeamA(team) ? s.teamABid : s.teamBBid;
}

int TeamTotal(const ScoreState& s, std::string_view team) {
  return IsTeamA(team) ? s.teamAScore : s.teamBScore;
}

int SeatNilPart(const ScoreState& s, int seat, int chosenScore) {
  if (SeatBid(s, seat) != 0) return 0;
  int v = model::NilValue(chosenScore);
  return CheckPlayerNilState(s, seat) ? -v : v;
}

// The seat holding the highest total when it holds it alone.
std::optional<int> UniqueLeader(const std::array<int, 4>& totals) {
  int best = *std::max_element(totals.begin(), totals.end());
  if (std::count(totals.begin(), totals.end(), best) != 1) return std::nullopt;
  return static_cast<int>(std::find(totals.begin(), totals.end(), best) - totals.begin());
}

}  // namespace

int SeatBid(const ScoreState& s, int seat) {
  return ValidSeat(seat) ? s.*kBidFields[seat] : 0;
}
int SeatPoint(const ScoreState& s, int seat) {
  return ValidSeat(seat) ? s.*kPointFields[seat] : 0;
}
int SeatScore(const ScoreState& s, int seat) {
  return ValidSeat(seat) ? s.*kScoreFields[seat] : 0;
}
void SetSeatBid(ScoreState& s, int seat, int bid) {
  if (ValidSeat(seat)) s.*kBidFields[seat] = bid;
}
void SetSeatPoint(ScoreState& s, int seat, int tricks) {
  if (ValidSeat(seat)) s.*kPointFields[seat] = tricks;
}
void SetSeatScore(ScoreState& s, int seat, int total) {
  if (ValidSeat(seat)) s.*kScoreFields[seat] = total;
}

std::optional<int> SeatOfLetter(std::string_view letter) {
  if (letter == "A") return 0;
  if (letter == "B") return 1;
  if (letter == "C") return 2;
  if (letter == "D") return 3;
  return std::nullopt;
}

std::string_view TeamOfSeat(int seat) {
  return seat == 0 || seat == 2 ? "A" : "B";
}

bool CheckPlayerNilState(const ScoreState& s, int chosenPlayer) {
  return ValidSeat(chosenPlayer) && SeatBid(s, chosenPlayer) == 0 && SeatPoint(s, chosenPlayer) > 0;
}

bool NilCheckTeam(const ScoreState& s, std::string_view chosenTeam) {
  for (int seat : TeamSeats(chosenTeam))
    if (CheckPlayerNilState(s, seat)) return false;
  return true;
}

int NilPointCalculation(const ScoreState& s, std::string_view chosenTeam, int chosenScore) {
  int sum = 0;
  for (int seat : TeamSeats(chosenTeam))
    sum += SeatNilPart(s, seat, chosenScore);
  return sum;
}

int NilPointCalculationSolo(const ScoreState& s, std::string_view chosenPlayer, int chosenScore) {
  std::optional<int> seat = SeatOfLetter(chosenPlayer);
  return seat ? SeatNilPart(s, *seat, chosenScore) : 0;
}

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
  return ScoreRound(TeamBid(s, chosenTeam), SeatPoint(s, first) + SeatPoint(s, second),
                    NilPointCalculation(s, chosenTeam, chosenScore));
}

int CalculateTeamScore(const ScoreState& s, std::string_view chosenTeam, int chosenScore) {
  return ExplainTeamScore(s, chosenTeam, chosenScore).total;
}

RoundScore ExplainSoloScore(const ScoreState& s, int chosenPlayer, int chosenScore) {
  if (!ValidSeat(chosenPlayer)) return {};
  return ScoreRound(SeatBid(s, chosenPlayer), SeatPoint(s, chosenPlayer),
                    SeatNilPart(s, chosenPlayer, chosenScore));
}

int CalculateSoloScore(const ScoreState& s, int chosenPlayer, int chosenScore) {
  return ExplainSoloScore(s, chosenPlayer, chosenScore).total;
}

void ClearRoundScores(ScoreState& s) {
  s.teamAPoint = 0;
  s.teamBPoint = 0;
  for (int seat = 0; seat < 4; ++seat) {
    SetSeatBid(s, seat, 0);
    SetSeatPoint(s, seat, 0);
  }
}

void ClearGameScores(ScoreState& s) {
  ClearRoundScores(s);
  s.teamAScore = 0;
  s.teamBScore = 0;
  for (int seat = 0; seat < 4; ++seat)
    SetSeatScore(s, seat, 0);
}

void AddRoundToTotals(ScoreState& s, model::GameMode gameMode, int chosenScore) {
  if (gameMode == model::GameMode::Solo) {
    std::array<int, 4> round{};
    for (int seat = 0; seat < 4; ++seat)
      round[seat] = CalculateSoloScore(s, seat, chosenScore);
    for (int seat = 0; seat < 4; ++seat)
      SetSeatScore(s, seat, SeatScore(s, seat) + round[seat]);
    return;
  }
  int a = CalculateTeamScore(s, "A", chosenScore);
  int b = CalculateTeamScore(s, "B", chosenScore);
  s.teamAScore += a;
  s.teamBScore += b;
}

int TeamBidFromSeats(const ScoreState& s, std::string_view chosenTeam) {
  auto [first, second] = TeamSeats(chosenTeam);
  return SeatBid(s, first) + SeatBid(s, second);
}

std::string PointText(int tricks, int bid) {
  return std::to_string(tricks) + "/" + std::to_string(bid);
}

int TeamPreview(const ScoreState& s, std::string_view chosenTeam, int chosenScore) {
  int tricks = IsTeamA(chosenTeam) ? s.teamAPoint : s.teamBPoint;
  int total = TeamTotal(s, chosenTeam);
  if (tricks < TeamBid(s, chosenTeam)) return total;
  return total + CalculateTeamScore(s, chosenTeam, chosenScore);
}

int SoloPreview(const ScoreState& s, int chosenPlayer, int chosenScore) {
  int total = SeatScore(s, chosenPlayer);
  if (SeatPoint(s, chosenPlayer) < SeatBid(s, chosenPlayer)) return total;
  return total + CalculateSoloScore(s, chosenPlayer, chosenScore);
}

bool BidJustMade(const ScoreState& s, std::string_view chosenTeam) {
  int tricks = IsTeamA(chosenTeam) ? s.teamAPoint : s.teamBPoint;
  return tricks == TeamBid(s, chosenTeam) && NilCheckTeam(s, chosenTeam);
}

int FailedNilTotal(const ScoreState& s, std::string_view chosenTeam, int chosenScore) {
  return TeamTotal(s, chosenTeam) - NilPointCalculation(s, chosenTeam, chosenScore);
}

ScoreTone TotalTone(int total) {
  return total < 0 ? ScoreTone::LightRed : ScoreTone::White;
}

ScoreTone RoundScoreTone(int roundScore) {
  return roundScore > 0 ? ScoreTone::Green : ScoreTone::LightRed;
}

plat::Color ToneColor(ScoreTone tone) {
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
  if (teamAScore == teamBScore) {
    d.reason = EndReason::Tied;
    return d;
  }
  d.reason = reached ? EndReason::EndScore : EndReason::Mercy;
  d.gameEnd = teamAScore > teamBScore ? model::GameEnd::Win : model::GameEnd::Lose;
  return d;
}

GameDecision CalculateGameStateSolo(const std::array<int, 4>& totals, int chosenScore) {
  int end = model::EndScoreSolo(chosenScore);
  GameDecision d;
  if (std::none_of(totals.begin(), totals.end(), [end](int t) { return t > end; })) return d;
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
    return CalculateGameStateSolo({s.playerAScore, s.playerBScore, s.playerCScore, s.playerDScore},
                                  chosenScore);
  }
  return CalculateGameStateTeam(s.teamAScore, s.teamBScore, chosenScore, mercyRule);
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
