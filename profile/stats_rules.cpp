/*
 * Turns stored counters and results into the figures the statistics show, and keeps totals within
 * 32 bits. The last-matches record makes a round trip: SetLastMatchesStart parses the stored text,
 * AddLastMatch filters and trims each entry, and JoinLastMatches writes the text back. The
 * functions keep no state between calls.
 */
#include "profile/stats_rules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace profile {

namespace {

bool IsResult(std::string_view entry) {
  return entry == "W" || entry == "L";
}

}  // namespace

void AddLastMatch(std::vector<std::string>& lastMatches, std::string_view chosenState) {
  if (!IsResult(chosenState)) return;
  lastMatches.emplace_back(chosenState);
  // A list that arrives too long is cut in one step: with seven entries after the append, the
  // first two go.
  if (lastMatches.size() > kLastMatchesKept) {
    lastMatches.erase(lastMatches.begin(),
                      lastMatches.begin() + (lastMatches.size() - kLastMatchesKept));
  }
}

std::string JoinLastMatches(const std::vector<std::string>& lastMatches) {
  std::string joined;
  for (const std::string& entry : lastMatches) {
    if (!joined.empty()) joined += ',';
    joined += entry;
  }
  return joined;
}

std::vector<std::string> SetLastMatchesStart(std::string_view stored) {
  std::vector<std::string> lastMatches;
  // For "W,X,L" the loop keeps W, AddLastMatch drops X, and L ends the loop because no comma
  // follows. A trailing comma leaves the rest empty, which ends it too.
  while (!stored.empty()) {
    std::size_t comma = stored.find(',');
    AddLastMatch(lastMatches, stored.substr(0, comma));
    if (comma == std::string_view::npos) break;
    stored.remove_prefix(comma + 1);
  }
  return lastMatches;
}

std::string_view MatchImage(std::string_view entry) {
  if (entry == "L") return "Images/StatisticPopup/MatchLose";
  if (entry == "W") return "Images/StatisticPopup/MatchWin";
  return "";
}

int RatePercent(long long count, long long divisor) {
  if (divisor <= 0 || count <= 0) return 0;
  // Multiplying first keeps the fraction until the end: 2 of 3 gives 200 / 3 = 66, while 2 / 3
  // alone would give 0.
  return static_cast<int>(count * 100 / divisor);
}

int WinRate(int winGeneral, int gameCount) {
  return RatePercent(winGeneral, gameCount);
}

int BidRate(int winRound, int bidCount) {
  return RatePercent(winRound, bidCount);
}

std::string RateText(int rate) {
  // Appended rather than concatenated: GCC 12 warns falsely (-Wrestrict) on "%" + string.
  std::string text = "%";
  text += std::to_string(rate);
  return text;
}

float RateFill(int rate) {
  return static_cast<float>(rate) * 0.01f;
}

double RateCountDelay(int rate) {
  // A rate of 45 waits 0.9 / 45 = 0.02 s per step.
  return rate > 0 ? 0.9 / rate : 0.0;
}

bool RoundMade(int bid, int tricks) {
  // A bid of 0 needs its own case, because tricks >= 0 would hold for every count.
  return bid == 0 ? tricks == 0 : tricks >= bid;
}

int TotalScoreAfter(int totalScore, int score) {
  if (score <= 0) return totalScore;
  std::int64_t sum = static_cast<std::int64_t>(totalScore) + score;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  return static_cast<int>(sum > kMax ? kMax : sum);
}

int CountAfter(int count, long long add) {
  constexpr long long kMax = std::numeric_limits<std::int32_t>::max();
  constexpr long long kMin = std::numeric_limits<std::int32_t>::min();
  // Both parts lie within 64 bits by far, so the sum cannot overflow before it is clamped.
  add = std::clamp(add, kMin - kMax, kMax - kMin);
  return static_cast<int>(std::clamp(static_cast<long long>(count) + add, kMin, kMax));
}

bool GameWasAbandoned(std::string_view lastGame) {
  return lastGame == "started";
}

}  // namespace profile
