/*
 * Runs a bot's card choice on hand-built tables and compares the card, and the random draws made
 * on the way, with what each case lists. A table of PlayCase rows goes through MakeInput, which
 * builds a BotPlayInput, and RunCases, which plays each row twice with scripted draws and also
 * asks IsLegalPlay about the answer. The tests split the choice into leading, following suit,
 * being void, playing a nil bid and sitting in seat 0. The later tests check empty or impossible
 * input, the high-card check, legality, the trick's running winner and the printed form of a hand.
 */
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

// The default difficulty of a case. It makes fewer draws than kRelax: with the partner winning on
// a king, third seat lists one draw here, while the relaxed seat 3 lists a second one to see
// whether it notices.
constexpr Difficulty kComp = Difficulty::Competative;
constexpr Difficulty kRelax = Difficulty::Relax;
// In team mode the seats opposite each other are partners, 0 with 2 and 1 with 3. Solo cases use
// the same seats but switch the partner rule off.
constexpr GameMode kTeam = GameMode::Team;
constexpr GameMode kSolo = GameMode::Solo;

// The draw every normal decision makes first, before it looks at the table.
constexpr Draw kAnyD{0, 100, 0, 99};

// One decision: the table as the acting seat sees it, the draws it must make and the card.
struct PlayCase {
  const char* name = "";
  // Seats run from 0 to 3; the case names call them A to D, so seat C is 2.
  int seat = 0;
  // Space-separated codes of a suit letter and a two-digit rank. The number is one below the
  // card's face value, so H01 is the two, H09 the ten, H10 the jack and H13 the ace.
  const char* hand = "";
  // The trick so far as "seat:code" items in the order played, e.g. "0:H05 1:S02".
  const char* trick = "";
  // Listed in the order they must be made. An empty list means the decision must not draw at all,
  // which the nil cases rely on.
  std::vector<Draw> draws = {};
  // One card for both runs of the case, so each draw's range may only span values that lead to the
  // same choice.
  const char* expected = "";
  Difficulty diff = kComp;
  GameMode mode = kTeam;
  // Also decides whether the expected card is legal, because RunCases checks the chosen card
  // against this same input.
  bool spadesBroken = false;
  // Cards already played, in the same form as the hand. They change which cards count as high:
  // with S13 recorded, S12 is the top spade left.
  const char* records = "";
  // Indexed by seat. A bid of 0 is a nil, so the default of 2 everywhere keeps the nil rules out
  // of a case unless it asks for them.
  std::array<int, 4> bids{2, 2, 2, 2};
  // Indexed by seat. A nil bidder with a point has already failed, so opponents stop treating that
  // nil as something to break.
  std::array<int, 4> points{};
};

// Turns the readable case into the bot's input. Everything except the trick is copied straight
// across; the trick is replayed card by card so that the running winner is worked out by the same
// AddTrickCard that has its own test below.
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
  // ParseCards serves here as the splitter. The item "1:S02" gives seat 1 from its first character
  // and card S02 from its third onwards, so a seat must be one digit. An empty trick has to yield
  // no items, since substr(2) throws on a string shorter than two characters.
  for (const std::string& item : ParseCards(c.trick)) {
    // The order of these calls matters: the first card sets the suit to follow, and a later card
    // takes the lead only by beating the current winner.
    bots::AddTrickCard(input, item.substr(2), item[0] - '0');
  }
  return input;
}

