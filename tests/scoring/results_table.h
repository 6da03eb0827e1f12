#pragma once

#include "platform/clock.h"
#include "tests/scenes/test_table.h"

namespace results_test {

// The test table with the results side only, its log silent.
struct ResultsTable : scenes_test::TestTable {
  explicit ResultsTable(plat::Vec2 screen = {1920, 1080}, plat::PixelSize pixels = {})
      : TestTable({.parts = scenes_test::TableParts::Results,
                   .seed = 5,
                   .screen = screen,
                   .pixels = pixels,
                   .silentLog = true}) {}
  // The same with the goals side of the table, on a device clock fixed to a date and time.
  explicit ResultsTable(plat::LocalDateTime now, plat::Vec2 screen = {1920, 1080})
      : TestTable({.parts = scenes_test::TableParts::Results,
                   .seed = 5,
                   .screen = screen,
                   .silentLog = true,
                   .now = now,
                   .goals = true}) {}
};

}  // namespace results_test
