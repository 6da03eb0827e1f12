#include "bots/bot_play.h"

#include <gtest/gtest.h>

#include "model/card.h"
#include "tests/bots/draws.h"

namespace {

using bots::BotPlayInput;
using bots_test::Draw;
using model::Difficulty;
using model::GameMode;
using model::ParseCards;

constexpr Difficulty kComp = Difficulty::Competative;
constexpr Difficulty kRelax = Difficulty::Relax;
constexpr GameMode kTeam = GameMode::Team;
constexpr GameMode kSolo = GameMode::Solo;

// The draw every normal decision makes first, before it looks at the table.
constexpr Draw kAnyD{0, 100, 0, 99};

// One decision: the table as the acting seat sees it, the draws it must make and the card.
struct PlayCase {
  const char* name;
  int seat;
  const char* hand;
  // The trick so far as "seat:code" items in the order played, e.g. "0:H05 1:S02".
  const char* trick;
  std::vector<Draw> draws;
  const char* expected;
  Difficulty diff = kComp;
  GameMode mode = kTeam;
  bool spadesBroken = false;
  const char* records = "";
  std::array<int, 4> bids{2, 2, 2, 2};
  std::array<int, 4> points{};
};

BotPlayInput MakeInput(const PlayCase& c) {
  BotPlayInput input;
  input.seat = c.seat;
  input.hand = ParseCards(c.hand);
  input.spadesBroken = c.spadesBroken;
  input.thrownCardRecords = ParseCards(c.records);
  input.bids = c.bids;
  input.points = c.points;
  input.gameMode = c.mode;
  input.gameDiff = c.diff;
  for (const std::string& item : ParseCards(c.trick)) {
    bots::AddTrickCard(input, item.substr(2), item[0] - '0');
  }
  return input;
}

void RunCases(const std::vector<PlayCase>& cases) {
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.name);
    BotPlayInput input = MakeInput(c);
    std::uint64_t seed = bots_test::SeedFor(c.draws);
    plat::Random random(seed);
    std::string card = bots::ChooseBotCard(input, random);
    EXPECT_EQ(card, c.expected) << "hand " << model::HandToString(input.hand) << ", trick "
                                << c.trick;
    EXPECT_TRUE(bots_test::ConsumedExactly(random, seed, c.draws)) << "wrong draws";
    EXPECT_TRUE(bots::IsLegalPlay(input, card));
  }
}

// Shuffle draws of the three side suits that keep the order hearts, clubs, diamonds, and that
// put clubs first (clubs, hearts, diamonds).
const Draw kKeepOrder[] = {{0, 3, 2, 2}, {0, 2, 1, 1}};
const Draw kClubsFirst[] = {{0, 3, 2, 2}, {0, 2, 0, 0}};
constexpr Draw kAnyShuffle3{0, 3, 0, 2};
constexpr Draw kAnyShuffle2{0, 2, 0, 1};

TEST(BotCardPickingLogic, Leading) {
  const char* nineHearts = "H01 H02 H03 H04 H05 H06 H07 H08 H09";
  RunCases({
      {"broken spades, top spade is high, d below 50",
       1,
       "S13 S02 H05 C07 D09",
       "",
       {{0, 100, 0, 49}},
       "S13",
       kComp,
       kTeam,
       true},
      {"broken spades, top spade is high, d at 50",
       1,
       "S13 S02 H05",
       "",
       {{0, 100, 50, 50}, kAnyShuffle3, kAnyShuffle2},
       "H05",
       kComp,
       kTeam,
       true},
      {"unbroken spades never lead the top spade",
       1,
       "S13 S02 H05",
       "",
       {{0, 100, 0, 49}, kAnyShuffle3, kAnyShuffle2},
       "H05"},
      {"top spade not high while the ace is out",
       3,
       "S12 S02 H05",
       "",
       {{0, 100, 0, 49}, kAnyShuffle3, kAnyShuffle2},
       "H05",
       kRelax,
       kTeam,
       true},
      {"top spade high once the ace was played",
       3,
       "S12 S02 H05",
       "",
       {{0, 100, 0, 49}},
       "S12",
       kRelax,
       kSolo,
       true,
       "S13 S01 S03 S04"},
      {"high side cards tried in shuffled order: hearts",
       2,
       "H13 H02 C13 C03 D04 S05",
       "",
       {kAnyD, kKeepOrder[0], kKeepOrder[1]},
       "H13"},
      {"high side cards tried in shuffled order: clubs",
       2,
       "H13 H02 C13 C03 D04 S05",
       "",
       {kAnyD, kClubsFirst[0], kClubsFirst[1]},
       "C13"},
      {"a high card counts before any low card",
       1,
       "C05 D12 D03",
       "",
       {kAnyD, kKeepOrder[0], kKeepOrder[1]},
       "D12",
       kComp,
       kTeam,
       false,
       "D13 C01 C02 C03"},
      {"no high card: lowest of the first suit, hearts",
       1,
       "H09 H05 C04 D10 S03",
       "",
       {kAnyD, kKeepOrder[0], kKeepOrder[1]},
       "H05"},
      {"no high card: lowest of the first suit, clubs",
       1,
       "H09 H05 C04 D10 S03",
       "",
       {kAnyD, kClubsFirst[0], kClubsFirst[1]},
       "C04"},
      {"a thin suit is never led high, even the ace",
       1,
       "H13 H12 S03",
       "",
       {kAnyD, kAnyShuffle3, kAnyShuffle2},
       "H12",
       kComp,
       kTeam,
       false,
       nineHearts},
      {"only spades, unbroken: a random card of the hand",
       1,
       "S02 S09 S11",
       "",
       {kAnyD, kAnyShuffle3, kAnyShuffle2, {0, 3, 1, 1}},
       "S09"},
      {"only spades, broken, top not high: a random card",
       2,
       "S02 S09 S11",
       "",
       {{0, 100, 0, 49}, kAnyShuffle3, kAnyShuffle2, {0, 3, 2, 2}},
       "S11",
       kRelax,
       kTeam,
       true},
  });
}

