#include "presentation/name_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace presentation;

TEST(NameRules, KeepsOnlyNamesOfFourCharactersOrMoreThatDiffer) {
  struct Case {
    std::string typed, stored;
    bool kept;
  };
  const std::vector<Case> cases = {
      {"Bob", "You", false},      // three characters
      {"", "You", false},         // nothing typed
      {"Anna", "You", true},      // four characters
      {"Anna", "Anna", false},    // the stored name
      {"Zoë", "You", false},      // three characters in four bytes
      {"Zoë!", "You", true},      // four characters
      {"日本", "You", false},     // two characters in six bytes
      {"日本語名", "You", true},  // four characters
      {"Ünïcødé Spieler", "You", true},
      {"    ", "You", false},             // only spaces
      {"\t \u00a0\u3000", "You", false},  // only tabs and Unicode spaces
      {"  Bob  ", "You", false},          // three characters once trimmed
      {" Anna ", "Anna", false},          // the stored name once trimmed
      {" Kim Lee ", "You", true},         // the space inside counts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(NameIsKept(c.typed, c.stored), c.kept);
  }
}

TEST(NameRules, TrimmingTakesOffOuterSpacesOnly) {
  struct Case {
    std::string typed, trimmed;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"    ", ""},
      {"Anna", "Anna"},
      {"  Anna  ", "Anna"},
      {"\tAnna\n", "Anna"},
      {"Kim  Lee", "Kim  Lee"},              // inner spaces stay
      {"\u00a0Zoë\u2003", "Zoë"},            // no-break and em space
      {"\u3000日本語名\u3000", "日本語名"},  // ideographic space
      {"\u200bAnna", "\u200bAnna"},          // a zero-width space is no white space
      {" \xff Anna", "Anna"},                // a stray byte is left out
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(TrimmedName(c.typed), c.trimmed);
  }
}

TEST(NameRules, CountsCharactersNotBytes) {
  EXPECT_EQ(CharacterCount(""), 0u);
  EXPECT_EQ(CharacterCount("abc"), 3u);
  EXPECT_EQ(CharacterCount("Zoë"), 3u);
  EXPECT_EQ(CharacterCount("日本語"), 3u);
  EXPECT_EQ(CharacterCount("😀x"), 2u);
}

TEST(NameRules, TypingStopsAtTheFieldsLengthWithoutCuttingACharacter) {
  struct Case {
    std::string field, typed, result;
  };
  const std::vector<Case> cases = {
      {"", "Anna", "Anna"},
      {"Ann", "a", "Anna"},
      {"abcdefghijklmno", "pq", "abcdefghijklmnop"},     // 16 fit, the 17th is dropped
      {"abcdefghijklmnop", "q", "abcdefghijklmnop"},     // a full field takes nothing
      {"ééééééééééééééé", "éé", "éééééééééééééééé"},     // 16 two-byte characters
      {"abcdefghijklmno", "日本", "abcdefghijklmno日"},  // the last one fits whole
      {"abcdefghijklmno", "😀😀", "abcdefghijklmno😀"},     // four-byte characters
      {"",
       "a\xff"
       "b",
       "ab"},                    // a stray byte is left out
      {"", "a\xe6\x97", "a"},    // a cut character is left out
      {"", "\xc0\xaf", ""},      // an overlong form
      {"", "\xed\xa0\x80", ""},  // a surrogate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field + "|" + c.typed);
    std::string result = TypeInto(c.field, c.typed);
    EXPECT_EQ(result, c.result);
    EXPECT_LE(CharacterCount(result), kNameFieldCharacters);
    EXPECT_EQ(ValidUtf8(result), result);
  }
}

TEST(NameRules, DeletingRemovesOneWholeCharacter) {
  struct Case {
    std::string field, result;
  };
  const std::vector<Case> cases = {
      {"", ""}, {"a", ""}, {"Anna", "Ann"}, {"Zoë", "Zo"}, {"日本", "日"}, {"x😀", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(WithoutLastCharacter(c.field), c.result);
  }
}

TEST(NameRules, FirstCharactersNeverCutsInsideACharacter) {
  std::string name = "aé日😀b";
  const std::vector<std::string> prefixes = {"", "a", "aé", "aé日", "aé日😀", "aé日😀b", "aé日😀b"};
  for (std::size_t n = 0; n < prefixes.size(); ++n)
    EXPECT_EQ(FirstCharacters(name, n), prefixes[n]) << n;
}

}  // namespace
