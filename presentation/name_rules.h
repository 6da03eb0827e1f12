#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The rules of the player's name. Names are UTF-8 text; lengths count characters (code points),
// never bytes, and no operation here cuts a name inside a character.
namespace presentation {

// The most characters the name field holds.
inline constexpr std::size_t kNameFieldCharacters = 16;
// A typed name is kept only when it has more than this many characters.
inline constexpr std::size_t kShortestNameKept = 3;

// The text with every malformed byte sequence left out (stray continuation bytes, cut
// sequences, overlong forms, surrogates, values above U+10FFFF).
std::string ValidUtf8(std::string_view text);
// The number of characters of well-formed UTF-8 text.
std::size_t CharacterCount(std::string_view text);
// The first characters of well-formed UTF-8 text, at most the given number of them.
std::string FirstCharacters(std::string_view text, std::size_t characters);
// The text without its last character; empty text stays empty.
std::string WithoutLastCharacter(std::string_view text);
// The name field's text after typed text arrives: the malformed parts of the typed text are left
// out, and what does not fit the field is dropped.
std::string TypeInto(std::string_view field, std::string_view typed);
// The typed name without the white space before and after it (spaces, tabs, no-break and the
// other Unicode spaces); the spaces inside it stay.
std::string TrimmedName(std::string_view typed);
// Whether a typed name replaces the stored one: trimmed, it differs and has more than three
// characters, so a name made only of spaces is refused as an empty one is.
bool NameIsKept(std::string_view typed, std::string_view stored);

}  // namespace presentation
