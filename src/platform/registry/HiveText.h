#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// Wine's registry file as its loader reads it: lines, and the escapes of the names and
// strings on them. The hive reader (RegistryHive) and the key search (HiveKeySearch) read
// through these.
namespace fwx::hive {

// Wine keeps names and string data as UTF-16; so does the reader until the export.
using Units = std::u16string;
using UnitsView = std::u16string_view;

// Between the names of a key path.
inline constexpr char16_t kSeparator = u'\\';

inline bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

inline int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

inline std::size_t skipBlanks(std::string_view line, std::size_t i) {
  while (i < line.size() && isBlank(line[i])) ++i;
  return i;
}

// Decodes one character of an escaped name or string at line[i], advancing i, as Wine reads
// them: C escapes, \x with one to four hex digits, octal, any other escaped character as
// itself, raw bytes as UTF-8. Appends one unit (two for a character beyond U+FFFF).
void decodeNext(std::string_view line, std::size_t& i, Units& out);

// An escaped name or string that starts at line[i] and ends at the first unescaped `end`.
// Returns the position after `end`, or npos when the line ends first (malformed).
std::size_t unescape(std::string_view line, std::size_t i, char end, Units& out);

// The lines of a part of the hive: LF ends a line, a CR before it is dropped, and a NUL ends
// what the line holds (Wine reads lines as C strings).
class LineReader {
 public:
  LineReader(std::string_view text, std::size_t begin, std::size_t end) : text_(text.substr(0, end)), pos_(begin) {}

  bool next(std::string_view& line) {
    if (pos_ >= text_.size()) return false;
    const void* found = std::memchr(text_.data() + pos_, '\n', text_.size() - pos_);
    const std::size_t stop =
        found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
    line = text_.substr(pos_, stop - pos_);
    pos_ = stop + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t nul = line.find('\0');
    if (nul != std::string_view::npos) line = line.substr(0, nul);
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_;
};

}  // namespace fwx::hive
