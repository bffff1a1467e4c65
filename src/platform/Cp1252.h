#pragma once

#include <string>
#include <string_view>

// The game and its files speak Windows-1252; the host speaks UTF-8. These convert between
// the two at the edges (host file names, hive text, the windows).
namespace fwx {

// The Windows-1252 byte for a Unicode code point, or '?' where the code page has none.
char cp1252FromCodePoint(char32_t codePoint);
// The Unicode code point of a Windows-1252 byte (the five unassigned bytes map to themselves).
char32_t cp1252ToCodePoint(unsigned char byte);

std::string utf8ToCp1252(std::string_view utf8);
// UTF-8 of Unicode code points (a wide text of the system).
std::string codePointsToUtf8(std::u32string_view codePoints);
std::string cp1252ToUtf8(std::string_view text);

}  // namespace fwx