// Plays every case at the low and the high end of its draw ranges. Failures are EXPECTs, so one
// bad case does not hide the rest, and the two traces name the case and the end at which it
// failed.
void RunCases(const std::vector<PlayCase>& cases) {
  for (const PlayCase& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // Writes the case as one line with fields split by | and each draw closed by a semicolon, so
      // the draw {0, 100, 0, 49} appears as 0,100,0,49; in the output.
      std::printf("CASE %s|%d|%s|%s|", c.name, c.seat, c.hand, c.trick);
      for (auto& d : c.draws)
        std::printf("%d,%d,%d,%d;", d.lo, d.hi, d.min, d.max);
      // Enums and the flag are printed as numbers, and the four bids and four points are run
      // together by seat: bids of 2, 0, 2, 2 print as 2022.
      std::printf("|%s|%d|%d|%d|%s|%d%d%d%d|%d%d%d%d\n", c.expected, (int)c.diff, (int)c.mode,
                  (int)c.spadesBroken, c.records, c.bids[0], c.bids[1], c.bids[2], c.bids[3],
                  c.points[0], c.points[1], c.points[2], c.points[3]);
    }
    // Built once and shared by both runs, so the second run relies on the first leaving the input
    // as it was.
    BotPlayInput input = MakeInput(c);
    // Running both edges pins a threshold from each side. The range 0 to 49 is played with 0 and
    // with 49, and a neighbouring case starting at 50 shows that the choice flips exactly there.
    for (bots_test::DrawEnd end : bots_test::kBothEnds) {
      SCOPED_TRACE(bots_test::ToString(end));
      // A new script for each run, because the draws of the previous run have been used up.
      plat::ScriptedRandom random = bots_test::Scripted(c.draws, end);
      std::string card = bots::ChooseBotCard(input, random);
      EXPECT_EQ(card, c.expected) << "hand " << model::HandToString(input.hand) << ", trick "
                                  << c.trick;
      // The right card is not enough: the script must also be finished, so a decision that skips
      // one of its listed draws fails here with the reason from Fault.
      EXPECT_TRUE(random.Finished()) << random.Fault();
      // Holds the choice to the rules of play too, so a case whose expected card is itself illegal
      // cannot pass.
      EXPECT_TRUE(bots::IsLegalPlay(input, card));
    }
  }
}

// Shuffle draws of the three side suits that keep the order hearts, clubs, diamonds, and that
// put clubs first (clubs, hearts, diamonds).
const Draw kKeepOrder[] = {{0, 3, 2, 2}, {0, 2, 1, 1}};
// The upper bound of a draw is exclusive, so the first one picks among three places and the second
// among two. From hearts, clubs, diamonds, the 2 leaves the last place alone and the 0 swaps the
// first two. Only that second value differs from kKeepOrder.
const Draw kClubsFirst[] = {{0, 3, 2, 2}, {0, 2, 0, 0}};
// For hands where the suit order cannot change the card, such as one whose only side suit is
// hearts. The shuffle draws must still be made, so they stay in the list.
constexpr Draw kAnyShuffle3{0, 3, 0, 2};
constexpr Draw kAnyShuffle2{0, 2, 0, 1};

// Covers an empty trick. With spades broken, a high top spade is led when the first draw is below
// 50. Otherwise the side suits are shuffled and searched for a high card, then the lowest card of
// the first suit held is led. With no side suit at all, a random card of the hand is led, at the
// cost of one more draw.
TEST(BotCardPickingLogic, Leading) {
  // Nine of the thirteen hearts. With H12 and H13 in hand only H10 and H11 are left elsewhere, too
  // few for the ace to be led, so the low card H12 goes instead.
  const char* nineHearts = "H01 H02 H03 H04 H05 H06 H07 H08 H09";
  // Neighbouring cases change one thing at a time, such as the first draw or the shuffle. In the
  // spades-only hand S02 S09 S11 the last draw is an index from 0 to 2: 1 gives S09 and 2 gives
  // S11.
  RunCases({
      {.name = "broken spades, top spade is high, d below 50",
       .seat = 1,
       .hand = "S13 S02 H05 C07 D09",
       .draws = {{0, 100, 0, 49}},
       .expected = "S13",
       .spadesBroken = true},
      {.name = "broken spades, top spade is high, d at 50",
       .seat = 1,
       .hand = "S13 S02 H05",
       .draws = {{0, 100, 50, 50}, kAnyShuffle3, kAnyShuffle2},
       .expected = "H05",
       .spadesBroken = true},
      {.name = "unbroken spades never lead the top spade",
       .seat = 1,
       .hand = "S13 S02 H05",
       .draws = {{0, 100, 0, 49}, kAnyShuffle3, kAnyShuffle2},
       .expected = "H05"},
      {.name = "top spade not high while the ace is out",
       .seat = 3,
       .hand = "S12 S02 H05",
       .draws = {{0, 100, 0, 49}, kAnyShuffle3, kAnyShuffle2},
       .expected = "H05",
       .diff = kRelax,
       .spadesBroken = true},
      {.name = "top spade high once the ace was played",
       .seat = 3,
       .hand = "S12 S02 H05",
       .draws = {{0, 100, 0, 49}},
       .expected = "S12",
       .diff = kRelax,
       .mode = kSolo,
       .spadesBroken = true,
       .records = "S13 S01 S03 S04"},
      {.name = "high side cards tried in shuffled order: hearts",
       .seat = 2,
       .hand = "H13 H02 C13 C03 D04 S05",
       .draws = {kAnyD, kKeepOrder[0], kKeepOrder[1]},
       .expected = "H13"},
      {.name = "high side cards tried in shuffled order: clubs",
       .seat = 2,
       .hand = "H13 H02 C13 C03 D04 S05",
       .draws = {kAnyD, kClubsFirst[0], kClubsFirst[1]},
       .expected = "C13"},
      {.name = "a high card counts before any low card",
       .seat = 1,
       .hand = "C05 D12 D03",
       .draws = {kAnyD, kKeepOrder[0], kKeepOrder[1]},
       .expected = "D12",
       .records = "D13 C01 C02 C03"},
      {.name = "no high card: lowest of the first suit, hearts",
       .seat = 1,
       .hand = "H09 H05 C04 D10 S03",
       .draws = {kAnyD, kKeepOrder[0], kKeepOrder[1]},
       .expected = "H05"},
      {.name = "no high card: lowest of the first suit, clubs",
       .seat = 1,
       .hand = "H09 H05 C04 D10 S03",
       .draws = {kAnyD, kClubsFirst[0], kClubsFirst[1]},
       .expected = "C04"},
      {.name = "a thin suit is never led high, even the ace",
       .seat = 1,
       .hand = "H13 H12 S03",
       .draws = {kAnyD, kAnyShuffle3, kAnyShuffle2},
       .expected = "H12",
       .records = nineHearts},
      {.name = "only spades, unbroken: a random card of the hand",
       .seat = 1,
       .hand = "S02 S09 S11",
       .draws = {kAnyD, kAnyShuffle3, kAnyShuffle2, {0, 3, 1, 1}},
       .expected = "S09"},
      {.name = "only spades, broken, top not high: a random card",
       .seat = 2,
       .hand = "S02 S09 S11",
       .draws = {{0, 100, 0, 49}, kAnyShuffle3, kAnyShuffle2, {0, 3, 2, 2}},
       .expected = "S11",
       .diff = kRelax,
       .spadesBroken = true},
  });
}

