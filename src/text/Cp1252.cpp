/*
 * Converts between Windows-1252 bytes, Unicode code points and UTF-8, checks UTF-8 for
 * well-formedness and folds letter case for comparing names. Bytes 0x80 to 0x9F go through a
 * 32-entry table indexed by byte minus 0x80, and every other byte equals its code point. The
 * whole-string conversions and the name comparison loop over the single-character helpers.
 */
#include "text/Cp1252.h"

#include <array>
#include <cstdint>

namespace fwx {
namespace {

// 0x80..0x9F; every other byte is the Latin-1 code point of the same value.
constexpr std::array<char32_t, 32> kHighControls = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes one code point as 1 to 4 UTF-8 bytes chosen by its size: for 0xE9, 0xC0 | (0xE9 >> 6)
// gives 0xC3 and 0x80 | (0xE9 & 0x3F) gives 0xA9.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

char cp1252FromCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  // Only code points outside both direct ranges reach this scan; a match at index i is the byte
  // 0x80 + i.
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

char32_t cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

char32_t decodeUtf8(std::string_view utf8, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(utf8[i]);
  // The lead's high bits give the count of continuation bytes: 110xxxxx one, 1110xxxx two,
  // 11110xxx three; any other lead from 0x80 up gives -1.
  const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
  // The sequence occupies utf8[i] through utf8[i + extra], so that last index must lie inside the
  // view.
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= utf8.size()) {
    ++i;
    return kReplacementCharacter;
  }
  // Keeps the payload bits of the lead; tracing C3 A9, 0xC3 & 0x1F is 3, then (3 << 6) | 0x29
  // gives 0xE9 and i moves on by 2.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte is consumed, so the byte that broke the sequence is decoded afresh on
      // the next call.
      ++i;
      return kReplacementCharacter;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

std::size_t wellFormedUtf8Length(std::string_view utf8, std::size_t i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(utf8[i + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
  if (length == 0 || i + length > utf8.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
  }
  // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF.
  const unsigned char second = byte(1);
  if (lead == 0xE0 && second < 0xA0) return 0;
  if (lead == 0xED && second > 0x9F) return 0;
  if (lead == 0xF0 && second < 0x90) return 0;
  if (lead == 0xF4 && second > 0x8F) return 0;
  return length;
}

bool isWellFormedUtf8(std::string_view utf8) {
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = wellFormedUtf8Length(utf8, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string utf8ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // A stray or cut byte decodes to the replacement character, which the code page lacks: the
  // text keeps its length honest, not its bytes.
  for (std::size_t i = 0; i < utf8.size();) out += cp1252FromCodePoint(decodeUtf8(utf8, i));
  return out;
}

char32_t foldNameCase(char32_t c) {
  if (c < 0x80) return c >= U'A' && c <= U'Z' ? c + 32 : c;
  // Latin-1 capitals 0xC0 to 0xDE, except 0xD7, sit 32 below their lower-case forms.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c < 0x100 || c > 0x17E) return c;
  if (c == 0x130) return U'i';
  if (c == 0x178) return 0xFF;
  // In Latin Extended-A each capital is directly followed by its small letter: capitals are even
  // in some runs (0x100 becomes 0x101) and odd in others (0x139 becomes 0x13A); anything else
  // returns unchanged.
  const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  const bool evenUpper = (c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
  if ((oddUpper && (c & 1) == 1) || (evenUpper && (c & 1) == 0)) return c + 1;
  return c;
}

char foldCp1252NameCase(char byte) {
  return cp1252FromCodePoint(foldNameCase(cp1252ToCodePoint(static_cast<unsigned char>(byte))));
}

bool sameNameIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    // Each side advances by its own sequence length, so texts of different byte lengths can still
    // match; they are equal only when both run out together.
    if (foldNameCase(decodeUtf8(a, i)) != foldNameCase(decodeUtf8(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

std::string codePointsToUtf8(std::u32string_view codePoints) {
  std::string out;
  out.reserve(codePoints.size());
  for (char32_t cp : codePoints) appendUtf8(out, cp);
  return out;
}

std::string cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) appendUtf8(out, cp1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace fwx
