/*
 * Builds an engine with one scene, holding the turn order and the bidding elements, and gives
 * tests the steps to drive it. The constructor loads the scene and then hooks the bid event, so
 * each declared bid lands in declared_ in order. A test deals hands, starts the bidding from a
 * seat and runs frames until the popup waits for seat A.
 */
#include "tests/bidding/bidding_table.h"

#include <sstream>

#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/game_sequences.h"
#include "table/table_events.h"

namespace bidding_test {

namespace {

plat::EngineConfig Config(std::uint64_t seed) {
  plat::EngineConfig config;
  config.seed = seed;
  return config;
}

// A turn indicator as the table gives it: an image with "Arrow" and "AnimPoint" children.
plat::Element* MakeIndicator(plat::Element* canvas, const std::string& name) {
  plat::Element* e = canvas->AddChild(name);
  e->SetSprite("Images/Table/TurnIndicator");
  e->AddChild("Arrow")->SetSprite("Images/Table/TurnArrow");
  e->AddChild("AnimPoint")->SetSprite("Images/Table/TurnRipple");
  e->SetActive(false);
  return e;
}

}  // namespace

BiddingTable::BiddingTable(std::uint64_t seed) : engine(Config(seed)) {
  engine.RegisterScene("Game", [](plat::Scene& scene) {
    plat::Element* canvas = scene.Root();
    auto& turns = scene.AddManager<table::TurnManager>();
    // The order follows the seat numbers, 0 for A up to 3 for D.
    turns.turnIndicators = {MakeIndicator(canvas, "TurnA"), MakeIndicator(canvas, "TurnB"),
                            MakeIndicator(canvas, "TurnC"), MakeIndicator(canvas, "TurnD")};
    BuildBiddingElements(scene, canvas);
  });
  engine.LoadScene("Game");
  // The handler keeps a pointer to this table, so the table must stay at one address while the
  // engine can raise bids.
  table::Events(engine).onBid = [this](int seat, int bid) { declared_.emplace_back(seat, bid); };
}

plat::Element* BiddingTable::Find(const std::string& path) const {
  return engine.CurrentScene()->Root()->Find(path);
}

plat::Element* BiddingTable::BidButton(int bid) const {
  return Find(std::string(bidding_names::kBiddingPopup) + "/" + bidding_names::kBidButtonPrefix +
              std::to_string(bid));
}

void BiddingTable::Deal(const std::array<std::vector<std::string>, 4>& hands) {
  auto& deck = table::Hands(engine);
  plat::Element* holder = engine.CurrentScene()->Root()->AddChild("TestHand");
  // Seat A's cards are scene elements named by their codes, while the other three hands are plain
  // code strings.
  deck.playerACards.clear();
  for (const std::string& code : hands[0])
    deck.playerACards.push_back(holder->AddChild(code));
  deck.playerACardList.clear();
  deck.playerBCardList = hands[1];
  deck.playerCCardList = hands[2];
  deck.playerDCardList = hands[3];
}

void BiddingTable::StartBidding(int firstSeat) {
  // Set before the sequence starts, since the seat in playerTurn bids first.
  Turn().playerTurn = firstSeat;
  table::StartGameSequence(engine, Bids().BiddingStart());
}

bool BiddingTable::RunUntilPopupReady() {
  // The limit of 300 frames makes a stalled bidding return false instead of looping forever.
  for (int frame = 0; frame < 300; ++frame) {
    if (Bids().AwaitingPlayerBid()) return true;
    engine.Frame();
  }
  return Bids().AwaitingPlayerBid();
}

std::vector<std::string> Hand(const std::string& codes) {
  std::vector<std::string> hand;
  std::istringstream in(codes);
  for (std::string code; in >> code;)
    hand.push_back(code);
  return hand;
}

}  // namespace bidding_test