// Covers hands that hold the led suit, with rules that depend on the position. Last seat plays the
// cheapest winner, or its lowest card if it cannot win or its partner already does. Third seat
// holds back when its partner is winning with a strong enough card. Second seat plays its top card
// only if that card is high. A trumped side suit always gets the lowest card.
TEST(BotCardPickingLogic, FollowingSuit) {
  // Here H10 lies on the table as well, so with H12 and H13 in hand the only heart left elsewhere
  // is H11, and the ace is held back.
  const char* nineHearts = "H01 H02 H03 H04 H05 H06 H07 H08 H09";
  // Three thresholds are pinned from both sides. A partner's jack (H10) is respected below 55, a
  // relaxed seat 1 or 3 notices a winning partner or a nil below 25, and it plays its top card
  // below 65. Seats 0 and 2 notice partner and nil without drawing. In second seat they do draw
  // for the top card, yet play it whatever comes, as the range 65 to 99 shows.
  RunCases({
      {.name = "trumped side suit: lowest, never the ace",
       .seat = 2,
       .hand = "H13 H03 S13",
       .trick = "0:H05 1:S02",
       .draws = {kAnyD},
       .expected = "H03"},
      {.name = "third, partner wins with a king",
       .seat = 3,
       .hand = "H13 H02",
       .trick = "0:H05 1:H12",
       .draws = {kAnyD},
       .expected = "H02"},
      {.name = "third, partner wins with a jack, draw below 55",
       .seat = 3,
       .hand = "H13 H02",
       .trick = "0:H05 1:H10",
       .draws = {kAnyD, {0, 100, 0, 54}},
       .expected = "H02"},
      {.name = "third, partner wins with a jack, draw 55: top card",
       .seat = 3,
       .hand = "H13 H02",
       .trick = "0:H05 1:H10",
       .draws = {kAnyD, {0, 100, 55, 55}},
       .expected = "H13"},
      {.name = "third, partner wins with a ten: no partner rule",
       .seat = 3,
       .hand = "H13 H02",
       .trick = "0:H05 1:H09",
       .draws = {kAnyD},
       .expected = "H13"},
      {.name = "third, relax, partner seen (draw 24)",
       .seat = 3,
       .hand = "H13 H02",
       .trick = "0:H05 1:H12",
       .draws = {kAnyD, {0, 100, 24, 24}},
       .expected = "H02",
       .diff = kRelax},
      {.name = "third, relax, partner unseen (draw 25), then top (64)",
       .seat = 3,
       .hand = "H13 H02",
       .trick = "0:H05 1:H12",
       .draws = {kAnyD, {0, 100, 25, 25}, {0, 100, 64, 64}},
       .expected = "H13",
       .diff = kRelax},
      {.name = "third, relax, partner unseen, top refused (65)",
       .seat = 3,
       .hand = "H13 H02",
       .trick = "0:H05 1:H12",
       .draws = {kAnyD, {0, 100, 25, 99}, {0, 100, 65, 65}},
       .expected = "H02",
       .diff = kRelax},
      {.name = "third, partner bid nil: no partner rule",
       .seat = 3,
       .hand = "H13 H02",
       .trick = "0:H05 1:H12",
       .draws = {kAnyD},
       .expected = "H13",
       .bids = {2, 0, 2, 2}},
      {.name = "third, solo: partner draw made, rule off",
       .seat = 3,
       .hand = "H13 H02",
       .trick = "0:H05 1:H12",
       .draws = {kAnyD, {0, 100, 0, 24}, {0, 100, 0, 64}},
       .expected = "H13",
       .diff = kRelax,
       .mode = kSolo},
      {.name = "third, seat C sees seat A without a draw",
       .seat = 2,
       .hand = "H13 H02",
       .trick = "0:H12 1:H03",
       .draws = {kAnyD},
       .expected = "H02",
       .diff = kRelax},
      {.name = "third, seat A played by the program sees seat C without a draw",
       .seat = 0,
       .hand = "H13 H02",
       .trick = "2:H12 1:H03",
       .draws = {kAnyD},
       .expected = "H02",
       .diff = kRelax},
      {.name = "last, partner winning: lowest",
       .seat = 1,
       .hand = "H13 H02",
       .trick = "2:H05 3:H09 0:H07",
       .draws = {kAnyD},
       .expected = "H02"},
      {.name = "last, opponent winning: cheapest winner",
       .seat = 1,
       .hand = "H13 H10 H02",
       .trick = "2:H05 3:H07 0:H09",
       .draws = {kAnyD},
       .expected = "H10"},
      {.name = "last, nothing wins: lowest",
       .seat = 1,
       .hand = "H08 H02",
       .trick = "2:H05 3:H07 0:H09",
       .draws = {kAnyD},
       .expected = "H02"},
      {.name = "last, opponent with intact nil winning",
       .seat = 1,
       .hand = "H13 H02",
       .trick = "2:H05 3:H03 0:H09",
       .draws = {kAnyD},
       .expected = "H02",
       .bids = {0, 2, 2, 2}},
      {.name = "last, opponent nil already failed",
       .seat = 1,
       .hand = "H13 H02",
       .trick = "2:H05 3:H03 0:H09",
       .draws = {kAnyD},
       .expected = "H13",
       .bids = {0, 2, 2, 2},
       .points = {1, 0, 0, 0}},
      {.name = "last, relax, opponent nil seen (draw 24)",
       .seat = 1,
       .hand = "H13 H02",
       .trick = "2:H05 3:H03 0:H09",
       .draws = {kAnyD, {0, 100, 24, 24}},
       .expected = "H02",
       .diff = kRelax,
       .bids = {0, 2, 2, 2}},
      {.name = "last, relax, opponent nil unseen (draw 25)",
       .seat = 1,
       .hand = "H13 H02",
       .trick = "2:H05 3:H03 0:H09",
       .draws = {kAnyD, {0, 100, 25, 25}},
       .expected = "H13",
       .diff = kRelax,
       .bids = {0, 2, 2, 2}},
      {.name = "last, seat C watches seat B's nil without a draw",
       .seat = 2,
       .hand = "H13 H02",
       .trick = "3:H05 0:H03 1:H09",
       .draws = {kAnyD},
       .expected = "H02",
       .diff = kRelax,
       .bids = {2, 0, 2, 2}},
      {.name = "last, seat A played by the program watches seat D's nil without a draw",
       .seat = 0,
       .hand = "H13 H02",
       .trick = "1:H05 2:H03 3:H09",
       .draws = {kAnyD},
       .expected = "H02",
       .diff = kRelax,
       .bids = {2, 2, 2, 0}},
      {.name = "last, opponent nil applies in solo too",
       .seat = 3,
       .hand = "H13 H02",
       .trick = "0:H05 1:H03 2:H09",
       .draws = {kAnyD},
       .expected = "H02",
       .mode = kSolo,
       .bids = {2, 2, 0, 2}},
      {.name = "last, relax, partner seen skips the nil draw",
       .seat = 3,
       .hand = "H13 H02",
       .trick = "0:H05 1:H09 2:H03",
       .draws = {kAnyD, {0, 100, 0, 24}},
       .expected = "H02",
       .diff = kRelax},
      {.name = "last, solo, partner winning: wins anyway",
       .seat = 3,
       .hand = "H13 H02",
       .trick = "0:H05 1:H09 2:H03",
       .draws = {kAnyD},
       .expected = "H13",
       .mode = kSolo},
      {.name = "second, top card high",
       .seat = 1,
       .hand = "H13 H02",
       .trick = "0:H05",
       .draws = {kAnyD},
       .expected = "H13"},
      {.name = "second, relax, top card at draw 64",
       .seat = 1,
       .hand = "H13 H02",
       .trick = "0:H05",
       .draws = {kAnyD, {0, 100, 64, 64}},
       .expected = "H13",
       .diff = kRelax},
      {.name = "second, relax, top card refused at draw 65",
       .seat = 1,
       .hand = "H13 H02",
       .trick = "0:H05",
       .draws = {kAnyD, {0, 100, 65, 65}},
       .expected = "H02",
       .diff = kRelax},
      {.name = "second, relax, seat C plays top after any draw",
       .seat = 2,
       .hand = "H13 H02",
       .trick = "1:H05",
       .draws = {kAnyD, {0, 100, 65, 99}},
       .expected = "H13",
       .diff = kRelax},
      {.name = "second, relax, seat A played by the program plays top as seat C does",
       .seat = 0,
       .hand = "H13 H02",
       .trick = "3:H05",
       .draws = {kAnyD, {0, 100, 65, 99}},
       .expected = "H13",
       .diff = kRelax},
      {.name = "second, top not high while the ace is out",
       .seat = 1,
       .hand = "H12 H02",
       .trick = "0:H05",
       .draws = {kAnyD},
       .expected = "H02",
       .diff = kRelax},
      {.name = "second, top below the trick's card",
       .seat = 1,
       .hand = "H11 H02",
       .trick = "0:H12",
       .draws = {kAnyD},
       .expected = "H02"},
      {.name = "second, thin suit: even the ace plays low",
       .seat = 1,
       .hand = "H13 H12",
       .trick = "0:H10",
       .draws = {kAnyD},
       .expected = "H12",
       .records = nineHearts},
      {.name = "last on spades without a higher spade: lowest",
       .seat = 1,
       .hand = "S05 S02 H13",
       .trick = "2:S09 3:S03 0:S07",
       .draws = {kAnyD},
       .expected = "S02",
       .spadesBroken = true},
  });
}

