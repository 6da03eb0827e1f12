#include <gtest/gtest.h>

#include "table/game_logic.h"
#include "table/game_sequences.h"
#include "tests/bidding/bidding_table.h"

namespace bidding_test {
namespace {

using scenes::bidding_names::kBiddingPopup;

// Hands whose estimates need no draw: A 3, B 2, C 3, D 4; and a weak hand for a nil.
const std::array<std::vector<std::string>, 4> kHands = {
    Hand("S02 S03 S04 S05 H02 H03 H04 H05 H06 D02 D03 D04 D05"),
    Hand("S06 S07 S08 C13 C02 C03 C04 C05 C06 H07 H08 D06 D07"),
    Hand("S09 S10 S11 H13 H12 C07 C08 C09 H09 H10 D08 D09 D10"),
    Hand("S12 S13 S01 D13 D12 D11 C10 C11 C12 H11 H01 C01 D01"),
};

plat::Element* Bubble(BiddingTable& t, const char* seat) {
  return t.Find(std::string("BidBubble") + seat);
}
plat::Element* Indicator(BiddingTable& t, const char* seat) {
  return t.Find(std::string("BidIndicator") + seat);
}
plat::Element* NilMark(BiddingTable& t, const char* seat) {
  return t.Find(std::string("NilMark") + seat);
}

// Advances the clock to just before and just after a moment measured from now.
void AdvanceTo(BiddingTable& t, double start, double at) {
  t.engine.Advance(start + at - t.engine.Now());
}

TEST(BiddingSequence, BotBidsAreShownAtTheirPacedMoments) {
  // B then, along the clockwise path, A would follow: start with D so three bots bid in a row
  // (D, C, B) before the popup opens for A.
  BiddingTable t;
  t.Deal(kHands);
  const double start = t.engine.Now();
  t.StartBidding(3);
  // D: 0.5 s before its estimate, 0.3 s before its bubble.
  AdvanceTo(t, start, 0.78);
  EXPECT_FALSE(Bubble(t, "D")->ActiveSelf());
  AdvanceTo(t, start, 0.82);
  EXPECT_TRUE(Bubble(t, "D")->ActiveSelf());
  EXPECT_EQ(Bubble(t, "D")->Find("Txt")->Text(), "4");
  EXPECT_EQ(Indicator(t, "D")->Text(), "0/4");
  EXPECT_EQ(t.Turn().playerTurn, 3);
  // The turn moves 0.2 s after the bubble; C begins 0.1 s later and shows at +0.8 s.
  AdvanceTo(t, start, 1.02);
  EXPECT_EQ(t.Turn().playerTurn, 2);
  AdvanceTo(t, start, 1.88);
  EXPECT_FALSE(Bubble(t, "C")->ActiveSelf());
  AdvanceTo(t, start, 1.92);
  EXPECT_TRUE(Bubble(t, "C")->ActiveSelf());
  EXPECT_EQ(Indicator(t, "C")->Text(), "0/3");
  EXPECT_EQ(t.Bids().biddingCount, 2);
  // B at 3.0 s, then A's popup: it opens 0.4 s after A's turn begins (3.0 + 0.3 = 3.3 s).
  AdvanceTo(t, start, 3.02);
  EXPECT_EQ(Indicator(t, "B")->Text(), "0/2");
  AdvanceTo(t, start, 3.68);
  EXPECT_FALSE(t.Find(kBiddingPopup)->ActiveSelf());
  AdvanceTo(t, start, 3.72);
  EXPECT_TRUE(t.Find(kBiddingPopup)->ActiveSelf());
  EXPECT_FALSE(t.Bids().AwaitingPlayerBid());
  AdvanceTo(t, start, 4.36);
  EXPECT_TRUE(t.Bids().AwaitingPlayerBid());
}

TEST(BiddingSequence, TheBubbleBouncesInToRestScale) {
  BiddingTable t;
  t.Deal(kHands);
  t.StartBidding(1);
  t.engine.Advance(0.82);
  plat::Element* bubble = Bubble(t, "B");
  ASSERT_TRUE(bubble->ActiveSelf());
  EXPECT_LT(bubble->LocalScale().x, 0.2f);
  t.engine.Advance(0.5);
  EXPECT_FLOAT_EQ(bubble->LocalScale().x, 1.0f);
}

TEST(BiddingSequence, AfterTheFourthBidTheFirstBidderHasTheTurn) {
  for (int first = 0; first < 4; ++first) {
    for (const char* path : {"clock", "anticlock"}) {
      SCOPED_TRACE(std::to_string(first) + " " + path);
      BiddingTable t;
      t.Deal(kHands);
      t.Turn().turnPath = model::TurnPathFromText(path);
      t.StartBidding(first);
      ASSERT_TRUE(t.RunUntilPopupReady());
      t.Find(std::string(kBiddingPopup) + "/ConfirmButton")->Click();
      t.engine.Advance(6);
      ASSERT_EQ(t.Declared().size(), 4u);
      EXPECT_EQ(t.Declared().front().first, first);
      EXPECT_EQ(t.Turn().playerTurn, first);
      EXPECT_EQ(t.Bids().biddingCount, 4);
    }
  }
}

TEST(BiddingSequence, TheBubblesPopAwayAfterTheFourthBid) {
  BiddingTable t;
  t.Deal(kHands);
  t.StartBidding(1);  // B, A, D, C on the clockwise path
  ASSERT_TRUE(t.RunUntilPopupReady());
  t.Find(std::string(kBiddingPopup) + "/ConfirmButton")->Click();
  // A declares 0.3 s after confirming; D and C follow 1.1 s apart.
  t.engine.Advance(0.3 + 0.3 + 1.1 + 1.1);
  ASSERT_EQ(t.Declared().size(), 4u);
  for (const char* seat : {"A", "B", "C", "D"})
    EXPECT_TRUE(Bubble(t, seat)->ActiveSelf()) << seat;
  t.engine.Advance(0.8 + 0.62);
  for (const char* seat : {"A", "B", "C", "D"})
    EXPECT_FALSE(Bubble(t, seat)->ActiveSelf()) << seat;
}

TEST(BiddingSequence, ANilBidShowsZeroAndItsMarkAfterTheBubble) {
  BiddingTable t;
  t.Deal(kHands);
  t.Turn().turnPath = model::TurnPath::Anticlock;
  t.StartBidding(0);
  ASSERT_TRUE(t.RunUntilPopupReady());
  t.engine.Advance(0.35);
  ASSERT_TRUE(t.BidButton(0)->Click());
  const double confirmed = t.engine.Now();
  t.Find(std::string(kBiddingPopup) + "/ConfirmButton")->Click();
  AdvanceTo(t, confirmed, 0.32);
  EXPECT_TRUE(Bubble(t, "A")->ActiveSelf());
  EXPECT_EQ(Bubble(t, "A")->Find("Txt")->Text(), "0");
  EXPECT_EQ(Indicator(t, "A")->Text(), "0/0");
  EXPECT_FALSE(NilMark(t, "A")->ActiveSelf());
  AdvanceTo(t, confirmed, 0.64);
  ASSERT_TRUE(NilMark(t, "A")->ActiveSelf());
  EXPECT_EQ(NilMark(t, "A")->Find("Txt")->Text(), "+50");
  EXPECT_EQ(NilMark(t, "A")->Find("Txt")->TextColor(), plat::Color::Rgb255(44, 255, 104));
  EXPECT_FALSE(NilMark(t, "A")->Find("NilFail")->ActiveSelf());
}

TEST(BiddingSequence, ANilAsTheFourthBidShowsItsMarkWithTheEndOfBidding) {
  BiddingTable t;
  t.Deal(kHands);
  t.Turn().turnPath = model::TurnPath::Anticlock;
  t.StartBidding(1);  // B, C, D, then A last
  ASSERT_TRUE(t.RunUntilPopupReady());
  t.engine.Advance(0.35);
  t.BidButton(0)->Click();
  const double confirmed = t.engine.Now();
  t.Find(std::string(kBiddingPopup) + "/ConfirmButton")->Click();
  AdvanceTo(t, confirmed, 1.08);
  EXPECT_FALSE(NilMark(t, "A")->ActiveSelf());
  AdvanceTo(t, confirmed, 1.12);
  EXPECT_TRUE(NilMark(t, "A")->ActiveSelf());
}

TEST(BiddingSequence, NothingStartsWhileANewGameIsBeingSetUp) {
  BiddingTable t;
  t.Deal(kHands);
  table::Trick(t.engine).gameState = model::GameState::New;
  t.StartBidding(1);
  t.engine.Advance(2);
  EXPECT_EQ(t.Bids().biddingCount, 0);
  EXPECT_TRUE(t.Declared().empty());

  // A bot whose pause ends during a new game's set-up does not bid.
  table::Trick(t.engine).gameState = model::GameState::Playing;
  t.StartBidding(1);
  t.engine.Advance(0.2);
  table::Trick(t.engine).gameState = model::GameState::New;
  t.engine.Advance(2);
  EXPECT_EQ(t.Bids().biddingCount, 1);
  EXPECT_TRUE(t.Declared().empty());
}

TEST(BiddingSequence, SoloBubblesTakeTheSeatColours) {
  BiddingTable t;
  t.Settings().gameMode = model::GameMode::Solo;
  t.Deal(kHands);
  t.StartBidding(3);  // D, C, B on the clockwise path
  t.engine.Advance(3.2);
  EXPECT_EQ(Bubble(t, "D")->Sprite(), "Images/Bidding/BidGold");
  EXPECT_EQ(Bubble(t, "C")->Sprite(), "Images/Bidding/BidPurple");
  EXPECT_EQ(Bubble(t, "B")->Sprite(), "Images/Bidding/BidRedRight");
}

TEST(BiddingSequence, TeamBubblesKeepTheSceneSprites) {
  // Even after a solo game in the same scene has given the bubbles the seat colours.
  BiddingTable t;
  t.Deal(kHands);
  const std::string before = Bubble(t, "D")->Sprite();
  t.Settings().gameMode = model::GameMode::Solo;
  t.StartBidding(3);
  t.engine.Advance(1);
  ASSERT_EQ(Bubble(t, "D")->Sprite(), "Images/Bidding/BidGold");
  table::BeginNewGameGeneration(t.engine);
  t.Bids().DisableAllIndicatorsInstantly();
  t.Settings().gameMode = model::GameMode::Team;
  t.StartBidding(3);
  t.engine.Advance(1);
  EXPECT_EQ(Bubble(t, "D")->Sprite(), before);
}

TEST(BiddingSequence, SetUpHidesThePopupBubblesAndMarks) {
  BiddingTable t;
  t.Deal(kHands);
  t.StartBidding(3);
  t.engine.Advance(4);
  ASSERT_TRUE(t.Find(kBiddingPopup)->ActiveSelf());
  t.Bids().successIndicatorList[1]->SetActive(true);
  t.Bids().DisableAllIndicatorsInstantly();
  t.Bids().DisableSuccessIndicators();
  EXPECT_EQ(t.Bids().biddingCount, 0);
  EXPECT_FALSE(t.Find(kBiddingPopup)->ActiveSelf());
  for (const char* seat : {"B", "C", "D"})
    EXPECT_FALSE(Bubble(t, seat)->ActiveSelf()) << seat;
  EXPECT_FALSE(t.Bids().successIndicatorList[1]->ActiveSelf());
}

}  // namespace
}  // namespace bidding_test