TEST(BotCardPickingLogic, FollowingSuit) {
  const char* nineHearts = "H01 H02 H03 H04 H05 H06 H07 H08 H09";
  RunCases({
      {"trumped side suit: lowest, never the ace", 2, "H13 H03 S13", "0:H05 1:S02", {kAnyD}, "H03"},
      {"third, partner wins with a king", 3, "H13 H02", "0:H05 1:H12", {kAnyD}, "H02"},
      {"third, partner wins with a jack, draw below 55",
       3,
       "H13 H02",
       "0:H05 1:H10",
       {kAnyD, {0, 100, 0, 54}},
       "H02"},
      {"third, partner wins with a jack, draw 55: top card",
       3,
       "H13 H02",
       "0:H05 1:H10",
       {kAnyD, {0, 100, 55, 55}},
       "H13"},
      {"third, partner wins with a ten: no partner rule",
       3,
       "H13 H02",
       "0:H05 1:H09",
       {kAnyD},
       "H13"},
      {"third, relax, partner seen (draw 24)",
       3,
       "H13 H02",
       "0:H05 1:H12",
       {kAnyD, {0, 100, 24, 24}},
       "H02",
       kRelax},
      {"third, relax, partner unseen (draw 25), then top (64)",
       3,
       "H13 H02",
       "0:H05 1:H12",
       {kAnyD, {0, 100, 25, 25}, {0, 100, 64, 64}},
       "H13",
       kRelax},
      {"third, relax, partner unseen, top refused (65)",
       3,
       "H13 H02",
       "0:H05 1:H12",
       {kAnyD, {0, 100, 25, 99}, {0, 100, 65, 65}},
       "H02",
       kRelax},
      {"third, partner bid nil: no partner rule",
       3,
       "H13 H02",
       "0:H05 1:H12",
       {kAnyD},
       "H13",
       kComp,
       kTeam,
       false,
       "",
       {2, 0, 2, 2}},
      {"third, solo: partner draw made, rule off",
       3,
       "H13 H02",
       "0:H05 1:H12",
       {kAnyD, {0, 100, 0, 24}, {0, 100, 0, 64}},
       "H13",
       kRelax,
       kSolo},
      {"third, seat C sees seat A without a draw",
       2,
       "H13 H02",
       "0:H12 1:H03",
       {kAnyD},
       "H02",
       kRelax},
      {"last, partner winning: lowest", 1, "H13 H02", "2:H05 3:H09 0:H07", {kAnyD}, "H02"},
      {"last, opponent winning: cheapest winner",
       1,
       "H13 H10 H02",
       "2:H05 3:H07 0:H09",
       {kAnyD},
       "H10"},
      {"last, nothing wins: lowest", 1, "H08 H02", "2:H05 3:H07 0:H09", {kAnyD}, "H02"},
      {"last, opponent with intact nil winning",
       1,
       "H13 H02",
       "2:H05 3:H03 0:H09",
       {kAnyD},
       "H02",
       kComp,
       kTeam,
       false,
       "",
       {0, 2, 2, 2}},
      {"last, opponent nil already failed",
       1,
       "H13 H02",
       "2:H05 3:H03 0:H09",
       {kAnyD},
       "H13",
       kComp,
       kTeam,
       false,
       "",
       {0, 2, 2, 2},
       {1, 0, 0, 0}},
      {"last, relax, opponent nil seen (draw 24)",
       1,
       "H13 H02",
       "2:H05 3:H03 0:H09",
       {kAnyD, {0, 100, 24, 24}},
       "H02",
       kRelax,
       kTeam,
       false,
       "",
       {0, 2, 2, 2}},
      {"last, relax, opponent nil unseen (draw 25)",
       1,
       "H13 H02",
       "2:H05 3:H03 0:H09",
       {kAnyD, {0, 100, 25, 25}},
       "H13",
       kRelax,
       kTeam,
       false,
       "",
       {0, 2, 2, 2}},
      {"last, seat C watches seat B's nil without a draw",
       2,
       "H13 H02",
       "3:H05 0:H03 1:H09",
       {kAnyD},
       "H02",
       kRelax,
       kTeam,
       false,
       "",
       {2, 0, 2, 2}},
      {"last, opponent nil applies in solo too",
       3,
       "H13 H02",
       "0:H05 1:H03 2:H09",
       {kAnyD},
       "H02",
       kComp,
       kSolo,
       false,
       "",
       {2, 2, 0, 2}},
      {"last, relax, partner seen skips the nil draw",
       3,
       "H13 H02",
       "0:H05 1:H09 2:H03",
       {kAnyD, {0, 100, 0, 24}},
       "H02",
       kRelax},
      {"last, solo, partner winning: wins anyway",
       3,
       "H13 H02",
       "0:H05 1:H09 2:H03",
       {kAnyD},
       "H13",
       kComp,
       kSolo},
      {"second, top card high", 1, "H13 H02", "0:H05", {kAnyD}, "H13"},
      {"second, relax, top card at draw 64",
       1,
       "H13 H02",
       "0:H05",
       {kAnyD, {0, 100, 64, 64}},
       "H13",
       kRelax},
      {"second, relax, top card refused at draw 65",
       1,
       "H13 H02",
       "0:H05",
       {kAnyD, {0, 100, 65, 65}},
       "H02",
       kRelax},
      {"second, relax, seat C plays top after any draw",
       2,
       "H13 H02",
       "1:H05",
       {kAnyD, {0, 100, 65, 99}},
       "H13",
       kRelax},
      {"second, top not high while the ace is out", 1, "H12 H02", "0:H05", {kAnyD}, "H02", kRelax},
      {"second, top below the trick's card", 1, "H11 H02", "0:H12", {kAnyD}, "H02"},
      {"second, thin suit: even the ace plays low",
       1,
       "H13 H12",
       "0:H10",
       {kAnyD},
       "H12",
       kComp,
       kTeam,
       false,
       nineHearts},
      {"last on spades without a higher spade: lowest",
       1,
       "S05 S02 H13",
       "2:S09 3:S03 0:S07",
       {kAnyD},
       "S02",
       kComp,
       kTeam,
       true},
  });
}

