#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The game and its files speak Windows-1252; the host speaks UTF-8. These convert between
// the two at the edges (host file names, hive text, the windows), decode UTF-8 the one way
// every reader of it does, and fold the case of names as Windows and Wine compare them.
namespace fwx {

// The Windows-1252 byte for a Unicode code point, or '?' where the code page has none.
char cp1252FromCodePoint(char32_t codePoint);
// The Unicode code point of a Windows-1252 byte (the five unassigned bytes map to themselves).
char32_t cp1252ToCodePoint(unsigned char byte);

// Text the code page lacks becomes '?'.
std::string utf8ToCp1252(std::string_view utf8);
// UTF-8 of Unicode code points (a wide text of the system).
std::string codePointsToUtf8(std::u32string_view codePoints);
std::string cp1252ToUtf8(std::string_view text);

// The character of the UTF-8 sequence at utf8[i], advancing i past it. An invalid or cut
// sequence is one replacement character (U+FFFD) for its first byte.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
char32_t decodeUtf8(std::string_view utf8, std::size_t& i);

// The length of the well-formed UTF-8 sequence at utf8[i] (1 to 4), or 0 when the bytes there
// are none: a stray or cut byte, an overlong form, a surrogate or a code point beyond U+10FFFF.
std::size_t wellFormedUtf8Length(std::string_view utf8, std::size_t i);
bool isWellFormedUtf8(std::string_view utf8);

// A name's character folded to lower case, as Windows and Wine compare file names and registry
// names: ASCII, Latin-1 and Latin Extended-A, which hold every letter of Windows-1252.
char32_t foldNameCase(char32_t character);

// A Windows-1252 byte of a name folded the same way (every letter of the code page folds to
// one of the code page).
char foldCp1252NameCase(char byte);

// Two host file names (UTF-8) compared with their case folded.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace fwx
