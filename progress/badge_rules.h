#pragma once

// The rules of the sixteen badges as plain functions and tables: the four sections, their
// statistics and thresholds, the codes, the stored list and what a locked tile shows.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace progress {

inline constexpr int kBadgeSections = 4;
inline constexpr int kBadgesPerSection = 4;

// The section letters in their order: tricks ("bids"), goals, wins, nils.
inline constexpr std::array<char, kBadgeSections> kBadgeLetters{'B', 'G', 'W', 'N'};

// The thresholds of badges 1..4 of each section.
inline constexpr std::array<int, kBadgesPerSection> bidsLimitB{50, 250, 750, 1500};
inline constexpr std::array<int, kBadgesPerSection> goalsLimit{10, 25, 50, 100};
inline constexpr std::array<int, kBadgesPerSection> winsLimit{10, 25, 50, 100};
inline constexpr std::array<int, kBadgesPerSection> nilsLimit{10, 25, 50, 100};

// The lifetime statistics the badges read.
struct BadgeStats {
  int bidWinCount = 0;  // tricks taken by the player, all time
  int goalCount = 0;    // daily goals claimed
  int winGeneral = 0;   // games won
  int nilCount = 0;     // successful nil bids
};

// The section index 0..3 of a letter, or -1.
int BadgeSectionIndex(char letter);
// The threshold of a badge by section letter and number 1..4; 0 outside the set.
int BadgeThreshold(char letter, int number);
// The statistic of a section letter; 0 for an unknown letter.
int BadgeStatistic(char letter, const BadgeStats& stats);
// The code of a badge: the letter followed by the number, "B1" .. "N4".
std::string BadgeCode(char letter, int number);
// The picture of a badge: "Images/Goals/Badge" followed by its code.
std::string BadgeImage(char letter, int number);
// The title shown on a badge's tile, "50 Tricks", "10 Goals", "10 Wins", "10 Nils" and so on.
std::string BadgeTitle(char letter, int number);

// Whether a code is in the list of unlocked badges.
bool HasBadge(const std::vector<std::string>& badgeList, std::string_view code);
// Whether some badge is earned (its statistic at or above its threshold) and not unlocked.
bool CheckNewBadge(const BadgeStats& stats, const std::vector<std::string>& badgeList);

// The three states of a badge.
enum class BadgeState { Locked, Ready, Unlocked };
BadgeState StateOfBadge(char letter, int number, const BadgeStats& stats,
                        const std::vector<std::string>& badgeList);

// Loads a stored "Badge List": every piece between the separators, empty ones included, so a
// new install's "" loads as one empty entry.
std::vector<std::string> LoadBadgeList(std::string_view text);
// The stored form: the entries joined by "," with no spaces.
std::string JoinBadgeList(const std::vector<std::string>& list);

// What a locked tile's bar shows for its statistic and threshold.
struct LockedBar {
  std::string processTxt;  // statistic "/" threshold, "0/" threshold, or threshold "/" threshold
  float fillTo = 0;        // the fill at the end of the bar's 0.45 s tween
  bool tween = false;      // the bar tweens from empty (else it stays empty)
  bool ready = false;      // the badge becomes tappable when the tween completes

  friend bool operator==(const LockedBar&, const LockedBar&) = default;
};
LockedBar LockedBarFor(int statistic, int threshold);

}  // namespace progress
