/*
 * Checks the tables that turn table events into reactions: which one each picker button sends, and
 * which seats react, in what order and after what wait, when a nil fails or a bid is made. They
 * are plain functions, so no engine or scene is needed. Seat 0 is the player and never appears in
 * a row, which is why some rows are shorter or leave out a partner.
 */
#include <gtest/gtest.h>

#include "presentation/reactions.h"

namespace {

using presentation::ReactionKind;
using presentation::SeatReaction;

// Partners sit two seats apart: 0 with 2, and 1 with 3. Holds for seats from 0 up only, as -1 % 2
// is -1 in C++.
bool SameTeam(int a, int b) {
  return a % 2 == b % 2;
}

TEST(Reactions, PickerButtonsSendTheirReactions) {
  using presentation::PickerButton;
  struct Case {
    PickerButton button;
    ReactionKind kind;
    int number;
  };
  // The numbers run down from 2 to 0 within each kind.
  const Case cases[] = {
      {PickerButton::A, ReactionKind::Good, 2}, {PickerButton::B, ReactionKind::Good, 1},
      {PickerButton::C, ReactionKind::Good, 0}, {PickerButton::D, ReactionKind::Bad, 2},
      {PickerButton::E, ReactionKind::Bad, 1},  {PickerButton::F, ReactionKind::Bad, 0},
  };
  for (const Case& c : cases) {
    auto r = presentation::PickerReaction(c.button);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.number, c.number);
  }
}

TEST(Reactions, StateTextsNameTheKinds) {
  EXPECT_EQ(presentation::ReactionKindOf("good"), ReactionKind::Good);
  EXPECT_EQ(presentation::ReactionKindOf("bad"), ReactionKind::Bad);
  // The match is case-sensitive, and a text that is not recognised counts as bad.
  EXPECT_EQ(presentation::ReactionKindOf("Good"), ReactionKind::Bad);
  EXPECT_EQ(presentation::ReactionKindOf(""), ReactionKind::Bad);
}

TEST(Reactions, AFailedNilSaddensTheFailingTeamAndCheersTheOpponents) {
  for (int failed = 0; failed < 4; ++failed) {
    SCOPED_TRACE(failed);
    auto row = presentation::NilFailReactions(failed);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0].waitBefore, 0);
    for (std::size_t i = 0; i < row.size(); ++i) {
      EXPECT_NE(row[i].seat, 0) << "seat A never reacts by itself";
      if (i > 0) {
        EXPECT_DOUBLE_EQ(row[i].waitBefore, 0.2);
      }
      // When seat 1 fails, seats 1 and 3 show Bad 1 and seat 2 shows Good 2. When seat 0 fails,
      // its partner 2 is the only sad one.
      ReactionKind expected =
          SameTeam(row[i].seat, failed) ? ReactionKind::Bad : ReactionKind::Good;
      EXPECT_EQ(row[i].reaction.kind, expected);
      EXPECT_EQ(row[i].reaction.number, expected == ReactionKind::Bad ? 1 : 2);
    }
  }
}

TEST(Reactions, NilFailRowsInTheirOrder) {
  struct Case {
    int failed;
    int seats[3];
  };
  // The failing team comes first, led by the seat that failed unless that is seat 0, and the
  // opponents follow.
  const Case cases[] = {{0, {2, 1, 3}}, {1, {1, 3, 2}}, {2, {2, 3, 1}}, {3, {3, 1, 2}}};
  for (const Case& c : cases) {
    auto row = presentation::NilFailReactions(c.failed);
    ASSERT_EQ(row.size(), 3u);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(row[i].seat, c.seats[i]) << c.failed << " " << i;
  }
  // Seats on either side of 0 to 3 give an empty row.
  EXPECT_TRUE(presentation::NilFailReactions(-1).empty());
  EXPECT_TRUE(presentation::NilFailReactions(4).empty());
}

TEST(Reactions, AMadeBidCheersTheTakingTeam) {
  using R = presentation::Reaction;
  struct Case {
    int taker;
    std::vector<SeatReaction> row;
  };
  // The partner cheers first with Good 0, then the taker with Good 1 after 0.4. Leaving out seat 0
  // cuts this to one entry for takers 0 and 2: the partner alone, or the taker alone without a
  // wait.
  const Case cases[] = {
      {0, {{2, R{ReactionKind::Good, 0}, 0}}},
      {1, {{3, R{ReactionKind::Good, 0}, 0}, {1, R{ReactionKind::Good, 1}, 0.4}}},
      {2, {{2, R{ReactionKind::Good, 1}, 0}}},
      {3, {{1, R{ReactionKind::Good, 0}, 0}, {3, R{ReactionKind::Good, 1}, 0.4}}},
  };
  for (const Case& c : cases) {
    auto row = presentation::ScoreSucceedReactions(c.taker);
    ASSERT_EQ(row.size(), c.row.size()) << c.taker;
    for (std::size_t i = 0; i < row.size(); ++i) {
      EXPECT_EQ(row[i], c.row[i]) << c.taker << " " << i;
      EXPECT_TRUE(SameTeam(row[i].seat, c.taker));
      EXPECT_NE(row[i].seat, 0);
    }
  }
  EXPECT_TRUE(presentation::ScoreSucceedReactions(5).empty());
}

}  // namespace
