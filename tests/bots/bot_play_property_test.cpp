#include <gtest/gtest.h>

#include <algorithm>

#include "bidding/bid_estimate.h"
#include "bots/bot_play.h"
#include "model/card.h"

namespace {

using bots::BotPlayInput;
using model::Difficulty;
using model::GameMode;

// Whether `code`, added to the trick of `input`, would take the lead of the trick.
bool WouldWin(const BotPlayInput& input, const std::string& code) {
  BotPlayInput after = input;
  bots::AddTrickCard(after, code, input.seat);
  return after.highestPlayer == input.seat;
}

// Plays one whole round with every seat choosing by the bot procedure, checking each choice.
// Returns the codes in the order played, so two runs of one seed can be compared.
std::vector<std::string> PlayRound(std::uint64_t seed, GameMode mode, Difficulty diff) {
  plat::Random random(seed);
  std::vector<std::string> deck;
  for (int suit = 0; suit < 4; ++suit) {
    for (int rank = 1; rank <= 13; ++rank)
      deck.push_back(
          model::CodeOf({static_cast<model::Suit>(suit), static_cast<model::Rank>(rank)}));
  }
  for (int n = 52; n > 1; --n)
    std::swap(deck[random.Range(0, n)], deck[n - 1]);
  std::array<std::vector<std::string>, 4> hands;
  for (int seat = 0; seat < 4; ++seat) {
    hands[seat].assign(deck.begin() + seat * 13, deck.begin() + seat * 13 + 13);
  }

  BotPlayInput table;
  table.gameMode = mode;
  table.gameDiff = diff;
  for (int seat = 0; seat < 4; ++seat) {
    table.bids[seat] =
        bidding::BiddingPredictionAlgorithm({model::CardsOfCodes(hands[seat]), seat}, random);
  }
  const int step = seed % 2 == 0 ? 1 : 3;  // Clockwise or anticlockwise play.
  int leader = random.Range(0, 4);
  std::vector<std::string> played;

  for (int trick = 0; trick < 13; ++trick) {
    table.trick.clear();
    table.highest = 0;
    table.highestPlayer = -1;
    for (int i = 0; i < 4; ++i) {
      int seat = (leader + i * step) % 4;
      BotPlayInput input = table;
      input.seat = seat;
      input.hand = hands[seat];
      std::string card = bots::ChooseBotCard(input, random);
      std::string where = "seed " + std::to_string(seed) + " trick " + std::to_string(trick) +
                          " seat " + std::to_string(seat) + " hand " +
                          model::HandToString(input.hand) + " chose " + card;
      EXPECT_TRUE(bots::IsLegalPlay(input, card)) << where;
      if (!bots::IsLegalPlay(input, card)) return played;

      // A bot that sees its partner winning, last to play, never takes the trick from it unless
      // every legal card would.
      int partner = (seat + 2) % 4;
      bool seesPartner = seat == 2 || diff == Difficulty::Competative;
      if (i == 3 && mode == GameMode::Team && seesPartner && table.highestPlayer == partner &&
          table.bids[partner] != 0 && table.bids[seat] != 0 && WouldWin(input, card)) {
        for (const std::string& other : input.hand) {
          if (bots::IsLegalPlay(input, other)) {
            EXPECT_TRUE(WouldWin(input, other))
                << where << " over its partner; " << other << " would have kept out";
          }
        }
      }
      hands[seat].erase(std::find(hands[seat].begin(), hands[seat].end(), card));
      bots::AddTrickCard(table, card, seat);
      played.push_back(card);
    }
    leader = table.highestPlayer;
    table.points[leader] += 1;
    table.thrownCardRecords.insert(table.thrownCardRecords.end(), table.trick.begin(),
                                   table.trick.end());
  }
  return played;
}

TEST(BotPlayProperty, EveryChoiceIsHeldAndLegalInBothModesAndDifficulties) {
  for (GameMode mode : {GameMode::Team, GameMode::Solo}) {
    for (Difficulty diff : {Difficulty::Relax, Difficulty::Competative}) {
      for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        std::vector<std::string> played = PlayRound(seed, mode, diff);
        ASSERT_EQ(played.size(), 52u) << "seed " << seed;
      }
    }
  }
}

TEST(BotPlayProperty, ASeedReplaysTheRound) {
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    EXPECT_EQ(PlayRound(seed, GameMode::Team, Difficulty::Relax),
              PlayRound(seed, GameMode::Team, Difficulty::Relax));
  }
  // Different seeds give different games, so the replay above is not a constant.
  EXPECT_NE(PlayRound(1, GameMode::Team, Difficulty::Relax),
            PlayRound(2, GameMode::Team, Difficulty::Relax));
}

}  // namespace