// Covers hands without the led suit, where the choice is between trumping and discarding. A
// partner who is winning strongly enough gets a discard, the lowest side card. Otherwise the
// lowest spade trumps an untrumped trick. When spades are led and none is held, equal low cards go
// hearts first, then clubs, then diamonds.
TEST(BotCardPickingLogic, Void) {
  // Position matters once the trick is trumped. Against S07 the last seat holding S03 S09 S12
  // spends S09, the cheapest that wins, while third seat against S04 plays its top spade, S10.
  // When no spade can win, the last seat gives its lowest spade even with a side card in hand, but
  // third seat throws its lowest side card, or a random spade if it has nothing else.
  RunCases({
      {.name = "spades led: lowest side card, ties to clubs before diamonds",
       .seat = 1,
       .hand = "H05 C03 D03",
       .trick = "0:S05",
       .draws = {kAnyD},
       .expected = "C03",
       .spadesBroken = true},
      {.name = "spades led: ties to hearts first",
       .seat = 1,
       .hand = "D03 C03 H03",
       .trick = "0:S05",
       .draws = {kAnyD},
       .expected = "H03",
       .spadesBroken = true},
      {.name = "no spades: lowest side card",
       .seat = 1,
       .hand = "C05 D02",
       .trick = "0:H05",
       .draws = {kAnyD},
       .expected = "D02"},
      {.name = "second, not trumped: lowest spade",
       .seat = 1,
       .hand = "S09 S03 C02",
       .trick = "0:H05",
       .draws = {kAnyD},
       .expected = "S03"},
      {.name = "third, partner wins with a king: discard",
       .seat = 2,
       .hand = "S09 S03 C02 D05",
       .trick = "0:H12 1:H03",
       .draws = {kAnyD},
       .expected = "C02"},
      {.name = "third, opponent winning: lowest spade",
       .seat = 2,
       .hand = "S09 S03 C02 D05",
       .trick = "0:H05 1:H09",
       .draws = {kAnyD},
       .expected = "S03"},
      {.name = "last, partner winning: discard",
       .seat = 1,
       .hand = "S09 S03 C02",
       .trick = "2:H05 3:H13 0:H07",
       .draws = {kAnyD},
       .expected = "C02"},
      {.name = "last, opponent winning: lowest spade",
       .seat = 1,
       .hand = "S09 S03 C02",
       .trick = "2:H05 3:H07 0:H13",
       .draws = {kAnyD},
       .expected = "S03"},
      {.name = "last, trumped, partner trumped: discard",
       .seat = 1,
       .hand = "S09 S12 C02",
       .trick = "2:H05 3:S07 0:H02",
       .draws = {kAnyD},
       .expected = "C02"},
      {.name = "last, trumped by opponent: cheapest over-trump",
       .seat = 1,
       .hand = "S09 S03 S12 C02",
       .trick = "2:H05 3:H02 0:S07",
       .draws = {kAnyD},
       .expected = "S09"},
      {.name = "last, trumped, no higher spade: lowest spade",
       .seat = 1,
       .hand = "S03 S05 C02",
       .trick = "2:H05 3:H02 0:S07",
       .draws = {kAnyD},
       .expected = "S03"},
      {.name = "third, trumped, partner trumped with a jack (draw 54)",
       .seat = 3,
       .hand = "S13 S02 C09",
       .trick = "0:H05 1:S10",
       .draws = {kAnyD, {0, 100, 54, 54}},
       .expected = "C09"},
      {.name = "third, trumped by opponent: top spade",
       .seat = 2,
       .hand = "S10 S02 C03",
       .trick = "0:H05 1:S04",
       .draws = {kAnyD},
       .expected = "S10"},
      {.name = "third, trumped high, spades only: random card",
       .seat = 2,
       .hand = "S02 S03",
       .trick = "0:H05 1:S04",
       .draws = {kAnyD, {0, 2, 1, 1}},
       .expected = "S03"},
      {.name = "third, trumped high, side cards: lowest side card",
       .seat = 2,
       .hand = "S02 C09 D04",
       .trick = "0:H05 1:S04",
       .draws = {kAnyD},
       .expected = "D04"},
  });
}

