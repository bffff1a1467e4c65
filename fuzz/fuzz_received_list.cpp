// A received course list as anything may send it: the checks it goes through before it is
// stored beside the others. The first byte says how many of the following bytes are the
// file's name; the rest are its bytes. Every verdict must match a direct reading of the rules,
// and a list that passes holds only what a stored list may hold.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "exchange/ReceivedList.h"
#include "session/ColourAndNameFiles.h"
#include "session/Workspace.h"
#include "text/Lines.h"

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t at = 0; at < a.size(); ++at) {
    if (upper(a[at]) != upper(b[at])) return false;
  }
  return true;
}

bool nameCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The first fault of the bytes as a course list, by a direct scan: what kind, and where.
enum class Fault { None, Utf16, Nul, Control, LongLine };

Fault firstFault(std::string_view bytes) {
  if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
    return Fault::Utf16;
  }
  std::size_t lineStart = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte == '\r' || byte == '\n') {
      lineStart = at + 1;
      continue;
    }
    if (byte == 0) return Fault::Nul;
    if (byte < 0x20 && byte != '\t') return Fault::Control;
    if (at - lineStart + 1 > fwx::kLongestCourseLine) return Fault::LongLine;
  }
  return Fault::None;
}

bool startsWith(const std::string& text, std::string_view start) { return text.rfind(start, 0) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > fwx::kReceivedListLimit) return 0;  // the import refuses a larger file unread
  const std::size_t nameSize = std::min<std::size_t>(data[0], size - 1);
  const std::string_view name(reinterpret_cast<const char*>(data) + 1, nameSize);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1 + nameSize, size - 1 - nameSize);

  // The bytes: refused for the first fault a direct scan finds, taken when it finds none.
  const std::optional<std::string> why = fwx::whyNotACourseList(bytes);
  switch (firstFault(bytes)) {
    case Fault::None: FWX_FUZZ_CHECK(!why); break;
    case Fault::Utf16: FWX_FUZZ_CHECK(why && startsWith(*why, "it is UTF-16 text")); break;
    case Fault::Nul: FWX_FUZZ_CHECK(why && startsWith(*why, "it is not a text file (binary data at byte ")); break;
    case Fault::Control: FWX_FUZZ_CHECK(why && startsWith(*why, "it is not a text file (binary data at byte ")); break;
    case Fault::LongLine: FWX_FUZZ_CHECK(why && startsWith(*why, "it holds a line of more than 4,096 bytes")); break;
  }
  if (!why) {
    for (const std::string_view line : fwx::splitLineViews(bytes)) {
      FWX_FUZZ_CHECK(line.size() <= fwx::kLongestCourseLine);
      for (const char c : line) FWX_FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 || c == '\t');
    }
  }

  // The name: a player only for "<player>.Course.List.csv" in any letter case, with a name the
  // name prompt takes, and then the stored list's name is the same name.
  const std::optional<std::string> player = fwx::playerOfListFileName(name);
  const std::string_view suffix = fwx::kCourseListSuffix;
  const bool listName = name.size() > suffix.size() &&
                        sameIgnoringCase(name.substr(name.size() - suffix.size()), suffix) &&
                        fwx::isValidPlayerName(name.substr(0, name.size() - suffix.size()));
  FWX_FUZZ_CHECK(player.has_value() == listName);
  if (player) {
    FWX_FUZZ_CHECK(fwx::isValidPlayerName(*player));
    FWX_FUZZ_CHECK(sameIgnoringCase(fwx::courseListFileName(*player), name));
    for (const char c : *player) FWX_FUZZ_CHECK(nameCharacter(c));
  }

  // A device's name, in any letter case, whatever else the name holds.
  std::string upperName;
  for (const char c : name) upperName += upper(c);
  const bool device = upperName == "CON" || upperName == "PRN" || upperName == "AUX" || upperName == "NUL" ||
                      (upperName.size() == 4 && (startsWith(upperName, "COM") || startsWith(upperName, "LPT")) &&
                       upperName[3] >= '0' && upperName[3] <= '9');
  FWX_FUZZ_CHECK(fwx::isDeviceName(name) == device);

  // The name offered: the longest start of the file's name made of letters and digits.
  const std::string suggestion = fwx::suggestedPlayerName(name);
  FWX_FUZZ_CHECK(name.substr(0, suggestion.size()) == suggestion);
  for (const char c : suggestion) FWX_FUZZ_CHECK(nameCharacter(c));
  FWX_FUZZ_CHECK(suggestion.size() == name.size() || !nameCharacter(name[suggestion.size()]));

  // The sizes the messages give, thousands marked: the number itself once the marks are gone.
  std::string digits = fwx::groupedNumber(bytes.size());
  std::erase(digits, ',');
  FWX_FUZZ_CHECK(digits == std::to_string(bytes.size()));
  return 0;
}