TEST(BotCardPickingLogic, Void) {
  RunCases({
      {"spades led: lowest side card, ties to clubs before diamonds",
       1,
       "H05 C03 D03",
       "0:S05",
       {kAnyD},
       "C03",
       kComp,
       kTeam,
       true},
      {"spades led: ties to hearts first",
       1,
       "D03 C03 H03",
       "0:S05",
       {kAnyD},
       "H03",
       kComp,
       kTeam,
       true},
      {"no spades: lowest side card", 1, "C05 D02", "0:H05", {kAnyD}, "D02"},
      {"second, not trumped: lowest spade", 1, "S09 S03 C02", "0:H05", {kAnyD}, "S03"},
      {"third, partner wins with a king: discard",
       2,
       "S09 S03 C02 D05",
       "0:H12 1:H03",
       {kAnyD},
       "C02"},
      {"third, opponent winning: lowest spade",
       2,
       "S09 S03 C02 D05",
       "0:H05 1:H09",
       {kAnyD},
       "S03"},
      {"last, partner winning: discard", 1, "S09 S03 C02", "2:H05 3:H13 0:H07", {kAnyD}, "C02"},
      {"last, opponent winning: lowest spade",
       1,
       "S09 S03 C02",
       "2:H05 3:H07 0:H13",
       {kAnyD},
       "S03"},
      {"last, trumped, partner trumped: discard",
       1,
       "S09 S12 C02",
       "2:H05 3:S07 0:H02",
       {kAnyD},
       "C02"},
      {"last, trumped by opponent: cheapest over-trump",
       1,
       "S09 S03 S12 C02",
       "2:H05 3:H02 0:S07",
       {kAnyD},
       "S09"},
      {"last, trumped, no higher spade: lowest spade",
       1,
       "S03 S05 C02",
       "2:H05 3:H02 0:S07",
       {kAnyD},
       "S03"},
      {"third, trumped, partner trumped with a jack (draw 54)",
       3,
       "S13 S02 C09",
       "0:H05 1:S10",
       {kAnyD, {0, 100, 54, 54}},
       "C09"},
      {"third, trumped by opponent: top spade", 2, "S10 S02 C03", "0:H05 1:S04", {kAnyD}, "S10"},
      {"third, trumped high, spades only: random card",
       2,
       "S02 S03",
       "0:H05 1:S04",
       {kAnyD, {0, 2, 1, 1}},
       "S03"},
      {"third, trumped high, side cards: lowest side card",
       2,
       "S02 C09 D04",
       "0:H05 1:S04",
       {kAnyD},
       "D04"},
  });
}

