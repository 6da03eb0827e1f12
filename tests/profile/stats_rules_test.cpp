/*
 * Checks the plain functions behind the statistics display, with no engine or store. Results of
 * played games go into a record of at most five entries, which is joined to a comma-separated
 * string and read back from it. Counts become truncated whole percentages, and those become a
 * text, a bar fill and a delay for counting up. The remaining tests cover when a bid is made, how
 * a score is added to the total and which stored word marks an abandoned game.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>
#include <vector>

#include "profile/stats_rules.h"

namespace {

// Appends the results to the caller's record and returns its joined form. The record is changed in
// place, so successive calls in one test continue the same history.
std::string Play(std::vector<std::string>& record, const std::vector<const char*>& results) {
  for (const char* r : results)
    profile::AddLastMatch(record, r);
  return profile::JoinLastMatches(record);
}

TEST(LastMatches, FillsInOrderOfPlay) {
  std::vector<std::string> record;
  // An empty record joins to an empty string, with no stray comma.
  EXPECT_EQ(profile::JoinLastMatches(record), "");
  EXPECT_EQ(Play(record, {"W", "L", "L"}), "W,L,L");
  EXPECT_EQ(Play(record, {"W", "L"}), "W,L,L,W,L");
}

TEST(LastMatches, ANewResultEntersAtTheEndAndTheOldestLeaves) {
  std::vector<std::string> record;
  EXPECT_EQ(Play(record, {"W", "L", "W", "W", "L"}), "W,L,W,W,L");
  // The record is full with five entries, so W,L,W,W,L drops its first W before the new one is
  // added at the end.
  EXPECT_EQ(Play(record, {"W"}), "L,W,W,L,W");
  EXPECT_EQ(Play(record, {"L"}), "W,W,L,W,L");
  // Five more games leave exactly those five, still oldest first.
  EXPECT_EQ(Play(record, {"L", "L", "W", "L", "W"}), "L,L,W,L,W");
}

TEST(LastMatches, OnlyResultsAreRecorded) {
  std::vector<std::string> record{"W"};
  // None of these three is exactly "W" or "L". A joined pair such as "W,L" is refused whole and
  // not split, since it would put two results in one slot.
  profile::AddLastMatch(record, "");
  profile::AddLastMatch(record, "w");
  profile::AddLastMatch(record, "W,L");
  EXPECT_EQ(profile::JoinLastMatches(record), "W");
}

// A stored string and what it should look like after one load and join; the two differ where the
// load has to drop something.
struct LoadCase {
  const char* stored;
  const char* loaded;

  // Found by the test framework when it prints the parameter. The quotes keep the empty string
  // visible in a failure message.
  friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << "\"" << c.stored << "\""; }
};

class LastMatchesLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(LastMatchesLoad, ReadsBackTheStoredForm) {
  const LoadCase& c = GetParam();
  EXPECT_EQ(profile::JoinLastMatches(profile::SetLastMatchesStart(c.stored)), c.loaded);
}

// Seven stored results load as the last five, so W,W,W,L,L,L,W becomes W,L,L,L,W. In "W,,X,L," the
// empty pieces and the unknown X are dropped, leaving W,L.
INSTANTIATE_TEST_SUITE_P(Cases, LastMatchesLoad,
                         testing::Values(LoadCase{"", ""}, LoadCase{"W", "W"},
                                         LoadCase{"W,L,L", "W,L,L"},
                                         LoadCase{"L,W,W,L,W", "L,W,W,L,W"},
                                         LoadCase{"W,W,W,L,L,L,W", "W,L,L,L,W"},
                                         LoadCase{"W,,X,L,", "W,L"}));

TEST(LastMatches, SlotImages) {
  EXPECT_EQ(profile::MatchImage("W"), "Images/StatisticPopup/MatchWin");
  EXPECT_EQ(profile::MatchImage("L"), "Images/StatisticPopup/MatchLose");
  // Anything but the two results has no picture and gives an empty path.
  EXPECT_EQ(profile::MatchImage("?"), "");
}

// One fraction and its expected text, with the percent sign in front of the number.
struct RateCase {
  int count;
  int divisor;
  const char* text;

  friend void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.count << " of " << c.divisor;
  }
};

class Rates : public testing::TestWithParam<RateCase> {};

// Both rates are held to the same table, so they must share rounding and the treatment of a zero
// divisor.
TEST_P(Rates, TruncateExactly) {
  const RateCase& c = GetParam();
  EXPECT_EQ(profile::RateText(profile::WinRate(c.count, c.divisor)), c.text);
  EXPECT_EQ(profile::RateText(profile::BidRate(c.count, c.divisor)), c.text);
}

// 2 of 3 is 66.67 and shows %66; 199 of 200 is 99.5 and shows %99. In doubles 0.29 * 100 lands
// just below 29 and would truncate to 28, hence the cases 29 and 57. A zero divisor gives %0
// whatever the count. The largest int times 100 does not fit an int, so the product needs a wider
// type.
INSTANTIATE_TEST_SUITE_P(Cases, Rates,
                         testing::Values(RateCase{53, 100, "%53"}, RateCase{1, 3, "%33"},
                                         RateCase{2, 3, "%66"}, RateCase{7, 10, "%70"},
                                         RateCase{29, 100, "%29"}, RateCase{57, 100, "%57"},
                                         RateCase{0, 5, "%0"}, RateCase{0, 0, "%0"},
                                         RateCase{5, 0, "%0"}, RateCase{9, 9, "%100"},
                                         RateCase{2147483647, 2147483647, "%100"},
                                         RateCase{199, 200, "%99"}));

// Covers each whole percentage once, where truncating an inexact product would come out one too
// low for some of them.
TEST(Rates, EveryFractionOfAHundredIsExact) {
  for (int k = 0; k <= 100; ++k)
    EXPECT_EQ(profile::RatePercent(k, 100), k);
}

TEST(Rates, BarAndCountUp) {
  EXPECT_FLOAT_EQ(profile::RateFill(70), 0.7f);
  EXPECT_FLOAT_EQ(profile::RateFill(0), 0.0f);
  EXPECT_DOUBLE_EQ(profile::RateCountDelay(90), 0.01);
  // The delay is 0.9 divided by the rate, so counting up takes the same total for 70 steps as for
  // 90. A rate of 0 has no steps and gets a delay of 0 in place of a division by zero.
  EXPECT_DOUBLE_EQ(profile::RateCountDelay(70) * 70, 0.9);
  EXPECT_DOUBLE_EQ(profile::RateCountDelay(0), 0.0);
}

// A bid, the tricks taken and whether that counts as made.
struct RoundCase {
  int bid;
  int tricks;
  bool made;

  friend void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << "bid " << c.bid << " took " << c.tricks;
  }
};

class RoundMade : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundMade, CountsTheBid) {
  const RoundCase& c = GetParam();
  EXPECT_EQ(profile::RoundMade(c.bid, c.tricks), c.made);
}

// A bid above 0 is made by taking at least that many tricks, so 3 with 5 holds. A bid of 0 turns
// the test round: a single trick already breaks it.
INSTANTIATE_TEST_SUITE_P(Cases, RoundMade,
                         testing::Values(RoundCase{3, 3, true}, RoundCase{3, 5, true},
                                         RoundCase{3, 2, false}, RoundCase{0, 0, true},
                                         RoundCase{0, 1, false}, RoundCase{0, 4, false},
                                         RoundCase{13, 13, true}, RoundCase{1, 0, false}));

// A negative score leaves the total alone, so 100 with -40 stays 100. The last sum would be
// 2147483700, past the largest int, and stops at 2147483647.
TEST(TotalScore, OnlyPositiveScoresCount) {
  EXPECT_EQ(profile::TotalScoreAfter(100, 72), 172);
  EXPECT_EQ(profile::TotalScoreAfter(100, 0), 100);
  EXPECT_EQ(profile::TotalScoreAfter(100, -40), 100);
  EXPECT_EQ(profile::TotalScoreAfter(2147483600, 100), 2147483647);
}

// Just the word "started" counts; the empty text, as when no game was stored, does not.
TEST(LastGame, StartedMeansAbandoned) {
  EXPECT_TRUE(profile::GameWasAbandoned("started"));
  EXPECT_FALSE(profile::GameWasAbandoned("finished"));
  EXPECT_FALSE(profile::GameWasAbandoned(""));
}

}  // namespace
