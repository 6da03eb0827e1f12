/*
 * Checks, counts, cuts and trims UTF-8 names. CharacterAt is the one strict decoder: ValidUtf8
 * drops whatever it rejects, and the counting and cutting functions can then find characters just
 * by skipping continuation bytes. They therefore need text that is already well formed, which
 * TypeInto and TrimmedName ensure by cleaning their input first.
 */
#include "presentation/name_rules.h"

namespace presentation {

namespace {

// The length of the well-formed character that starts at text[i], or 0 when none does.
std::size_t CharacterAt(std::string_view text, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b = byte(i);
  if (b < 0x80) return 1;
  std::size_t length = 0;
  unsigned long code = 0, least = 0;
  if ((b & 0xE0) == 0xC0) {
    length = 2, code = b & 0x1F, least = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    length = 3, code = b & 0x0F, least = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    length = 4, code = b & 0x07, least = 0x10000;
  } else {
    return 0;
  }
  // A character cut off by the end of the text is refused before its missing bytes are read.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // Refuses longer forms than needed: C0 AF decodes to 0x2F, below the 0x80 that two bytes must
  // reach.
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

// The length of the white-space character that starts at text[i], or 0 when none does: the
// characters Unicode counts as white space.
std::size_t SpaceAt(std::string_view text, std::size_t i) {
  std::size_t n = CharacterAt(text, i);
  if (n == 1)
    return std::string_view(" \t\n\v\f\r").find(text[i]) != std::string_view::npos ? 1 : 0;
  if (n < 2) return 0;
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  if (n == 2) return byte(0) == 0xC2 && (byte(1) == 0x85 || byte(1) == 0xA0) ? 2 : 0;
  if (n != 3) return 0;
  // For example, E3 80 80 gives 0x3000, the ideographic space.
  unsigned long code = ((byte(0) & 0x0Ful) << 12) | ((byte(1) & 0x3Ful) << 6) | (byte(2) & 0x3Ful);
  bool space = code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x2028 ||
               code == 0x2029 || code == 0x202F || code == 0x205F || code == 0x3000;
  return space ? 3 : 0;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = CharacterAt(text, i);
    if (n == 0) {
      // Only one byte is skipped, so a good character right after a broken start survives: E2 41
      // leaves "A".
      ++i;
      continue;
    }
    out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

std::string FirstCharacters(std::string_view text, std::size_t characters) {
  std::size_t i = 0, taken = 0;
  while (i < text.size() && taken < characters) {
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
      ++i;
    ++taken;
  }
  return std::string(text.substr(0, i));
}

std::string WithoutLastCharacter(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0) {
    --end;
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) break;
  }
  return std::string(text.substr(0, end));
}

std::string TypeInto(std::string_view field, std::string_view typed) {
  // With 15 characters in the field, typing three more keeps only the first of them.
  std::string joined = ValidUtf8(field);
  joined += ValidUtf8(typed);
  return FirstCharacters(joined, kNameFieldCharacters);
}

std::string TrimmedName(std::string_view typed) {
  std::string name = ValidUtf8(typed);
  std::size_t begin = 0, end = 0;
  for (std::size_t i = 0; i < name.size();) {
    std::size_t space = SpaceAt(name, i);
    std::size_t n = space ? space : CharacterAt(name, i);
    if (!space) {
      // end is 0 only until the first character that is not a space, so begin is set once. " Al B
      // " gives begin 1 and end 5, hence "Al B"; all spaces leave both at 0 and give an empty
      // name.
      if (end == 0) begin = i;
      end = i + n;
    }
    i += n;
  }
  return name.substr(begin, end - begin);
}

bool NameIsKept(std::string_view typed, std::string_view stored) {
  std::string name = TrimmedName(typed);
  return name != stored && CharacterCount(name) > kShortestNameKept;
}

}  // namespace presentation