TEST(BotPlayNil, EveryRule) {
  const std::array<int, 4> bNil{2, 0, 2, 2};
  const std::array<int, 4> dNil{2, 2, 2, 0};
  RunCases({
      {"lead: lowest side card", 1, "H05 C03 S02", "", {}, "C03", kComp, kTeam, false, "", bNil},
      {"lead: spades only, lowest spade",
       1,
       "S09 S03",
       "",
       {},
       "S03",
       kRelax,
       kTeam,
       false,
       "",
       bNil},
      {"follow: highest under the trick",
       1,
       "H13 H08 H05 H02",
       "0:H09",
       {},
       "H08",
       kComp,
       kTeam,
       false,
       "",
       bNil},
      {"follow: nothing under, lowest",
       1,
       "H13 H10",
       "0:H03",
       {},
       "H10",
       kComp,
       kTeam,
       false,
       "",
       bNil},
      {"follow a trumped trick: top card",
       3,
       "H13 H08",
       "0:H09 1:S05 2:H02",
       {},
       "H13",
       kComp,
       kTeam,
       false,
       "",
       dNil},
      {"void, trumped: highest spade under the trump",
       3,
       "S10 S06 S03 C13",
       "0:H09 1:S07 2:H02",
       {},
       "S06",
       kComp,
       kTeam,
       false,
       "",
       dNil},
      {"void, trumped, no spade under: highest side card",
       3,
       "S10 S12 C13 D05",
       "0:H09 1:S07 2:H02",
       {},
       "C13",
       kComp,
       kTeam,
       false,
       "",
       dNil},
      {"void, not trumped: highest side card, ties to diamonds",
       1,
       "S03 C13 D13",
       "0:H05",
       {},
       "D13",
       kComp,
       kTeam,
       false,
       "",
       bNil},
      {"void, not trumped, ties to hearts before clubs",
       1,
       "S03 C12 H12",
       "0:D05",
       {},
       "H12",
       kComp,
       kTeam,
       false,
       "",
       bNil},
      {"void, spades only: lowest spade",
       1,
       "S05 S03",
       "0:H05",
       {},
       "S03",
       kComp,
       kTeam,
       false,
       "",
       bNil},
      {"spades led: highest spade under",
       1,
       "S13 S08 S02",
       "0:S09",
       {},
       "S08",
       kComp,
       kTeam,
       true,
       "",
       bNil},
      {"spades led, void: highest of the lowest side cards",
       1,
       "H02 H09 C05 D05",
       "0:S09",
       {},
       "D05",
       kComp,
       kTeam,
       true,
       "",
       bNil},
      {"a failed nil still plays nil",
       1,
       "H13 H08 H05 H02",
       "0:H09",
       {},
       "H08",
       kRelax,
       kSolo,
       false,
       "",
       bNil,
       {0, 2, 0, 0}},
  });
}

