// A card style, card colour or avatar outside its set is drawn as its default and stays stored.

#include <gtest/gtest.h>

#include <string>

#include "model/player_prefs.h"
#include "tests/table/table_fixture.h"

namespace {

TEST(ShownAppearance, ValuesOutsideTheirSetsShowTheDefault) {
  struct Case {
    std::string stored, style, color, avatar;
  };
  // Each string goes through all three functions, so a value valid for one is unknown to the
  // others: "Red" is a colour but gives style "New" and avatar "1". Avatars 36 and 37 sit on
  // either side of the upper limit. Matching is exact: "07", "+7" and "7 " are refused although
  // they could be read as 7, and so is a number too big for a 32-bit int.
  const Case cases[] = {
      {"", "New", "Blue", "1"},
      {"New", "New", "Blue", "1"},
      {"Classic", "Classic", "Blue", "1"},
      {"Red", "New", "Red", "1"},
      {"Black", "New", "Black", "1"},
      {"Green", "New", "Blue", "1"},
      {"classic", "New", "Blue", "1"},
      {"36", "New", "Blue", "36"},
      {"7", "New", "Blue", "7"},
      {"37", "New", "Blue", "1"},
      {"0", "New", "Blue", "1"},
      {"-3", "New", "Blue", "1"},
      {"07", "New", "Blue", "1"},
      {"+7", "New", "Blue", "1"},
      {"7 ", "New", "Blue", "1"},
      {"99999999999", "New", "Blue", "1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownCardStyle(c.stored), c.style) << c.stored;
    EXPECT_EQ(ShownCardColor(c.stored), c.color) << c.stored;
    EXPECT_EQ(ShownAvatar(c.stored), c.avatar) << c.stored;
  }
}

TEST(ShownAppearance, TheDealDrawsDefaultsForUnknownValuesAndKeepsThemStored) {
  table::testing::QuietTable t;
  PlayerPrefs prefs(t.engine.Store());
  prefs.SetCardStyle("Fancy");
  prefs.SetCardColor("Purple");
  // The preferences are set first because the deal picks the sprites. Each other seat gets one
  // card to show its back.
  t.Deal({"S13", "H02"}, {"C05"}, {"D11"}, {"S02"});
  ASSERT_NE(t.SeatACard("S13"), nullptr);
  EXPECT_EQ(t.SeatACard("S13")->Sprite(), "Images/Cards/New/S13");
  EXPECT_EQ(t.SeatACard("H02")->Sprite(), "Images/Cards/New/H02");
  auto& hands = table::Hands(t.engine);
  for (auto* cards : {&hands.cards[1], &hands.cards[2], &hands.cards[3]}) {
    // Stops here on an empty hand, where front() would be undefined.
    ASSERT_FALSE(cards->empty());
    EXPECT_EQ(cards->front()->Sprite(), "Images/Cards/BackofCards/BlueBack");
  }
  // Read back after the deal, to show that drawing a default does not overwrite the stored value.
  EXPECT_EQ(prefs.GetCardStyle(), "Fancy");
  EXPECT_EQ(prefs.GetCardColor(), "Purple");
}

}  // namespace