// A seat that bid nil plays by separate rules that aim to lose each trick while shedding the most
// dangerous card. No case lists a draw, not even the first one that a normal decision makes, so
// difficulty and game mode have no chance to alter the outcome.
TEST(BotPlayNil, EveryRule) {
  // Seat 1 bids nil; used where that seat leads or plays second.
  const std::array<int, 4> bNil{2, 0, 2, 2};
  // Seat 3 bids nil; used where it plays last on a trick that seat 1 has trumped.
  const std::array<int, 4> dNil{2, 2, 2, 0};
  // Under H09 the hand H13 H08 H05 H02 gives up H08, the highest card that still loses. Once the
  // trick is trumped no heart can win, so H13 goes. When spades are led and none is held, the
  // lowest card of each side suit is compared: from H02 H09 C05 D05 that leaves H02, C05 and D05,
  // and the tie at 05 goes to diamonds.
  RunCases({
      {.name = "lead: lowest side card",
       .seat = 1,
       .hand = "H05 C03 S02",
       .draws = {},
       .expected = "C03",
       .bids = bNil},
      {.name = "lead: spades only, lowest spade",
       .seat = 1,
       .hand = "S09 S03",
       .draws = {},
       .expected = "S03",
       .diff = kRelax,
       .bids = bNil},
      {.name = "follow: highest under the trick",
       .seat = 1,
       .hand = "H13 H08 H05 H02",
       .trick = "0:H09",
       .draws = {},
       .expected = "H08",
       .bids = bNil},
      {.name = "follow: nothing under, lowest",
       .seat = 1,
       .hand = "H13 H10",
       .trick = "0:H03",
       .draws = {},
       .expected = "H10",
       .bids = bNil},
      {.name = "follow a trumped trick: top card",
       .seat = 3,
       .hand = "H13 H08",
       .trick = "0:H09 1:S05 2:H02",
       .draws = {},
       .expected = "H13",
       .bids = dNil},
      {.name = "void, trumped: highest spade under the trump",
       .seat = 3,
       .hand = "S10 S06 S03 C13",
       .trick = "0:H09 1:S07 2:H02",
       .draws = {},
       .expected = "S06",
       .bids = dNil},
      {.name = "void, trumped, no spade under: highest side card",
       .seat = 3,
       .hand = "S10 S12 C13 D05",
       .trick = "0:H09 1:S07 2:H02",
       .draws = {},
       .expected = "C13",
       .bids = dNil},
      {.name = "void, not trumped: highest side card, ties to diamonds",
       .seat = 1,
       .hand = "S03 C13 D13",
       .trick = "0:H05",
       .draws = {},
       .expected = "D13",
       .bids = bNil},
      {.name = "void, not trumped, ties to hearts before clubs",
       .seat = 1,
       .hand = "S03 C12 H12",
       .trick = "0:D05",
       .draws = {},
       .expected = "H12",
       .bids = bNil},
      {.name = "void, spades only: lowest spade",
       .seat = 1,
       .hand = "S05 S03",
       .trick = "0:H05",
       .draws = {},
       .expected = "S03",
       .bids = bNil},
      {.name = "spades led: highest spade under",
       .seat = 1,
       .hand = "S13 S08 S02",
       .trick = "0:S09",
       .draws = {},
       .expected = "S08",
       .spadesBroken = true,
       .bids = bNil},
      {.name = "spades led, void: highest of the lowest side cards",
       .seat = 1,
       .hand = "H02 H09 C05 D05",
       .trick = "0:S09",
       .draws = {},
       .expected = "D05",
       .spadesBroken = true,
       .bids = bNil},
      {.name = "a failed nil still plays nil",
       .seat = 1,
       .hand = "H13 H08 H05 H02",
       .trick = "0:H09",
       .draws = {},
       .expected = "H08",
       .diff = kRelax,
       .mode = kSolo,
       .bids = bNil,
       .points = {0, 2, 0, 0}},
  });
}

