#include <gtest/gtest.h>

#include "scenes/seat_a_player.h"
#include "tests/bidding/bidding_table.h"

namespace bidding_test {
namespace {

// Hands whose estimates need no draw: seat A's hint is 3.
const std::array<std::vector<std::string>, 4> kHands = {
    Hand("S02 S03 S04 S05 H02 H03 H04 H05 H06 D02 D03 D04 D05"),
    Hand("S06 S07 S08 C13 C02 C03 C04 C05 C06 H07 H08 D06 D07"),
    Hand("S09 S10 S11 H13 H12 C07 C08 C09 H09 H10 D08 D09 D10"),
    Hand("S12 S13 S01 D13 D12 D11 C10 C11 C12 H11 H01 C01 D01"),
};

// The program's own seat A bids through the popup: the hint when the team limit allows it, else
// the highest bid the popup allows.
int BidOfSeatA(int partnerBid) {
  BiddingTable t;
  t.Deal(kHands);
  t.Scores().playerBid[2] = partnerBid;
  t.StartBidding(0);
  scenes::SeatAPlayer player(t.engine);
  for (int frame = 0; frame < 600 && t.Declared().empty(); ++frame) {
    t.engine.Frame();
    player.Act();
  }
  if (t.Declared().empty()) return -1;
  EXPECT_EQ(t.Declared()[0].first, 0);
  return t.Declared()[0].second;
}

TEST(SeatAPlayerBid, BidsTheHintOrTheHighestAllowedBid) {
  struct Case {
    int partnerBid;
    int expected;
  };
  // Partner 0 (not bid yet) and 10 leave the hint allowed; 11 allows up to 2, 12 up to 1.
  for (Case c : {Case{0, 3}, Case{10, 3}, Case{11, 2}, Case{12, 1}, Case{13, 0}}) {
    SCOPED_TRACE(c.partnerBid);
    EXPECT_EQ(BidOfSeatA(c.partnerBid), c.expected);
  }
}

}  // namespace
}  // namespace bidding_test
