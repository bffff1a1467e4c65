#include "platform/registry/HiveKeySearch.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/SequentialFile.h"
#include "platform/registry/HiveKeyPaths.h"
#include "platform/registry/HiveText.h"
#include "platform/registry/RegistryHive.h"

namespace fwx {

using namespace hive;

namespace {

// Finds key lines at or below any of the wanted paths in complete lines of hive text. Most
// key lines of a hive are plain ASCII: those are compared byte by byte with the wanted path
// as the hive would spell it, and only a line that matches, or differs at an escape or a
// non-ASCII byte, goes through the full decoding comparison.
class KeyLineFinder {
 public:
  explicit KeyLineFinder(std::vector<Units> wanted) : wanted_(std::move(wanted)) {
    for (const auto& path : wanted_) {
      std::string spelled;
      for (char16_t unit : path) {
        if (unit == kSeparator) {
          spelled += "\\\\";
        } else if (unit < 0x80 && unit != '[' && unit != ']') {
          spelled += static_cast<char>(unit);  // folded already: lower case
        } else {
          spelled.clear();  // no plain spelling: always the full comparison
          break;
        }
      }
      spelled_.push_back(std::move(spelled));
    }
  }

  // Whether a key line in text[at, text.size()) names a wanted key; text starts at a line start
  // and ends with a complete line.
  bool findIn(std::string_view text, std::size_t at) const {
    const char* const data = text.data();
    while (at < text.size()) {
      const void* opening = std::memchr(data + at, '[', text.size() - at);
      if (opening == nullptr) return false;
      const std::size_t bracket = static_cast<std::size_t>(static_cast<const char*>(opening) - data);
      std::size_t lineStart = bracket;
      while (lineStart > 0 && isBlank(data[lineStart - 1])) --lineStart;
      if ((lineStart == 0 || data[lineStart - 1] == '\n') && names(text.substr(bracket + 1))) return true;
      at = bracket + 1;
    }
    return false;
  }

 private:
  bool names(std::string_view line) const {
    for (std::size_t k = 0; k < wanted_.size(); ++k) {
      if (!mayName(line, spelled_[k])) continue;
      if (isAtOrBelow(line, wanted_[k])) return true;
    }
    return false;
  }

  // False only when the line certainly names neither the key nor one below it.
  static bool mayName(std::string_view line, const std::string& spelled) {
    if (spelled.empty()) return true;
    const std::size_t n = std::min(line.size(), spelled.size());
    for (std::size_t i = 0; i < n; ++i) {
      char c = line[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c | 0x20);
      if (c == spelled[i]) continue;
      return c == '\\' || static_cast<unsigned char>(c) >= 0x80;  // an escape may still match
    }
    return true;
  }

  std::vector<Units> wanted_;
  std::vector<std::string> spelled_;
};

// The first line of a Wine registry file.
bool startsWithVersionLine(std::string_view text) {
  std::string_view first = text.substr(0, text.find('\n'));
  if (!first.empty() && first.back() == '\r') first.remove_suffix(1);
  return first == RegistryHive::kVersionLine;
}

}  // namespace

Expected<KeyPresence> hiveFileHasKey(SequentialFile& file, std::string_view keyAsTyped) {
  std::vector<Units> candidates = storedKeyCandidates(keyAsTyped);
  if (candidates.empty()) return KeyPresence::Absent;
  const KeyLineFinder finder(std::move(candidates));

  // Complete lines are searched piece by piece, read rather than mapped (a file cut short
  // under a mapping would kill the program); the unfinished last line waits for the next piece.
  constexpr std::size_t kPiece = 256 << 10;
  constexpr std::size_t kLongestKeyLine = 16 << 20;  // far beyond what a registry key path can be
  std::string buffer(kPiece, '\0');
  std::size_t filled = 0;
  std::size_t searchFrom = 0;  // the carried bytes before this hold no line end
  bool checkedVersion = false;
  bool insideLongLine = false;  // the buffer's start lies in a line already given up on
  bool ended = false;
  while (!ended) {
    if (filled == buffer.size()) {
      // One line fills the buffer. Only a key line is worth keeping whole; any other is skipped.
      if (!checkedVersion) return KeyPresence::Absent;
      std::size_t first = 0;
      while (first < filled && isBlank(buffer[first])) ++first;
      const bool keyLine = !insideLongLine && (first == filled || buffer[first] == '[');
      if (keyLine && buffer.size() < kLongestKeyLine) {
        buffer.resize(buffer.size() * 2);
      } else {
        filled = 0;
        searchFrom = 0;
        insideLongLine = true;
      }
    }
    const auto got = file.read(buffer.data() + filled, buffer.size() - filled);
    if (!got) return failure(got.error());
    ended = *got == 0;
    filled += *got;

    const char* const data = buffer.data();
    const std::size_t found = std::string_view(data, filled).substr(searchFrom).rfind('\n');
    if (found == std::string_view::npos && !ended) {
      searchFrom = filled;
      continue;
    }
    const std::size_t complete = ended ? filled : searchFrom + found;
    const std::string_view text(data, complete);
    std::size_t at = 0;
    if (insideLongLine) {
      const std::size_t lineEnd = text.find('\n');
      at = lineEnd != std::string_view::npos ? lineEnd + 1 : complete;
      insideLongLine = false;
    }
    if (!checkedVersion) {
      if (!startsWithVersionLine(text)) return KeyPresence::Absent;
      checkedVersion = true;
    }
    if (finder.findIn(text, at)) return KeyPresence::Present;
    const std::size_t rest = filled - std::min(filled, complete + 1);
    std::memmove(buffer.data(), data + filled - rest, rest);
    filled = rest;
    searchFrom = rest;
  }
  return KeyPresence::Absent;
}

}  // namespace fwx
