/*
 * Chooses the card a bot plays and keeps the trick data that choice rests on. ChooseBotCard sends
 * a nil bidder to BotPlayNil and the others to BotCardPickingLogic; both split the hand into
 * sorted suit lists, then branch on leading, following suit or being void. The pick functions pass
 * around places in the hand, with -1 for none, and CodeAt turns the result into a card code at the
 * end. Random draws come from the caller's generator, so the order and number of draws are part of
 * the behaviour: moving a test across a draw changes how a seed plays out.
 */
#include "bots/bot_play.h"

#include <bit>
#include <utility>

#include "model/rules.h"

namespace bots {

using model::Card;
using model::Difficulty;
using model::GameMode;

namespace {

constexpr std::uint16_t kAllRanks = 0x3ffe;  // Bits 1..13.

// The seat across the table.
int PartnerOf(int seat) {
  // The mask wraps round the table: seat 3 gives 5 & 3 = 1.
  return (seat + 2) & 3;
}

int Lowest(const SuitList& list) {
  return list.empty() ? -1 : list.handIndex[0];
}

int Top(const SuitList& list) {
  return list.empty() ? -1 : list.handIndex[list.count - 1];
}

// An empty list gives 0, which is below the lowest rank 1, so it never counts as beating a card.
int TopRank(const SuitList& list) {
  return list.empty() ? 0 : list.rank[list.count - 1];
}

// A draw as the bots make it: a uniform integer in [0, 100), fresh each time.
int Draw(plat::Random& random) {
  return random.Range(0, 100);
}

std::string CodeAt(const BotPlayInput& input, HandIndex index) {
  // This turns a pick of -1 into an empty string.
  if (index < 0 || index >= static_cast<int>(input.hand.size())) return std::string();
  return input.hand[static_cast<std::size_t>(index)];
}

// A card of the whole hand chosen uniformly, used when only spades are left to play.
HandIndex RandomCard(const BotPlayInput& input, plat::Random& random) {
  if (input.hand.empty()) return -1;
  return random.Range(0, static_cast<int>(input.hand.size()));
}

bool HoldsOnlySpades(const BotView& view) {
  return view.suits[Hearts].empty() && view.suits[Clubs].empty() && view.suits[Diamonds].empty();
}

Card CardAt(const BotView& view, int suit, int position) {
  return Card{static_cast<model::Suit>(suit),
              static_cast<model::Rank>(view.suits[suit].rank[position])};
}

// The top card of a suit, or nothing to test when the suit is empty.
bool TopIsHighCard(const BotView& view, int suit) {
  const SuitList& list = view.suits[suit];
  return !list.empty() && HighCardCheck(view, CardAt(view, suit, list.count - 1));
}

// Fisher-Yates from the end over the three side suits, as the deck is shuffled.
std::array<int, 3> ShuffledSideSuits(plat::Random& random) {
  std::array<int, 3> order = {Hearts, Clubs, Diamonds};
  int n = 3;
  while (n > 1) {
    // The upper bound is exclusive: the first pass picks from 0..2 and swaps with slot 2, the
    // second picks from 0..1 and swaps with slot 1. A shuffle therefore costs two draws.
    int k = random.Range(0, n);
    --n;
    std::swap(order[k], order[n]);
  }
  return order;
}

HandIndex Lead(const BotView& view, int d, plat::Random& random) {
  const BotPlayInput& input = *view.input;
  const SuitList& spades = view.suits[Spades];
  // The caller has already made the draw `d`, so a high spade is led on 0..49, half the time. The
  // shuffle below draws only when this lead is not taken.
  if (input.spadesBroken && TopIsHighCard(view, Spades) && d < 50) return Top(spades);
  std::array<int, 3> order = ShuffledSideSuits(random);
  for (int suit : order) {
    if (TopIsHighCard(view, suit)) return Top(view.suits[suit]);
  }
  // Takes the lowest card of the first suit held in the shuffled order, which need not be the
  // lowest side-suit card of the hand.
  for (int suit : order) {
    if (!view.suits[suit].empty()) return Lowest(view.suits[suit]);
  }
  // Only spades in hand: any of them may be led, broken or not.
  return RandomCard(input, random);
}

HandIndex FollowSuit(const BotView& view, plat::Random& random) {
  const BotPlayInput& input = *view.input;
  const int suit = view.chosenSuit;
  const SuitList& list = view.suits[suit];
  // A spade already lies on the trick, so no card of the led suit can win it and the cheapest one
  // is given up.
  if (suit != Spades && view.trumped) return Lowest(list);
  if (view.n == 2 && CheckPartnerActionB(view, random)) return Lowest(list);
  if (view.n == 3) return CheckPartnerAction(view, random) ? Lowest(list) : LastPlayPick(view);
  // The cheap tests come first, so no draw is made when the top card cannot win. CheckGameDiff
  // stands before SeesWithoutDraws on purpose of order: in "relax" seats 0 and 2 use up a draw
  // too, although their answer is true either way.
  if (input.highest < TopRank(list) && HighCardCheck(view, CardAt(view, suit, list.count - 1)) &&
      (CheckGameDiff(view, 65, random) || SeesWithoutDraws(input))) {
    return Top(list);
  }
  return Lowest(list);
}

HandIndex PlayVoid(const BotView& view, plat::Random& random) {
  const BotPlayInput& input = *view.input;
  const SuitList& spades = view.suits[Spades];
  // With spades led and none in hand, or no spade to trump with, the trick cannot be won, so this
  // is a plain discard.
  if (view.chosenSuit == Spades || spades.empty()) return PickSuitableLowest(view);
  if (!view.trumped) {
    if (view.n == 3)
      return CheckPartnerAction(view, random) ? PickSuitableLowest(view) : Lowest(spades);
    if (view.n == 2) {
      return CheckPartnerActionB(view, random) ? PickSuitableLowest(view) : Lowest(spades);
    }
    // Second to play: trump with the lowest spade.
    return Lowest(spades);
  }
  // From here on a spade is winning, so `highest` is a spade's rank and only a higher spade takes
  // the trick.
  if (view.n == 3) {
    return CheckPartnerAction(view, random) ? PickSuitableLowest(view) : LastPlayPickSpades(view);
  }
  if (view.n == 2 && CheckPartnerActionB(view, random)) return PickSuitableLowest(view);
  if (TopRank(spades) > input.highest) return Top(spades);
  if (HoldsOnlySpades(view)) return RandomCard(input, random);
  return PickSuitableLowest(view);
}

}  // namespace

namespace {

// The cards of a list of codes that are card codes, in order.
std::vector<Card> ParsedCards(const std::vector<std::string>& codes) {
  std::vector<Card> cards;
  cards.reserve(codes.size());
  for (const std::string& code : codes)
    if (std::optional<Card> card = model::ParseCard(code)) cards.push_back(*card);
  return cards;
}

std::optional<model::Suit> LedSuit(const BotPlayInput& input) {
  // An empty trick and a first code that does not parse both give no led suit, and the bot then
  // chooses as if it were leading.
  if (input.trick.empty()) return std::nullopt;
  std::optional<Card> led = model::ParseCard(input.trick.front());
  if (!led) return std::nullopt;
  return led->suit;
}

}  // namespace

bool SpadesTurnResult(const BotPlayInput& input) {
  std::optional<model::Suit> led = LedSuit(input);
  if (!led) return false;
  // A trick holds at most four cards; a longer list given by hand is read in its first 13.
  std::array<Card, 13> cards;
  std::size_t n = 0;
  for (const std::string& code : input.trick) {
    if (n == cards.size()) break;
    if (std::optional<Card> card = model::ParseCard(code)) cards[n++] = *card;
  }
  return model::TrickTrumped(led, std::span<const Card>(cards.data(), n));
}

void AddTrickCard(BotPlayInput& input, const std::string& code, int seat) {
  std::optional<Card> card = model::ParseCard(code);
  if (!card) return;
  // The trick is rebuilt from the cards before this one, so the new code is appended only after
  // PlayIntoTrick. On an empty trick, values left over from the last one are replaced by 0 and -1.
  model::Trick trick{.led = LedSuit(input),
                     .highest = input.trick.empty() ? 0 : input.highest,
                     .highestPlayer = input.trick.empty() ? -1 : input.highestPlayer,
                     .played = ParsedCards(input.trick)};
  model::PlayIntoTrick(trick, seat, *card);
  input.highest = trick.highest;
  input.highestPlayer = trick.highestPlayer;
  input.trick.push_back(code);
  if (card->suit == model::Suit::Spades) input.spadesBroken = true;
}

BotView DivideSuitsForBot(const BotPlayInput& input) {
  BotView view;
  view.input = &input;
  view.unseen.fill(kAllRanks);
  // Places in the hand are stored in eight bits, which is why the scan is bounded. Codes that do
  // not parse are skipped but still use up their index, so the stored places keep matching
  // `input.hand`.
  for (std::size_t i = 0; i < input.hand.size() && i < 255; ++i) {
    std::optional<Card> card = model::ParseCard(input.hand[i]);
    if (!card) continue;
    SuitList& list = view.suits[model::Index(card->suit)];
    if (list.count == 13) continue;
    const int rank = model::Value(card->rank);
    // Insertion keeps the list sorted by rank and stable for equal ranks.
    int pos = list.count;
    // With ranks 3 and 9 held, inserting 5 moves 9 to position 2 and puts 5 at position 1.
    while (pos > 0 && list.rank[pos - 1] > rank) {
      list.rank[pos] = list.rank[pos - 1];
      list.handIndex[pos] = list.handIndex[pos - 1];
      --pos;
    }
    list.rank[pos] = static_cast<std::uint8_t>(rank);
    list.handIndex[pos] = static_cast<std::uint8_t>(i);
    ++list.count;
  }
  if (std::optional<model::Suit> led = LedSuit(input)) view.chosenSuit = model::Index(*led);
  view.n = static_cast<int>(input.trick.size());
  view.trumped = SpadesTurnResult(input);
  return view;
}

void DivideThrownCards(BotView& view) {
  view.unseen.fill(kAllRanks);
  for (const std::string& code : view.input->thrownCardRecords) {
    if (std::optional<Card> card = model::ParseCard(code)) {
      std::uint16_t& unseen = view.unseen[model::Index(card->suit)];
      // Only completed tricks clear bits; the bot's own cards and those on the table still count
      // as unseen. Once rank 13 is recorded the mask falls from 0x3ffe to 0x1ffe.
      unseen = static_cast<std::uint16_t>(unseen & ~(1u << model::Value(card->rank)));
    }
  }
}

bool HighCardCheck(const BotView& view, Card card) {
  const int suit = model::Index(card.suit);
  std::uint16_t unseen = view.unseen[suit];
  // The bot's own cards are subtracted because they are still in the mask. With 8 ranks unseen and
  // 5 of them held, 3 are left outside and even the top card is refused; with 4 held it may pass.
  if (suit != Spades && std::popcount(unseen) - view.suits[suit].count < 4) return false;
  // With no unseen rank left no higher card can be out; the table never gives this state, but a
  // test or a hand edited by hand may.
  if (unseen == 0) return true;
  // The bit width less one is the highest unseen rank: 0x3ffe has width 14 and gives 13, and
  // without rank 13 it gives 12, so a 12 then passes.
  return model::Value(card.rank) >= std::bit_width(unseen) - 1;
}

bool CheckGameDiff(const BotView& view, int chosenChance, plat::Random& random) {
  // Returns before drawing, so the two difficulties use up different numbers of draws from the
  // same seed.
  if (view.input->gameDiff == Difficulty::Competative) return true;
  return Draw(random) < chosenChance;
}

bool CheckPartnership(const BotView& view, plat::Random& random) {
  const BotPlayInput& input = *view.input;
  // Tested before any draw, so a trick the partner is not winning costs none here.
  if (input.highestPlayer != PartnerOf(input.seat)) return false;
  if (SeesWithoutDraws(input)) return true;
  return CheckGameDiff(view, 25, random);
}

bool CheckPartnerNil(const BotView& view) {
  const BotPlayInput& input = *view.input;
  return input.bids[PartnerOf(input.seat)] != 0;
}

bool CheckOpponentNil(const BotView& view, plat::Random& random) {
  const BotPlayInput& input = *view.input;
  // A draw of 0..24 lets the bot look, about one time in four, and it is spent before knowing
  // whether an opponent bid nil.
  if (!SeesWithoutDraws(input) && input.gameDiff != Difficulty::Competative && Draw(random) > 24) {
    return false;
  }
  // B and D watch A and C; C (and A, played as a bot) watch B and D.
  int first = (input.seat == 1 || input.seat == 3) ? 0 : 1;
  for (int opponent : {first, first + 2}) {
    // A nil that has already taken a trick is not watched. A true result makes the last player
    // leave the trick to that opponent, which breaks the nil.
    if (input.bids[opponent] == 0 && input.points[opponent] == 0 &&
        input.highestPlayer == opponent) {
      return true;
    }
  }
  return false;
}

bool CheckPartnerAction(const BotView& view, plat::Random& random) {
  // The game mode is tested last so that solo games still make the partnership draw. When the
  // partner gives no reason to hold back, the opponent check may draw once more.
  if (CheckPartnership(view, random) && CheckPartnerNil(view) &&
      view.input->gameMode == GameMode::Team) {
    return true;
  }
  return CheckOpponentNil(view, random);
}

bool CheckPartnerActionB(const BotView& view, plat::Random& random) {
  const BotPlayInput& input = *view.input;
  if (!CheckPartnership(view, random) || !CheckPartnerNil(view) || input.highest < 10 ||
      input.gameMode != GameMode::Team) {
    return false;
  }
  // Ranks 12 and 13 are left to the partner without a draw; 10 and 11 only on a draw of 0..54.
  return input.highest == 12 || input.highest == 13 || Draw(random) < 55;
}

HandIndex PickSuitableLowest(const BotView& view) {
  int best = -1;
  for (int suit : {Hearts, Clubs, Diamonds}) {
    const SuitList& list = view.suits[suit];
    if (list.empty()) continue;
    if (best < 0 || list.rank[0] < view.suits[best].rank[0]) best = suit;
  }
  if (best >= 0) return Lowest(view.suits[best]);
  return Lowest(view.suits[Spades]);
}

HandIndex LastPlayPick(const BotView& view) {
  if (view.chosenSuit < 0) return -1;
  const SuitList& list = view.suits[view.chosenSuit];
  // The list ascends, so the first card above `highest` is the cheapest winner: from 4, 8, 11
  // against 7 it takes 8, and against 12 it falls back to 4.
  for (int i = 0; i < list.count; ++i) {
    if (list.rank[i] > view.input->highest) return list.handIndex[i];
  }
  return Lowest(list);
}

HandIndex LastPlayPickSpades(const BotView& view) {
  const SuitList& list = view.suits[Spades];
  for (int i = 0; i < list.count; ++i) {
    if (list.rank[i] > view.input->highest) return list.handIndex[i];
  }
  return Lowest(list);
}

HandIndex PickHighestLow(const BotView& view, int suit) {
  const SuitList& list = view.suits[suit];
  // Scans downwards to shed the largest card that stays under: from 3, 6, 10 against 8 it takes 6,
  // and against 2 it falls back to 3.
  for (int i = list.count - 1; i >= 0; --i) {
    if (list.rank[i] < view.input->highest) return list.handIndex[i];
  }
  return Lowest(list);
}

HandIndex PickHighestLeft(const BotView& view) {
  int best = -1;
  for (int suit : {Clubs, Hearts, Diamonds}) {
    const SuitList& list = view.suits[suit];
    if (list.empty()) continue;
    if (best < 0 || TopRank(list) >= TopRank(view.suits[best])) best = suit;
  }
  if (best >= 0) return Top(view.suits[best]);
  return Lowest(view.suits[Spades]);
}

bool SpadesControlNil(const BotView& view, int suit) {
  const SuitList& list = view.suits[suit];
  return !list.empty() && list.rank[0] < view.input->highest;
}

HandIndex PickChosenLowestNil(const BotView& view, int chosenType) {
  const SuitList& spades = view.suits[Spades];
  if (chosenType != Spades) {
    const SuitList& list = view.suits[chosenType];
    // On a trumped trick the led suit cannot win, so the nil bidder can shed its top card;
    // otherwise it must stay under `highest`.
    if (!list.empty()) return view.trumped ? Top(list) : PickHighestLow(view, chosenType);
    // A spade can be shed here only if one lies below the winning spade. On an untrumped trick any
    // spade would take the lead, so the bot discards from a side suit instead.
    if (view.trumped && !spades.empty() && SpadesControlNil(view, Spades)) {
      return PickHighestLow(view, Spades);
    }
    return PickHighestLeft(view);
  }
  if (!spades.empty()) return PickHighestLow(view, Spades);
  // Void in spades: of the lowest card of each side suit, the highest (ties to diamonds, clubs,
  // hearts).
  int best = -1;
  for (int suit : {Hearts, Clubs, Diamonds}) {
    const SuitList& list = view.suits[suit];
    if (list.empty()) continue;
    if (best < 0 || list.rank[0] >= view.suits[best].rank[0]) best = suit;
  }
  return best >= 0 ? Lowest(view.suits[best]) : -1;
}

std::string BotCardPickingLogic(const BotPlayInput& input, plat::Random& random) {
  BotView view = DivideSuitsForBot(input);
  // Drawn for every decision though only a lead uses it, so following suit uses up this draw as
  // well.
  int d = Draw(random);
  // Has to come before the picks below, because HighCardCheck reads the unseen ranks and they are
  // still full at this point.
  DivideThrownCards(view);
  HandIndex pick;
  if (view.chosenSuit < 0) {
    pick = Lead(view, d, random);
  } else if (!view.suits[view.chosenSuit].empty()) {
    pick = FollowSuit(view, random);
  } else {
    pick = PlayVoid(view, random);
  }
  return CodeAt(input, pick);
}

std::string BotPlayNil(const BotPlayInput& input) {
  // The unseen ranks stay full here, since none of the nil picks reads them.
  BotView view = DivideSuitsForBot(input);
  HandIndex pick =
      view.chosenSuit < 0 ? PickSuitableLowest(view) : PickChosenLowestNil(view, view.chosenSuit);
  return CodeAt(input, pick);
}

std::string ChooseBotCard(const BotPlayInput& input, plat::Random& random) {
  // Only a seat at the table plays, and only a card it holds.
  if (input.hand.empty() || input.seat < 0 || input.seat > 3) return std::string();
  // The range check above must come first because the seat indexes the bids. Only the bid is
  // tested, so a nil bidder keeps to nil play even after taking a trick.
  if (input.bids[static_cast<std::size_t>(input.seat)] == 0) return BotPlayNil(input);
  return BotCardPickingLogic(input, random);
}

bool IsLegalPlay(const BotPlayInput& input, const std::string& code) {
  std::optional<Card> played = model::ParseCard(code);
  if (!played) return false;
  return model::CheckPlay(ParsedCards(input.hand), LedSuit(input), input.spadesBroken, *played) ==
         model::PlayVerdict::Legal;
}

}  // namespace bots
