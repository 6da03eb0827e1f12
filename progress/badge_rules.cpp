/*
 * Works out badge progress by matching a lifetime statistic against a threshold, both picked by
 * the section letter. StateOfBadge joins these two lookups with the list of unlocked codes, and
 * CheckNewBadge tries it on the badges in turn until one is ready. The functions keep no state of
 * their own: the caller passes in the statistics and the list, and LoadBadgeList and JoinBadgeList
 * turn that list from and into its stored text.
 */
#include "progress/badge_rules.h"

namespace progress {

namespace {

const std::array<int, kBadgesPerSection>* LimitsOf(char letter) {
  switch (letter) {
    case 'B':
      return &bidsLimitB;
    case 'G':
      return &goalsLimit;
    case 'W':
      return &winsLimit;
    case 'N':
      return &nilsLimit;
    default:
      return nullptr;
  }
}

bool ValidNumber(int number) {
  return number >= 1 && number <= kBadgesPerSection;
}

}  // namespace

int BadgeSectionIndex(char letter) {
  for (int i = 0; i < kBadgeSections; ++i)
    if (kBadgeLetters[i] == letter) return i;
  return -1;
}

int BadgeThreshold(char letter, int number) {
  const auto* limits = LimitsOf(letter);
  // The null test must come before the dereference below. The result 0 means there is no such
  // badge, and BadgeTitle and StateOfBadge both test for it.
  if (!limits || !ValidNumber(number)) return 0;
  // Numbers start at 1 and the table at 0, so 'G' with number 3 reads index 2 and gives 50.
  return (*limits)[number - 1];
}

int BadgeStatistic(char letter, const BadgeStats& stats) {
  switch (letter) {
    case 'B':
      return stats.bidWinCount;
    case 'G':
      return stats.goalCount;
    case 'W':
      return stats.winGeneral;
    case 'N':
      return stats.nilCount;
    default:
      return 0;
  }
}

std::string BadgeCode(char letter, int number) {
  return std::string(1, letter) + std::to_string(number);
}

std::string BadgeImage(char letter, int number) {
  return "Images/Goals/Badge" + BadgeCode(letter, number);
}

std::string BadgeTitle(char letter, int number) {
  int threshold = BadgeThreshold(letter, number);
  if (threshold == 0) return "";
  const char* what = "";
  switch (letter) {
    case 'B':
      what = " Tricks";
      break;
    case 'G':
      what = " Goals";
      break;
    case 'W':
      what = " Wins";
      break;
    case 'N':
      what = " Nils";
      break;
  }
  return std::to_string(threshold) + what;
}

bool HasBadge(const std::vector<std::string>& badgeList, std::string_view code) {
  for (const auto& entry : badgeList)
    if (entry == code) return true;
  return false;
}

BadgeState StateOfBadge(char letter, int number, const BadgeStats& stats,
                        const std::vector<std::string>& badgeList) {
  // The list is asked first, so an unlocked badge stays unlocked whatever the statistic says.
  if (HasBadge(badgeList, BadgeCode(letter, number))) return BadgeState::Unlocked;
  int threshold = BadgeThreshold(letter, number);
  // Without the test for a positive threshold, an unknown letter would compare 0 with 0 and come
  // out as Ready.
  if (threshold > 0 && BadgeStatistic(letter, stats) >= threshold) return BadgeState::Ready;
  return BadgeState::Locked;
}

bool CheckNewBadge(const BadgeStats& stats, const std::vector<std::string>& badgeList) {
  for (char letter : kBadgeLetters)
    for (int number = 1; number <= kBadgesPerSection; ++number)
      if (StateOfBadge(letter, number, stats, badgeList) == BadgeState::Ready) return true;
  return false;
}

std::vector<std::string> LoadBadgeList(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      out.emplace_back(text.substr(start));
      break;
    }
    out.emplace_back(text.substr(start, comma - start));
    // Searching resumes just past the comma, so "B1,,G2" gives "B1", "" and "G2", and a trailing
    // comma adds a last empty entry.
    start = comma + 1;
  }
  return out;
}

std::string JoinBadgeList(const std::vector<std::string>& list) {
  std::string out;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i) out += ',';
    out += list[i];
  }
  return out;
}

LockedBar LockedBarFor(int statistic, int threshold) {
  std::string of = "/" + std::to_string(threshold);
  if (statistic <= 0) return {"0" + of, 0, false, false};
  // With 120 of 250 the text is "120/250" and the fill 0.48; the casts prevent an integer
  // division, which would give 0. The statistic is positive here, so a threshold of 0 can't reach
  // the division.
  if (statistic < threshold)
    return {std::to_string(statistic) + of,
            static_cast<float>(statistic) / static_cast<float>(threshold), true, false};
  // A statistic above the threshold is shown capped, so 300 of 250 reads "250/250".
  return {std::to_string(threshold) + of, 1, true, true};
}

}  // namespace progress
