/*
 * Reads one value line of the hive into a RegistryValue: its name, its type and its data, as the
 * bytes the export writes. String forms are unescaped and stored as little-endian UTF-16 with a
 * closing NUL. A dword becomes four bytes. Hex forms become the listed bytes and can go on over
 * continuation lines taken from the caller's LineReader.
 */
#include "platform/registry/HiveValues.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace fwx::hive {
namespace {

constexpr std::uint32_t kRegSz = RegistryValue::kSz;
constexpr std::uint32_t kRegExpandSz = RegistryValue::kExpandSz;
constexpr std::uint32_t kRegBinary = RegistryValue::kBinary;
constexpr std::uint32_t kRegDword = RegistryValue::kDword;
constexpr std::uint32_t kRegMultiSz = RegistryValue::kMultiSz;

// The low byte comes first: u"A" gives 0x41 0x00.
std::string littleEndianBytes(UnitsView units) {
  std::string bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t unit : units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// Hex bytes "hh,hh,...", continued on the next line after a trailing backslash.
bool parseHexBytes(std::string_view line, std::size_t i, LineReader& lines, std::string& data) {
  for (;;) {
    while (i < line.size() && hexDigitValue(line[i]) >= 0) {
      unsigned value = 0;
      // Each run of hex digits is one byte. A run worth more than 0xFF, such as "100", makes the
      // whole value malformed.
      while (i < line.size() && hexDigitValue(line[i]) >= 0) {
        value = value * 16 + static_cast<unsigned>(hexDigitValue(line[i++]));
        if (value > 0xFF) return false;
      }
      data += static_cast<char>(value);
      i = skipBlanks(line, i);
      // Commas and blanks between bytes are optional.
      if (i < line.size() && line[i] == ',') ++i;
      i = skipBlanks(line, i);
    }
    // Anything but a trailing backslash ends the data. A backslash on the last line of the text is
    // malformed.
    if (i >= line.size() || line[i] != '\\') return true;
    // The continuation line is taken from the same reader, so the caller's loop does not read it
    // again.
    if (!lines.next(line)) return false;
    i = skipBlanks(line, 0);
  }
}

}  // namespace

bool parseValue(std::string_view line, std::size_t i, LineReader& lines, RegistryValue& value) {
  value = RegistryValue{};
  // '@' is the default value with an empty name. Otherwise line[i] is taken to be the opening
  // quote, and i must lie inside the line.
  if (line[i] == '@') {
    ++i;
  } else {
    i = unescape(line, i + 1, '"', value.name);
    if (i == std::string_view::npos) return false;
  }
  i = skipBlanks(line, i);
  if (i >= line.size() || line[i] != '=') return false;
  i = skipBlanks(line, i + 1);
  const std::string_view data = line.substr(i);

  struct StringForm {
    std::string_view tag;
    std::uint32_t type;
  };
  // The forms have distinct tags, so at most one of them can match.
  static constexpr StringForm kStringForms[] = {
      {"\"", kRegSz}, {"str:\"", kRegSz}, {"str(2):\"", kRegExpandSz}, {"str(7):\"", kRegMultiSz}};
  for (const auto& form : kStringForms) {
    if (!data.starts_with(form.tag)) continue;
    Units text;
    if (unescape(line, i + form.tag.size(), '"', text) == std::string_view::npos) return false;
    // The closing NUL is stored too: "ab" gives six bytes, 61 00 62 00 00 00.
    text += u'\0';
    value.type = form.type;
    value.data = littleEndianBytes(text);
    return true;
  }
  if (data.starts_with("dword:")) {
    // Leading hex digits, as strtoul takes them; no digits is 0.
    std::uint64_t number = 0;
    for (std::size_t k = skipBlanks(data, 6); k < data.size() && hexDigitValue(data[k]) >= 0; ++k) {
      // The value saturates: dword:123456789, nine hex digits, gives 0xFFFFFFFF.
      number = std::min<std::uint64_t>(number * 16 + static_cast<unsigned>(hexDigitValue(data[k])), 0xFFFFFFFFu);
    }
    const auto dword = static_cast<std::uint32_t>(number);
    value.type = kRegDword;
    // The low byte comes first: dword:12345678 gives 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8) value.data += static_cast<char>((dword >> shift) & 0xFF);
    return true;
  }
  if (data.starts_with("hex:")) {
    value.type = kRegBinary;
    return parseHexBytes(line, i + 4, lines, value.data);
  }
  if (data.starts_with("hex(")) {
    std::size_t k = 4;
    std::uint64_t type = 0;
    while (k < data.size() && hexDigitValue(data[k]) >= 0) {
      type = std::min<std::uint64_t>(type * 16 + static_cast<unsigned>(hexDigitValue(data[k])), 0xFFFFFFFFu);
      ++k;
    }
    // The type needs at least one hex digit followed by "):"; "hex(7):" gives type 7, while
    // "hex():" is malformed.
    if (k == 4 || data.substr(k, 2) != "):") return false;
    value.type = static_cast<std::uint32_t>(type);
    return parseHexBytes(line, i + k + 2, lines, value.data);
  }
  // Any other data form is malformed.
  return false;
}

}  // namespace fwx::hive