// Seat 0 must follow the same rules as its partner, seat 2. The relaxed cases therefore list only
// the opening draw, with none of the extra noticing draws that seats 1 and 3 make.
TEST(ChooseBotCard, SeatAPlaysAsABotPartneredWithC) {
  // In the nil case seat 1 bid 0 and is winning with H09. Seat 0 could take the trick with H13 but
  // plays H02, leaving the trick to seat 1 and so breaking its nil.
  RunCases({
      {.name = "last, seat C winning: lowest",
       .seat = 0,
       .hand = "H13 H02",
       .trick = "1:H05 2:H09 3:H07",
       .draws = {kAnyD},
       .expected = "H02"},
      {.name = "last, relax, C seen without a draw",
       .seat = 0,
       .hand = "H13 H02",
       .trick = "1:H05 2:H09 3:H07",
       .draws = {kAnyD},
       .expected = "H02",
       .diff = kRelax},
      {.name = "last, relax, opponent winning: cheapest winner, no draw",
       .seat = 0,
       .hand = "H13 H02",
       .trick = "1:H09 2:H05 3:H07",
       .draws = {kAnyD},
       .expected = "H13",
       .diff = kRelax},
      {.name = "last, seat B's intact nil winning",
       .seat = 0,
       .hand = "H13 H02",
       .trick = "1:H09 2:H05 3:H07",
       .draws = {kAnyD},
       .expected = "H02",
       .bids = {2, 0, 2, 2}},
      {.name = "seat A nil plays nil",
       .seat = 0,
       .hand = "H13 H08 H02",
       .trick = "1:H09",
       .draws = {},
       .expected = "H08",
       .bids = {0, 2, 2, 2}},
  });
}

