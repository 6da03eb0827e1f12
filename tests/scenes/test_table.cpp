/*
 * Sets up an engine and one chosen part of the table scene, then gives tests short ways to deal,
 * bid and end a round. The constructor applies what must exist before the scene loads and
 * registers a builder under "Game"; Load then loads it and applies what the first start would
 * otherwise overwrite. The smaller parts use their own builders, which create managers and
 * elements first and wire them last. Later helpers act on the engine's current scene, so they need
 * Load to have run.
 */
#include "tests/scenes/test_table.h"

#include <gtest/gtest.h>

#include <sstream>

#include "scenes/game_wiring.h"
#include "scenes/goals_side.h"
#include "scenes/table_binding.h"

#include "table/game_sequences.h"
#include "table/table_events.h"

namespace scenes_test {

namespace {

plat::EngineConfig Config(const TableSetup& setup) {
  plat::EngineConfig config;
  config.seed = setup.seed;
  config.screenSize = setup.screen;
  config.screenPixels = setup.pixels;
  return config;
}

// A turn indicator as the table gives it: an image with "Arrow" and "AnimPoint" children.
plat::Element* MakeIndicator(plat::Element* canvas, const std::string& name) {
  plat::Element* e = canvas->AddChild(name);
  e->SetSprite("Images/Table/TurnIndicator");
  e->AddChild("Arrow")->SetSprite("Images/Table/TurnArrow");
  e->AddChild("AnimPoint")->SetSprite("Images/Table/TurnRipple");
  // Starts hidden, so an indicator seen active in a test was switched on by the code under test.
  e->SetActive(false);
  return e;
}

// Seats A to D map to indicators 0 to 3. Wiring comes last, once the turn manager and the bidding
// elements are in the scene to be connected.
void BuildBiddingSide(plat::Scene& scene) {
  plat::Element* canvas = scene.Root();
  auto& turns = scene.AddManager<table::TurnManager>();
  turns.turnIndicators = {MakeIndicator(canvas, "TurnA"), MakeIndicator(canvas, "TurnB"),
                          MakeIndicator(canvas, "TurnC"), MakeIndicator(canvas, "TurnD")};
  scenes::TableBinding table;
  scenes::BuildBiddingElements(scene, canvas, table);
  scenes::WireTable(scene);
}

void BuildResultsSide(plat::Scene& scene, bool goals) {
  scene.AddManager<presentation::GeneralGameSettings>();
  scenes::TableBinding table;
  if (goals) scenes::BuildGoalsButton(scene, scene.Root(), table);
  scenes::BuildResultsElements(scene, scene.Root(), table);
  if (goals) scenes::BuildGoalsSide(scene, scene.Root());
  scenes::WireTable(scene);
}

}  // namespace

// The engine is declared before setup_ in the class and so is constructed first, which is why
// Config reads the parameter and not the member.
TestTable::TestTable(TableSetup setup) : engine(Config(setup)), setup_(setup) {
  if (setup_.silentLog) engine.Log().SetSink({});
  // Clock and game count are set before loading, so the scene's first start already sees them.
  if (setup_.now) engine.Clock().Fix(*setup_.now);
  if (setup_.gamesPlayed > 0) Prefs().SetGameCount(setup_.gamesPlayed);
  switch (setup_.parts) {
    case TableParts::Whole:
      engine.RegisterScene("Game", scenes::BuildGameScene);
      break;
    case TableParts::Bidding:
      engine.RegisterScene("Game", BuildBiddingSide);
      break;
    case TableParts::Results:
      engine.RegisterScene(
          "Game", [goals = setup_.goals](plat::Scene& scene) { BuildResultsSide(scene, goals); });
      break;
  }
  if (setup_.load) Load();
}

void TestTable::Load() {
  // A second call does nothing, so a test may call Load whether or not the constructor did.
  if (loaded_) return;
  loaded_ = true;
  engine.LoadScene("Game");
  // Set after the scene's first start has written its defaults.
  if (setup_.cardOrder >= 0) Prefs().SetCardOrder(setup_.cardOrder);
  if (setup_.quiet) {
    Turn().turnPath = model::TurnPath::Clock;
    Trick().gameState = model::GameState::New;
  }
  switch (setup_.parts) {
    case TableParts::Whole:
      break;
    case TableParts::Bidding:
      // This assignment replaces an onBid handler set earlier, so a test with its own handler must
      // install it after Load. The captured pointer stays valid because the table can't be copied.
      table::Events(engine).onBid = [this](int seat, int bid) {
        declared_.emplace_back(seat, bid);
      };
      break;
    // Written at load time, so a test that needs other values must set them after Load.
    case TableParts::Results:
      // As a player who has played before would have them.
      Prefs().SetMercyRule(1);
      Prefs().SetGameVolume(1);
      Prefs().SetPlayerAvatar("7");
      break;
  }
}

// A missing path records a failure but does not end the test, and null is still returned.
plat::Element* TestTable::Find(const std::string& path) const {
  plat::Element* e = engine.CurrentScene()->Root()->Find(path);
  EXPECT_NE(e, nullptr) << path;
  return e;
}

void TestTable::Deal(const std::array<std::vector<std::string>, 4>& hands) {
  auto& h = table::Hands(engine);
  if (setup_.parts == TableParts::Whole) {
    auto& deck = scenes_test::SceneManager<table::DeckManager>(engine);
    // The old cards are cleared before the new lists go in, and the elements are generated from
    // those lists afterwards.
    deck.GeneralClearList();
    h.cardList = hands;
    deck.GenerateCards();
    engine.Advance(2.0);
    return;
  }
  plat::Element* holder = engine.CurrentScene()->Root()->AddChild("TestHand");
  // Drops seat A's pointers from an earlier deal, so repeated calls don't pile up cards.
  h.cards[0].clear();
  for (const std::string& code : hands[0])
    h.cards[0].push_back(holder->AddChild(code));
  h.cardList = hands;
  // Seat A's hand is represented by the elements in cards[0] here, so its code list is left empty
  // while seats 1 to 3 keep theirs.
  h.cardList[0].clear();
}

plat::Element* TestTable::SeatACard(const std::string& code) {
  for (auto* e : table::Hands(engine).cards[0])
    if (e->Name() == code) return e;
  return nullptr;
}

std::vector<std::string> TestTable::SeatANames() {
  std::vector<std::string> names;
  for (auto* e : table::Hands(engine).cards[0])
    names.push_back(e->Name());
  return names;
}

std::vector<plat::Element*>& TestTable::BotCards(int seat) {
  auto& h = table::Hands(engine);
  return h.cards[seat];
}

// An element without a touch component counts as not touchable.
bool TestTable::Touchable(const plat::Element* e) {
  auto* c = e->GetComponent<table::CardTouch>();
  return c && c->touchable;
}

plat::Element* TestTable::BidButton(int bid) const {
  return Find(std::string(scenes::bidding_names::kBiddingPopup) + "/" +
              scenes::bidding_names::kBidButtonPrefix + std::to_string(bid));
}

void TestTable::StartBidding(int firstSeat) {
  Turn().playerTurn = firstSeat;
  table::StartGameSequence(engine, Bids().BiddingStart());
}

bool TestTable::RunUntilPopupReady() {
  // Checks before each frame and once more after the last, so a popup that becomes ready on frame
  // 300 still counts.
  for (int frame = 0; frame < 300; ++frame) {
    if (Bids().AwaitingPlayerBid()) return true;
    engine.Frame();
  }
  return Bids().AwaitingPlayerBid();
}

// Partners sit opposite: seats 0 and 2 are team 0, seats 1 and 3 team 1. Bids {4, 5, 3, 1} give
// team bids 7 and 6. The sums are kept in step with the seats here because the fields are written
// directly.
void TestTable::SetRound(std::array<int, 4> bids, std::array<int, 4> tricks) {
  auto& s = Scores();
  s.playerBid = bids;
  s.playerPoint = tricks;
  s.teamBid[0] = bids[0] + bids[2], s.teamBid[1] = bids[1] + bids[3];
  s.teamPoint[0] = tricks[0] + tricks[2], s.teamPoint[1] = tricks[1] + tricks[3];
}

void TestTable::EndRound() {
  End().StartSequence(End().DeckEndPopup());
  engine.Advance(2.0);
}

// False means the button did not take the press, which tests use to prove that a second press is
// refused.
bool TestTable::PressFinal() {
  return Find(scenes::results_names::kFinalButton)->Click();
}

// Any run of whitespace separates codes, and an empty text gives an empty hand.
std::vector<std::string> Hand(const std::string& codes) {
  std::vector<std::string> hand;
  std::istringstream in(codes);
  for (std::string code; in >> code;)
    hand.push_back(code);
  return hand;
}

}  // namespace scenes_test
