/*
 * Times the bots' card choice, both when following and when leading, and the bid estimate. Inputs
 * are built before each timed loop, so parsing cards isn't measured. Every benchmark seeds its
 * generator with 11, so runs start from the same random state.
 */
#include <benchmark/benchmark.h>

#include "bidding/bid_estimate.h"
#include "bots/bot_play.h"
#include "model/card.h"

namespace {

// A mid-round table: five tricks gone, seat B last to play on a trick it can win or trump.
bots::BotPlayInput MidRoundTable() {
  bots::BotPlayInput input;
  input.seat = 1;
  // The numbers must agree: 20 thrown cards make five tricks, the points add up to 5, and eight
  // cards remain in hand. No card appears twice among the hand, the thrown cards and the trick.
  input.hand = model::ParseCards("S13 S09 S03 H11 H04 C08 D02 D10");
  input.thrownCardRecords = model::ParseCards(
      "C13 C02 C05 C09 D13 D03 D05 D07 H13 H02 H05 H07 S01 S02 S04 S05 C01 C03 C04 C06");
  input.bids = {3, 4, 2, 0};
  input.points = {2, 1, 1, 1};
  input.gameMode = model::GameMode::Team;
  input.gameDiff = model::Difficulty::Relax;
  input.spadesBroken = true;
  bots::AddTrickCard(input, "H09", 2);
  bots::AddTrickCard(input, "H12", 3);
  bots::AddTrickCard(input, "H10", 0);
  return input;
}

void BM_BotCardDecision(benchmark::State& state) {
  bots::BotPlayInput input = MidRoundTable();
  plat::Random random(11);
  for (auto _ : state) {
    std::string card = bots::ChooseBotCard(input, random);
    benchmark::DoNotOptimize(card);
  }
}
BENCHMARK(BM_BotCardDecision);

void BM_BotLeadDecision(benchmark::State& state) {
  bots::BotPlayInput input = MidRoundTable();
  // Empties the trick and resets its leader, so the same hand now has to open.
  input.trick.clear();
  input.highest = 0;
  input.highestPlayer = -1;
  plat::Random random(11);
  for (auto _ : state) {
    std::string card = bots::ChooseBotCard(input, random);
    benchmark::DoNotOptimize(card);
  }
}
BENCHMARK(BM_BotLeadDecision);

void BM_BidEstimate(benchmark::State& state) {
  bidding::BidEstimateInput input{
      model::CardsOfCodes(model::ParseCards("S13 S09 S03 S06 H11 H04 H12 C08 C13 D02 D10 D05 C07")),
      2};
  plat::Random random(11);
  for (auto _ : state) {
    int bid = bidding::BiddingPredictionAlgorithm(input, random);
    benchmark::DoNotOptimize(bid);
  }
}
BENCHMARK(BM_BidEstimate);

}  // namespace