// The empty string is the answer for "no card", so callers can test for it instead of handling an
// error.
TEST(ChooseBotCard, NoCardForAnEmptyHandOrAnUnknownSeat) {
  // A plain seeded generator is enough, because no result here depends on a draw.
  plat::Random random(3);
  BotPlayInput input;
  EXPECT_EQ(bots::ChooseBotCard(input, random), "");
  // From here on the hand holds cards, so the empty answers below can come only from the seat
  // number, tried just past each end of 0 to 3.
  input.hand = ParseCards("H02 S05");
  input.seat = 4;
  EXPECT_EQ(bots::ChooseBotCard(input, random), "");
  input.seat = -1;
  EXPECT_EQ(bots::ChooseBotCard(input, random), "");
}

// Every spade is on record although S05, the six, is still in hand, so the list of spades not yet
// seen is empty. With nothing left to compare against, the six counts as high.
TEST(HighCardCheck, NoUnseenRankLeftMeansNothingHigherIsOut) {
  // A hand edited against the records (every spade recorded) must not read past the list.
  BotPlayInput input;
  input.hand = ParseCards("S05");
  input.thrownCardRecords = ParseCards("S01 S02 S03 S04 S05 S06 S07 S08 S09 S10 S11 S12 S13");
  bots::BotView view = bots::DivideSuitsForBot(input);
  // Works on the view made from the input one line earlier and must run before HighCardCheck,
  // which judges a card by what has been thrown.
  bots::DivideThrownCards(view);
  EXPECT_TRUE(bots::HighCardCheck(view, model::Card{model::Suit::Spades, model::Rank::Six}));
}

