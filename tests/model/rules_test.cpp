/*
 * Checks the card game's rules through small tables of cases: who plays next, which cards may be
 * played, who wins a trick, and how cards and options are written as text. Cards appear as short
 * codes that C() parses, so a mistyped code fails the test by itself. Trick tables go through
 * Play(), which feeds the cards in one at a time, so the record kept after each card is tested and
 * not just a final comparison. TrickWinner is checked apart, since it takes all four cards at once
 * and answers with a seat at the table.
 */
#include "model/rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game_options.h"

namespace model {
namespace {

// A code that does not parse fails the test and yields a default card, so the empty optional is
// never dereferenced and the remaining cases still run.
Card C(const char* code) {
  std::optional<Card> card = ParseCard(code);
  EXPECT_TRUE(card) << code;
  return card.value_or(Card{});
}

std::vector<Card> Cards(std::initializer_list<const char*> codes) {
  std::vector<Card> cards;
  for (const char* c : codes)
    cards.push_back(C(c));
  return cards;
}

// One letter per suit in the order given, so an expected text such as "HDC" pins the order of the
// suits as well as their presence.
std::string Letters(const std::vector<Suit>& suits) {
  std::string out;
  for (Suit s : suits)
    out += LetterOf(s);
  return out;
}

TEST(TurnOrder, FollowsThePathAndTreatsUnknownPathsAsAnticlockwise) {
  // Clock steps the seat index down and wraps from 0 to 3; anticlock steps it up and wraps from 3
  // to 0. The two "sideways" rows expect the anticlock answers.
  struct Case {
    const char* path;
    int seat;
    int next;
  } cases[] = {{"clock", 0, 3},     {"clock", 3, 2},     {"clock", 2, 1},
               {"clock", 1, 0},     {"anticlock", 0, 1}, {"anticlock", 1, 2},
               {"anticlock", 3, 0}, {"sideways", 3, 0},  {"sideways", 1, 2}};
  for (const auto& c : cases)
    EXPECT_EQ(Index(NextSeat(SeatAt(c.seat), TurnPathFromText(c.path))), c.next)
        << c.path << " after seat " << c.seat;
}

TEST(TurnOrder, PartnersSitTwoTurnsApartAndPreviousUndoesNext) {
  for (TurnPath path : {TurnPath::Clock, TurnPath::Anticlock})
    for (int i = 0; i < 4; ++i) {
      // With four seats, two turns reach the same seat either way: from 0, clock goes 3 then 2 and
      // anticlock goes 1 then 2.
      Seat seat = SeatAt(i);
      EXPECT_EQ(NextSeat(NextSeat(seat, path), path), PartnerOf(seat)) << TextOf(path);
      EXPECT_EQ(PreviousSeat(NextSeat(seat, path), path), seat) << TextOf(path);
    }
}

TEST(FollowRules, PlayableSuitsByHandAndTrick) {
  // An empty led suit means the hand is leading. The result lists the suits the rules permit, not
  // those held: the first hand has no diamonds or clubs, yet "HDC" is expected.
  struct Case {
    const char* name;
    std::vector<Card> hand;
    std::optional<Suit> led;
    bool broken;
    const char* suits;
  } cases[] = {
      {"lead unbroken with hearts and spades", Cards({"H04", "S09", "S13"}), {}, false, "HDC"},
      {"lead unbroken with spades only", Cards({"S02", "S09"}), {}, false, "HDCS"},
      {"lead once spades are broken", Cards({"H04", "S09"}), {}, true, "HDCS"},
      {"follow without the led suit", Cards({"D04", "S09"}), Suit::Hearts, false, "HDCS"},
      {"follow with the led suit", Cards({"H04", "S09"}), Suit::Hearts, false, "H"},
      {"follow spades holding spades", Cards({"H04", "S09"}), Suit::Spades, false, "S"},
      {"follow spades without spades", Cards({"H04", "C09"}), Suit::Spades, true, "HDCS"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Letters(PlayableSuits(c.hand, c.led, c.broken)), c.suits) << c.name;
}

TEST(FollowRules, EveryRefusalNamesItsReason) {
  // The spades are already broken in the first two cases, so only the intended reason can refuse
  // the card. In the case of the void they are unbroken and S09 is still legal, because that rule
  // limits leads only.
  struct Case {
    const char* name;
    std::vector<Card> hand;
    std::optional<Suit> led;
    bool broken;
    const char* card;
    PlayVerdict verdict;
  } cases[] = {
      {"a card of another hand", Cards({"H04", "S09"}), {}, true, "H05", PlayVerdict::NotInHand},
      {"off suit while holding the led suit", Cards({"H04", "S09"}), Suit::Hearts, true, "S09",
       PlayVerdict::MustFollowSuit},
      {"a spade lead before spades are broken",
       Cards({"H04", "S09"}),
       {},
       false,
       "S09",
       PlayVerdict::SpadesNotBroken},
      {"a spade lead from a hand of spades",
       Cards({"S04", "S09"}),
       {},
       false,
       "S09",
       PlayVerdict::Legal},
      {"a trump on a void", Cards({"D04", "S09"}), Suit::Hearts, false, "S09", PlayVerdict::Legal},
      {"following suit", Cards({"H04", "S09"}), Suit::Hearts, false, "H04", PlayVerdict::Legal},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckPlay(c.hand, c.led, c.broken, C(c.card)), c.verdict) << c.name;
}

// Plays cards into a trick and returns it, seats counted 0, 1, 2, 3 from the leader.
Trick Play(std::initializer_list<const char*> cards) {
  Trick trick;
  // These are places in the order of play, so a winner of 1 below means the second card, whatever
  // seat led.
  int seat = 0;
  for (const char* c : cards)
    PlayIntoTrick(trick, seat++, C(c));
  return trick;
}

TEST(TrickRules, TheWinningCardIsRecordedCardByCard) {
  // The highest value is that of the winning card and can fall: in the third case D11 raises it to
  // 11, then S01 takes the trick and sets it to 1.
  struct Case {
    std::initializer_list<const char*> cards;
    int highest;
    int winner;
  } cases[] = {
      {{"H05", "S02", "S01"}, 2, 1},          // the first trump leads, a lower trump does not
      {{"H04", "S01", "H12"}, 1, 1},          // the led suit cannot beat a trump
      {{"D03", "D11", "S01", "D13"}, 1, 2},   // a two of spades beats the ace of the led suit
      {{"H09", "C13", "D13", "H02"}, 9, 0},   // discards of other suits never win
      {{"S05", "S12", "H13", "S03"}, 12, 1},  // a spade lead is won by the highest spade
      {{"C02", "C07", "C05", "C13"}, 13, 3},  // the highest of the led suit
      {{"H02", "S03", "S09", "S04"}, 9, 2},   // a higher trump over a trump
  };
  for (const auto& c : cases) {
    Trick t = Play(c.cards);
    EXPECT_EQ(t.highest, c.highest);
    EXPECT_EQ(t.highestPlayer, c.winner);
  }
}

TEST(TrickRules, ShadingFollowsTheLead) {
  // Whether each new card would stand in full colour (take the lead) when it is played.
  Trick trick = Play({"H05"});
  EXPECT_TRUE(TakesLead(trick, C("S02")));
  // The card has to be really played here: against H05 alone, H13 would still take the lead, and
  // the check below would fail.
  PlayIntoTrick(trick, 1, C("S02"));
  EXPECT_FALSE(TakesLead(trick, C("S01")));
  EXPECT_FALSE(TakesLead(trick, C("H13"))) << "the led suit is shaded once trumped";
  EXPECT_TRUE(TakesLead(trick, C("S03")));
  EXPECT_FALSE(TakesLead(trick, C("D13"))) << "a discard is always shaded";
}

TEST(TrickRules, TrumpedOnlyBySpadesOnAnotherSuit) {
  EXPECT_TRUE(TrickTrumped(Suit::Hearts, Cards({"H05", "S02"})));
  EXPECT_FALSE(TrickTrumped(Suit::Hearts, Cards({"H05", "D13"})));
  // Spades on a spade lead follow suit, so they do not count as trumping.
  EXPECT_FALSE(TrickTrumped(Suit::Spades, Cards({"S05", "S02"})));
}

TEST(TrickRules, WinnerOfAWholeTrickAlongBothPaths) {
  // Led by seat B: clockwise the cards come from B, A, D, C; anticlockwise from B, C, D, A.
  std::array<Card, 4> cards{C("H09"), C("H13"), C("S02"), C("H10")};
  // The cards are in order of play but the answer is a seat index. S02 is third, which is seat D
  // (3) along either path. Without a trump the second card, H13, wins, and that is A (0) clockwise
  // but C (2) anticlockwise.
  EXPECT_EQ(TrickWinner(Seat::B, cards, TurnPath::Clock), 3);
  EXPECT_EQ(TrickWinner(Seat::B, cards, TurnPath::Anticlock), 3);
  std::array<Card, 4> noTrump{C("H09"), C("H13"), C("D02"), C("H10")};
  EXPECT_EQ(TrickWinner(Seat::B, noTrump, TurnPath::Clock), 0);
  EXPECT_EQ(TrickWinner(Seat::B, noTrump, TurnPath::Anticlock), 2);
}

// The number in a code runs from 1 for the two to 13 for the ace, so it is one below the face: 07
// is the eight and 12 the king.
TEST(CardCodes, RanksAndCodes) {
  EXPECT_EQ(Value(C("S07").rank), 7);
  EXPECT_EQ(C("H13").rank, Rank::Ace);
  EXPECT_EQ(CodeOf({Suit::Spades, Rank::Eight}), "S07");
  EXPECT_EQ(CodeOf({Suit::Diamonds, Rank::King}), "D12");
}

TEST(CardCodes, TextsThatAreNoCardsAreRefused) {
  // Wrong lengths, an unknown suit, numbers just outside 1 to 13 and a letter among the digits.
  // "S071" would pass if only its first three characters were read.
  for (const char* text : {"", "S7", "X07", "S00", "S14", "S1a", "S071"})
    EXPECT_FALSE(ParseCard(text)) << text;
}

TEST(StoredTexts, ReadBackWhatTheyWrite) {
  for (GameMode m : {GameMode::Team, GameMode::Solo})
    EXPECT_EQ(GameModeFromText(TextOf(m)), m);
  for (Difficulty d : {Difficulty::Relax, Difficulty::Competative})
    EXPECT_EQ(DifficultyFromText(TextOf(d)), d);
  for (TurnPath p : {TurnPath::Clock, TurnPath::Anticlock})
    EXPECT_EQ(TurnPathFromText(TextOf(p)), p);
  // A text that matches no option gives a default instead of an error.
  EXPECT_EQ(GameModeFromText("anything"), GameMode::Team);
  EXPECT_EQ(DifficultyFromText(""), Difficulty::Relax);
}

}  // namespace
}  // namespace model
