#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <utility>

#include "model/player_prefs.h"
#include "platform/engine.h"
#include "scenes/game_scene.h"
#include "table/card_touch.h"
#include "table/deck_manager.h"
#include "table/game_logic.h"
#include "table/turn_manager.h"
#include "tests/scenes/test_table.h"

namespace table::testing {

// The trick shade, seat A's "not playable now" shade and full colour.
inline constexpr float kShade = 169.0f / 255.0f;
inline constexpr float kDark = 129.0f / 255.0f;
inline constexpr float kFull = 1.0f;

// Whether an element's image is the grey `level` in each channel at full opacity.
inline ::testing::AssertionResult HasShade(const plat::Element* e, float level) {
  plat::Color c = e->ImageColor();
  auto near = [](float a, float b) { return std::abs(a - b) < 1e-4f; };
  if (near(c.r, level) && near(c.g, level) && near(c.b, level) && near(c.a, 1))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << e->Name() << " is (" << c.r * 255 << ", " << c.g * 255 << ", " << c.b * 255 << ", "
         << c.a << "), not grey " << level * 255;
}

// The real table scene on the first start (no game dealt by itself), with hands dealt by the
// test. The bots do not act unless a test lets them: "New" stops every bot turn that begins.
struct QuietTable : scenes_test::TestTable {
  explicit QuietTable(int cardOrder = 0) : TestTable({.cardOrder = cardOrder, .quiet = true}) {}

  // Deals the given codes, makes the card elements and lets the deal-in finish.
  void Deal(std::vector<std::string> a, std::vector<std::string> b = {},
            std::vector<std::string> c = {}, std::vector<std::string> d = {}) {
    TestTable::Deal({std::move(a), std::move(b), std::move(c), std::move(d)});
  }
};

}  // namespace table::testing