// One question to IsLegalPlay: may this hand play this card on this trick? An empty trick means
// the seat is leading.
struct LegalCase {
  const char* hand = "";
  const char* trick = "";
  bool broken = false;
  // Handed over as written, without going through ParseCards, so a code that names no real card,
  // such as X99, reaches the check itself.
  const char* card = "";
  bool legal = false;
};

// A led suit must be followed if held, and a void hand may play a spade at any time. Leading a
// spade needs spades broken or a hand of nothing else. A card outside the hand is refused whatever
// the trick.
TEST(IsLegalPlay, FollowRules) {
  const LegalCase cases[] = {
      // Spades unbroken with a heart in hand.
      {.hand = "H05 S09", .card = "S09", .legal = false},
      {.hand = "H05 S09", .card = "H05", .legal = true},
      // Spades only: a spade may be led.
      {.hand = "S05 S09", .card = "S09", .legal = true},
      {.hand = "H05 S09", .broken = true, .card = "S09", .legal = true},
      // Void: a spade even before broken.
      {.hand = "C05 S09", .trick = "0:H05", .card = "S09", .legal = true},
      // Must follow spades.
      {.hand = "S05 H09", .trick = "0:S02", .broken = true, .card = "H09", .legal = false},
      {.hand = "S05 H09", .trick = "0:S02", .broken = true, .card = "S05", .legal = true},
      {.hand = "H05 D09", .trick = "0:H02", .card = "D09", .legal = false},
      // Not in hand.
      {.hand = "H05 D09", .trick = "0:H02", .card = "C09", .legal = false},
      {.hand = "H05 D09", .trick = "0:H02", .card = "X99", .legal = false},
  };

  for (const LegalCase& c : cases) {
    // Only the fields that bear on legality are set; difficulty, mode and bids keep their
    // defaults.
    PlayCase setup{.seat = 1, .hand = c.hand, .trick = c.trick, .spadesBroken = c.broken};
    BotPlayInput input = MakeInput(setup);
    EXPECT_EQ(bots::IsLegalPlay(input, c.card), c.legal)
        << c.hand << " / " << c.trick << " / " << c.card;
  }
}

// A trick in playing order with the rank number and the seat that should be winning after its last
// card.
struct TrickCase {
  const char* trick = "";
  int highest = 0;
  int highestPlayer = 0;
};

// The recorded rank means something only together with the winner's suit. In the first case it
// falls from 5 to 2 when S02 trumps H05, so a later heart must not be compared with it by number
// alone.
TEST(AddTrickCard, RecordsTheWinningCard) {
  const TrickCase cases[] = {
      // The first trump takes the lead; a lower one does not.
      {.trick = "0:H05 1:S02 2:S01", .highest = 2, .highestPlayer = 1},
      // A higher heart after a trump never wins.
      {.trick = "0:H04 1:S01 2:H12", .highest = 1, .highestPlayer = 1},
      {.trick = "0:D03 1:D11 2:S01 3:D13", .highest = 1, .highestPlayer = 2},
      // Discards never win.
      {.trick = "0:H09 1:C13 2:D13 3:H02", .highest = 9, .highestPlayer = 0},
      {.trick = "0:S05 1:S12 2:H13 3:S03", .highest = 12, .highestPlayer = 1},
  };

  for (const TrickCase& c : cases) {
    // The hand stays empty because only the replay of the trick is under test.
    PlayCase setup{.seat = 1, .trick = c.trick};
    BotPlayInput input = MakeInput(setup);
    EXPECT_EQ(input.highest, c.highest) << c.trick;
    EXPECT_EQ(input.highestPlayer, c.highestPlayer) << c.trick;
  }
}

// Suits come out as clubs, diamonds, hearts, spades whatever the input order, and an empty suit
// shows a dash. C13, C09 and C01 become A, 10 and 2, which also shows the step of one between code
// and face value.
TEST(HandToString, GroupsBySuitHighestFirst) {
  EXPECT_EQ(model::HandToString(ParseCards("S03 C13 H12 C09 S10 C01")),
            "C: A 10 2 | D: - | H: K | S: J 4");
}

}  // namespace
