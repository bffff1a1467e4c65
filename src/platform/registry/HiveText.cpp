/*
 * Decodes the escaped names and strings of Wine's registry text into UTF-16 units. decodeNext
 * reads one character at a time, and unescape loops over a delimited span, passing only
 * backslashes and non-ASCII bytes to decodeNext.
 */
#include "platform/registry/HiveText.h"

#include "text/Cp1252.h"

namespace fwx::hive {
namespace {

void appendCodePoint(Units& out, char32_t cp) {
  // A code point beyond U+FFFF becomes a surrogate pair: U+1F600 gives 0xD83D 0xDE00. One above
  // U+10FFFF becomes U+FFFD.
  if (cp >= 0x10000 && cp <= 0x10FFFF) {
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  } else {
    out += static_cast<char16_t>(cp > 0xFFFF ? 0xFFFD : cp);
  }
}

}  // namespace

void decodeNext(std::string_view line, std::size_t& i, Units& out) {
  const char c = line[i];
  if (static_cast<unsigned char>(c) >= 0x80) {
    appendCodePoint(out, decodeUtf8(line, i));
    return;
  }
  ++i;
  // A backslash that ends the line stays a plain backslash.
  if (c != '\\' || i == line.size()) {
    out += static_cast<char16_t>(c);
    return;
  }
  const char escaped = line[i];
  if (static_cast<unsigned char>(escaped) >= 0x80) return;  // the escaped character is decoded next
  ++i;
  switch (escaped) {
    case 'a': out += u'\a'; return;
    case 'b': out += u'\b'; return;
    case 'e': out += char16_t{0x1B}; return;
    case 'f': out += u'\f'; return;
    case 'n': out += u'\n'; return;
    case 'r': out += u'\r'; return;
    case 't': out += u'\t'; return;
    case 'v': out += u'\v'; return;
    case 'x': {
      unsigned value = 0;
      int digits = 0;
      // At most four digits are read: "\x41fe0" gives U+41FE and leaves the 0 to be read as
      // itself.
      while (digits < 4 && i < line.size() && hexDigitValue(line[i]) >= 0) {
        value = value * 16 + static_cast<unsigned>(hexDigitValue(line[i++]));
        ++digits;
      }
      out += digits == 0 ? u'x' : static_cast<char16_t>(value);  // "\x" alone is a plain x
      return;
    }
    default: break;
  }
  if (escaped >= '0' && escaped <= '7') {
    unsigned value = static_cast<unsigned>(escaped - '0');
    // One to three octal digits are read: "\101" gives 'A' (65).
    for (int more = 0; more < 2 && i < line.size() && line[i] >= '0' && line[i] <= '7'; ++more) {
      value = value * 8 + static_cast<unsigned>(line[i++] - '0');
    }
    out += static_cast<char16_t>(value);
    return;
  }
  out += static_cast<char16_t>(escaped);
}

std::size_t unescape(std::string_view line, std::size_t i, char end, Units& out) {
  out.clear();
  while (i < line.size()) {
    const char c = line[i];
    // Only an unescaped `end` stops the loop, because decodeNext consumes an escaped one.
    if (c == end) return i + 1;
    if (c != '\\' && static_cast<unsigned char>(c) < 0x80) {
      out += static_cast<char16_t>(c);  // the common case, without the decoder
      ++i;
    } else {
      decodeNext(line, i, out);
    }
  }
  return std::string_view::npos;
}

}  // namespace fwx::hive
