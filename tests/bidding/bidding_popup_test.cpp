/*
 * Drives the bidding popup as a player would, by finding its buttons on a test table and clicking
 * them. A test sets the game mode, turn path or partner bid first, then starts the bidding and
 * runs the table until the popup is ready. Clicks write seat A's bid into the scores, and the
 * tests compare that value with the label, sprites and warning on screen. Engine time is moved
 * forward by hand, because bid buttons ignore touches for a short while after a redraw and closing
 * takes time.
 */
#include <gtest/gtest.h>

#include "tests/bidding/bidding_table.h"

namespace bidding_test {
namespace {

using scenes::bidding_names::kBiddingPopup;

// Hands whose estimates need no draw: A 3 (the hint), B 2, C 3, D 4.
const std::array<std::vector<std::string>, 4> kHands = {
    Hand("S02 S03 S04 S05 H02 H03 H04 H05 H06 D02 D03 D04 D05"),
    Hand("S06 S07 S08 C13 C02 C03 C04 C05 C06 H07 H08 D06 D07"),
    Hand("S09 S10 S11 H13 H12 C07 C08 C09 H09 H10 D08 D09 D10"),
    Hand("S12 S13 S01 D13 D12 D11 C10 C11 C12 H11 H01 C01 D01"),
};

// White at 120/255, about 0.47 opacity, so the gray sprite of a locked button shows through
// faintly. Open buttons use plain white.
constexpr plat::Color kDisabledTint{1, 1, 1, 120.0f / 255.0f};
constexpr plat::Color kDisabledLabel = plat::Color::Rgb255(20, 36, 53);

// The label shows the number even for nil, so it reads "Bid 0" while the button for that bid reads
// "Nil".
std::string ConfirmLabel(BiddingTable& t) {
  return t.Find(std::string(kBiddingPopup) + "/ConfirmButton/Txt")->Text();
}

// Finds the warning while it is hidden too, so the tests can ask for its state at any time.
plat::Element* Warning(BiddingTable& t) {
  return t.Find(std::string(kBiddingPopup) + "/BiddingWarning");
}

// Opens the popup for seat A with a partner bid already declared.
void OpenPopupWithPartnerBid(BiddingTable& t, int partnerBid) {
  // The partner's bid must be in the scores before StartBidding, since the popup locks its buttons
  // by it. Game mode and turn path have to be set before this call for the same reason. A failed
  // ASSERT here ends only this helper.
  t.Deal(kHands);
  // Index 2 is seat C, the partner of seat A at index 0.
  t.Scores().playerBid[2] = partnerBid;
  t.StartBidding(0);
  ASSERT_TRUE(t.RunUntilPopupReady());
}

// 13 - 5 = 8, so 0 to 8 stay open and 9 is the first locked bid.
TEST(BiddingPopup, PartnerBidOfFiveLocksNineToThirteen) {
  BiddingTable t;
  OpenPopupWithPartnerBid(t, 5);
  for (int bid = 0; bid <= 13; ++bid) {
    plat::Element* button = t.BidButton(bid);
    SCOPED_TRACE(bid);
    if (bid >= 9) {
      EXPECT_FALSE(button->Interactable());
      EXPECT_EQ(button->Sprite(), "Images/Bidding/GraySmallButton");
      EXPECT_EQ(button->ImageColor(), kDisabledTint);
      EXPECT_EQ(button->Find("Txt")->TextColor(), kDisabledLabel);
      EXPECT_FALSE(button->Click());
    } else {
      EXPECT_TRUE(button->Interactable());
      EXPECT_EQ(button->ImageColor(), plat::kWhite);
      EXPECT_EQ(button->Find("Txt")->TextColor(), plat::kWhite);
      // Bid 1 is already selected when the popup opens, so its button alone is green.
      EXPECT_EQ(button->Sprite(),
                bid == 1 ? "Images/Bidding/GreenSmallButton" : "Images/Bidding/GraySmallButton");
    }
  }
  EXPECT_EQ(t.BidButton(0)->Find("Txt")->Text(), "Nil");
  EXPECT_EQ(t.BidButton(13)->Find("Txt")->Text(), "13");
}

TEST(BiddingPopup, SeatABiddingBeforeSeatCMayPickAnyBid) {
  BiddingTable t;
  // With this path seat C bids after seat A, so its entry is still 0 and sets no limit.
  t.Turn().turnPath = model::TurnPath::Anticlock;  // A, B, C, D
  OpenPopupWithPartnerBid(t, 0);
  for (int bid = 0; bid <= 13; ++bid)
    EXPECT_TRUE(t.BidButton(bid)->Interactable()) << bid;
}

TEST(BiddingPopup, LimitFollowsTheBidSeatCDeclaredBeforeSeatA) {
  // Seat C bids first with a strong hand, then D; seat A's popup then reflects C's real bid.
  BiddingTable t(11);
  std::array<std::vector<std::string>, 4> hands = kHands;
  // Seat D's hand counts three spades, two side kings and one side ace, 6 - 2 = 4, with no draw
  // needed. Bidding starts at C below, so this bid is made before A's popup opens.
  std::swap(hands[2], hands[3]);  // C gets the four-bid hand
  t.Deal(hands);
  t.Turn().turnPath = model::TurnPath::Anticlock;  // C, D, A, B
  t.StartBidding(2);
  ASSERT_TRUE(t.RunUntilPopupReady());
  const int partnerBid = t.Scores().playerBid[2];
  ASSERT_EQ(partnerBid, 4);
  // 14 - 4 = 10 is the first locked bid, which leaves 0 to 9.
  for (int bid = 0; bid <= 13; ++bid)
    EXPECT_EQ(t.BidButton(bid)->Interactable(), bid < 14 - partnerBid) << bid;
}

TEST(BiddingPopup, SoloGameAllowsEveryBidAndUsesTheBigButtonAtTheEnds) {
  BiddingTable t;
  // Set before the popup opens. With a partner bid of 12 a team game would lock everything above
  // 1, so open buttons show that solo play ignores the partner.
  t.Settings().gameMode = model::GameMode::Solo;
  OpenPopupWithPartnerBid(t, 12);
  for (int bid = 0; bid <= 13; ++bid)
    EXPECT_TRUE(t.BidButton(bid)->Interactable()) << bid;
  t.engine.Advance(0.35);
  ASSERT_TRUE(t.BidButton(13)->Click());
  // The end button has its own wide green sprite when selected, but goes back to the same small
  // gray one as the others.
  EXPECT_EQ(t.BidButton(13)->Sprite(), "Images/Bidding/GreenBigButton");
  t.engine.Advance(0.35);
  ASSERT_TRUE(t.BidButton(6)->Click());
  EXPECT_EQ(t.BidButton(6)->Sprite(), "Images/Bidding/GreenSmallButton");
  EXPECT_EQ(t.BidButton(13)->Sprite(), "Images/Bidding/GraySmallButton");
}

TEST(BiddingPopup, OpensWithBidOneSelectedAndTheTitle) {
  BiddingTable t;
  OpenPopupWithPartnerBid(t, 0);
  EXPECT_EQ(t.Scores().playerBid[0], 1);
  EXPECT_EQ(ConfirmLabel(t), "Bid 1");
  EXPECT_EQ(t.Find(std::string(kBiddingPopup) + "/TitleTxt")->Text(),
            "How Many Tricks Will You Take?");
  // The hint is already worked out when the popup opens, but it is not applied: the selected bid
  // stays 1 until the hint button is clicked.
  EXPECT_EQ(t.Bids().PlayerHint(), 3);
}

// Links a game length setting to the warning text it must bring up: 0 to 50 points, 1 to 100.
struct NilWarningCase {
  int chosenScore;
  const char* text;
};

TEST(BiddingPopup, NilShowsBidZeroAndTheWarningOfTheGameLength) {
  for (NilWarningCase c : {NilWarningCase{0, "Nil Reward / Penalty : 50 Points"},
                           NilWarningCase{1, "Nil Reward / Penalty : 100 Points"}}) {
    BiddingTable t;
    t.Settings().chosenScore = c.chosenScore;
    OpenPopupWithPartnerBid(t, 0);
    EXPECT_FALSE(Warning(t)->ActiveSelf());
    ASSERT_TRUE(t.BidButton(0)->Click());
    EXPECT_EQ(t.Scores().playerBid[0], 0);
    EXPECT_EQ(ConfirmLabel(t), "Bid 0");
    EXPECT_TRUE(Warning(t)->ActiveSelf());
    EXPECT_EQ(Warning(t)->Text(), c.text);
    // Gives the warning time to grow to full size. The further 0.1 s below make 0.35 s since the
    // click, enough for the next bid touch to count.
    t.engine.Advance(0.25);
    EXPECT_FLOAT_EQ(Warning(t)->LocalScale().x, 1.0f);

    t.engine.Advance(0.1);
    ASSERT_TRUE(t.BidButton(3)->Click());
    EXPECT_EQ(ConfirmLabel(t), "Bid 3");
    EXPECT_FALSE(Warning(t)->ActiveSelf());
  }
}

// The hint is clicked straight after nil with no wait, which works because the hint button does
// not pass through the touch protector.
TEST(BiddingPopup, TheNilWarningShowsExactlyWhileNilIsSelected) {
  BiddingTable t;
  OpenPopupWithPartnerBid(t, 0);
  ASSERT_TRUE(t.BidButton(0)->Click());
  ASSERT_TRUE(Warning(t)->ActiveSelf());
  // Moving from Nil to the hint's bid takes the warning away.
  ASSERT_TRUE(t.Find(std::string(kBiddingPopup) + "/HintButton")->Click());
  EXPECT_EQ(t.Scores().playerBid[0], 3);
  EXPECT_FALSE(Warning(t)->ActiveSelf());
}

TEST(BiddingPopup, AConfirmedNilLeavesNoWarningInTheNextPopup) {
  BiddingTable t;
  OpenPopupWithPartnerBid(t, 0);
  ASSERT_TRUE(t.BidButton(0)->Click());
  t.engine.Advance(0.35);
  ASSERT_TRUE(t.Find(std::string(kBiddingPopup) + "/ConfirmButton")->Click());
  // Lets the popup close and the other seats finish bidding before the same table starts a second
  // round.
  t.engine.Advance(6);
  ASSERT_FALSE(t.Find(kBiddingPopup)->ActiveSelf());
  // The next round's popup opens with bid 1 selected and no nil warning.
  t.Scores().playerBid[2] = 0;
  t.StartBidding(0);
  ASSERT_TRUE(t.RunUntilPopupReady());
  EXPECT_EQ(t.Scores().playerBid[0], 1);
  EXPECT_FALSE(Warning(t)->ActiveSelf());
}

// The second touch, 0.25 s after the first, is ignored. The third counts at 0.35 s, only 0.1 s
// after the ignored one, so an ignored touch does not restart the wait.
TEST(BiddingPopup, TwoTouchesWithinTheProtectorSelectOnlyTheFirst) {
  BiddingTable t;
  OpenPopupWithPartnerBid(t, 0);
  t.BidButton(5)->Click();
  t.engine.Advance(0.25);
  t.BidButton(7)->Click();
  EXPECT_EQ(t.Scores().playerBid[0], 5);
  EXPECT_EQ(ConfirmLabel(t), "Bid 5");
  t.engine.Advance(0.1);
  t.BidButton(7)->Click();
  EXPECT_EQ(t.Scores().playerBid[0], 7);
}

TEST(BiddingPopup, TheProtectorCountsFromTheLatestRedraw) {
  // The hint redraws the buttons without consulting the protector; a bid touch 0.3 s after the
  // first pick but only 0.15 s after the hint is still ignored.
  BiddingTable t;
  OpenPopupWithPartnerBid(t, 0);
  t.BidButton(5)->Click();
  t.engine.Advance(0.15);
  t.Find(std::string(kBiddingPopup) + "/HintButton")->Click();
  // This touch comes 0.32 s after the first pick but 0.17 s after the hint. The next one comes
  // 0.32 s after the hint and is accepted.
  t.engine.Advance(0.17);
  t.BidButton(8)->Click();
  EXPECT_EQ(t.Scores().playerBid[0], 3);
  t.engine.Advance(0.15);
  t.BidButton(8)->Click();
  EXPECT_EQ(t.Scores().playerBid[0], 8);
}

TEST(BiddingPopup, HintSelectsTheEstimateOfSeatA) {
  BiddingTable t;
  OpenPopupWithPartnerBid(t, 0);
  ASSERT_TRUE(t.Find(std::string(kBiddingPopup) + "/HintButton")->ActiveInHierarchy());
  ASSERT_TRUE(t.Find(std::string(kBiddingPopup) + "/HintButton")->Click());
  EXPECT_EQ(t.Scores().playerBid[0], 3);
  EXPECT_EQ(ConfirmLabel(t), "Bid 3");
  EXPECT_EQ(t.BidButton(3)->Sprite(), "Images/Bidding/GreenSmallButton");
  EXPECT_EQ(t.BidButton(1)->Sprite(), "Images/Bidding/GraySmallButton");
}

TEST(BiddingPopup, TheHintSelectsAtMostTheHighestBidTheTeamLimitAllows) {
  // Seat A's estimate is 3; with the partner's bid the team may bid at most 13.
  struct Case {
    int partnerBid, selected;
  } cases[] = {{12, 1}, {11, 2}, {10, 3}, {5, 3}, {13, 0}};
  // The result is the smaller of 3 and 13 less the partner's bid: 12 leaves 1, 11 leaves 2, and 5
  // leaves 8, so 3 stands. A partner bid of 13 leaves nil, which must bring up the warning too.
  for (Case c : cases) {
    SCOPED_TRACE("partner bid " + std::to_string(c.partnerBid));
    BiddingTable t;
    OpenPopupWithPartnerBid(t, c.partnerBid);
    ASSERT_TRUE(t.Find(std::string(kBiddingPopup) + "/HintButton")->Click());
    EXPECT_EQ(t.Scores().playerBid[0], c.selected);
    EXPECT_EQ(ConfirmLabel(t), "Bid " + std::to_string(c.selected));
    EXPECT_TRUE(t.BidButton(c.selected)->Interactable());
    EXPECT_EQ(t.BidButton(c.selected)->Sprite(), "Images/Bidding/GreenSmallButton");
    EXPECT_EQ(Warning(t)->ActiveSelf(), c.selected == 0);
    t.engine.Advance(0.35);
    ASSERT_TRUE(t.Find(std::string(kBiddingPopup) + "/ConfirmButton")->Click());
    t.engine.Advance(0.5);
    // Seats A and C share team 0, so the entry is the sum of both bids, such as 12 + 1 = 13, and
    // in these cases never exceeds 13.
    EXPECT_EQ(t.Scores().teamBid[0], c.partnerBid + c.selected);
  }
}

// In a team game a partner bid of 12 would cut the hint to 1; here it stays at 3.
TEST(BiddingPopup, TheHintInASoloGameIsTheEstimate) {
  BiddingTable t;
  t.Settings().gameMode = model::GameMode::Solo;
  OpenPopupWithPartnerBid(t, 12);
  ASSERT_TRUE(t.Find(std::string(kBiddingPopup) + "/HintButton")->Click());
  EXPECT_EQ(t.Scores().playerBid[0], 3);
}

TEST(BiddingPopup, ConfirmingClosesThePopupAndDeclaresOnce) {
  BiddingTable t;
  t.Turn().turnPath = model::TurnPath::Anticlock;
  OpenPopupWithPartnerBid(t, 0);
  plat::Element* confirm = t.Find(std::string(kBiddingPopup) + "/ConfirmButton");
  ASSERT_TRUE(confirm->Click());
  // A second click on the same button is refused at once, while the popup is still closing, so the
  // bid can't be declared twice.
  EXPECT_FALSE(confirm->Click());
  EXPECT_FALSE(t.Bids().AwaitingPlayerBid());
  t.engine.Advance(0.45);
  EXPECT_FALSE(t.Find(kBiddingPopup)->ActiveSelf());
  ASSERT_FALSE(t.Declared().empty());
  // Seat 0 with bid 1, the selection the popup opened with, since no bid button was touched.
  EXPECT_EQ(t.Declared().front(), std::make_pair(0, 1));
  // Leaves time for the other seats to bid, so a late second declaration by seat A would be
  // counted below.
  t.engine.Advance(5);
  int seatADeclarations = 0;
  for (auto [seat, bid] : t.Declared())
    seatADeclarations += seat == 0;
  EXPECT_EQ(seatADeclarations, 1);
}

TEST(BiddingPopup, TouchesWhileThePopupClosesDoNotChangeTheConfirmedBid) {
  BiddingTable t;
  t.Turn().turnPath = model::TurnPath::Anticlock;
  OpenPopupWithPartnerBid(t, 0);
  t.engine.Advance(0.35);
  ASSERT_TRUE(t.BidButton(4)->Click());
  t.engine.Advance(0.35);
  ASSERT_TRUE(t.Find(std::string(kBiddingPopup) + "/ConfirmButton")->Click());
  // The popup is still visible at this moment, and 0.45 s have passed since bid 4 was picked. The
  // protector would let the touch through, so it is the confirmation that keeps the bid at 4.
  t.engine.Advance(0.1);
  ASSERT_TRUE(t.Find(kBiddingPopup)->ActiveInHierarchy());
  t.BidButton(9)->Click();
  t.Find(std::string(kBiddingPopup) + "/HintButton")->Click();
  t.engine.Advance(0.3);
  EXPECT_EQ(t.Scores().playerBid[0], 4);
  // The partner's bid was 0, so the team total equals seat A's own bid.
  EXPECT_EQ(t.Scores().teamBid[0], 4);
  EXPECT_EQ(t.Find("BidBubbleA/Txt")->Text(), "4");
}

}  // namespace
}  // namespace bidding_test
