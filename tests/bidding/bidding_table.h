#pragma once

#include <cstdint>

#include "tests/scenes/test_table.h"

namespace bidding_test {

// The test table with the bidding side and the turn order only.
struct BiddingTable : scenes_test::TestTable {
  explicit BiddingTable(std::uint64_t seed = 7)
      : TestTable({.parts = scenes_test::TableParts::Bidding, .seed = seed}) {}
};

using scenes_test::Hand;

}  // namespace bidding_test