TEST(ChooseBotCard, SeatAPlaysAsABotPartneredWithC) {
  RunCases({
      {"last, seat C winning: lowest", 0, "H13 H02", "1:H05 2:H09 3:H07", {kAnyD}, "H02"},
      {"last, relax, C seen at draw 24",
       0,
       "H13 H02",
       "1:H05 2:H09 3:H07",
       {kAnyD, {0, 100, 24, 24}},
       "H02",
       kRelax},
      {"last, relax, C unseen, opponent nil unseen",
       0,
       "H13 H02",
       "1:H05 2:H09 3:H07",
       {kAnyD, {0, 100, 25, 99}, {0, 100, 25, 99}},
       "H13",
       kRelax},
      {"last, seat B's intact nil winning",
       0,
       "H13 H02",
       "1:H09 2:H05 3:H07",
       {kAnyD},
       "H02",
       kComp,
       kTeam,
       false,
       "",
       {2, 0, 2, 2}},
      {"seat A nil plays nil",
       0,
       "H13 H08 H02",
       "1:H09",
       {},
       "H08",
       kComp,
       kTeam,
       false,
       "",
       {0, 2, 2, 2}},
  });
}

TEST(ChooseBotCard, NoCardForAnEmptyHandOrAnUnknownSeat) {
  plat::Random random(3);
  BotPlayInput input;
  EXPECT_EQ(bots::ChooseBotCard(input, random), "");
  input.hand = ParseCards("H02 S05");
  input.seat = 4;
  EXPECT_EQ(bots::ChooseBotCard(input, random), "");
  input.seat = -1;
  EXPECT_EQ(bots::ChooseBotCard(input, random), "");
}

TEST(HighCardCheck, NoUnseenRankLeftMeansNothingHigherIsOut) {
  // A hand edited against the records (every spade recorded) must not read past the list.
  BotPlayInput input;
  input.hand = ParseCards("S05");
  input.thrownCardRecords = ParseCards("S01 S02 S03 S04 S05 S06 S07 S08 S09 S10 S11 S12 S13");
  bots::BotView view = bots::DivideSuitsForBot(input);
  bots::DivideThrownCards(view);
  EXPECT_TRUE(bots::HighCardCheck(view, model::Card{model::Suit::Spades, model::Rank::Six}));
}

struct LegalCase {
  const char* hand;
  const char* trick;
  bool broken;
  const char* card;
  bool legal;
};

TEST(IsLegalPlay, FollowRules) {
  const LegalCase cases[] = {
      {"H05 S09", "", false, "S09", false},  // Spades unbroken with a heart in hand.
      {"H05 S09", "", false, "H05", true},
      {"S05 S09", "", false, "S09", true},  // Spades only: a spade may be led.
      {"H05 S09", "", true, "S09", true},
      {"C05 S09", "0:H05", false, "S09", true},  // Void: a spade even before broken.
      {"S05 H09", "0:S02", true, "H09", false},  // Must follow spades.
      {"S05 H09", "0:S02", true, "S05", true},
      {"H05 D09", "0:H02", false, "D09", false},
      {"H05 D09", "0:H02", false, "C09", false},  // Not in hand.
      {"H05 D09", "0:H02", false, "X99", false},
  };
  for (const LegalCase& c : cases) {
    PlayCase setup{"", 1, c.hand, c.trick, {}, ""};
    setup.spadesBroken = c.broken;
    BotPlayInput input = MakeInput(setup);
    EXPECT_EQ(bots::IsLegalPlay(input, c.card), c.legal)
        << c.hand << " / " << c.trick << " / " << c.card;
  }
}

struct TrickCase {
  const char* trick;
  int highest;
  int highestPlayer;
};

TEST(AddTrickCard, RecordsTheWinningCard) {
  const TrickCase cases[] = {
      {"0:H05 1:S02 2:S01", 2, 1},  // The first trump takes the lead; a lower one does not.
      {"0:H04 1:S01 2:H12", 1, 1},  // A higher heart after a trump never wins.
      {"0:D03 1:D11 2:S01 3:D13", 1, 2},  {"0:H09 1:C13 2:D13 3:H02", 9, 0},  // Discards never win.
      {"0:S05 1:S12 2:H13 3:S03", 12, 1},
  };
  for (const TrickCase& c : cases) {
    PlayCase setup{"", 1, "", c.trick, {}, ""};
    BotPlayInput input = MakeInput(setup);
    EXPECT_EQ(input.highest, c.highest) << c.trick;
    EXPECT_EQ(input.highestPlayer, c.highestPlayer) << c.trick;
  }
}

TEST(HandToString, GroupsBySuitHighestFirst) {
  EXPECT_EQ(model::HandToString(ParseCards("S03 C13 H12 C09 S10 C01")),
            "C: A 10 2 | D: - | H: K | S: J 4");
}

}  // namespace
