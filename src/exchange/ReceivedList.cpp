/*
 * Checks a file received from another player before it is stored. playerOfListFileName takes the
 * player from a name ending in kCourseListSuffix, and isDeviceName spots names Windows keeps for
 * devices. suggestedPlayerName offers a name's leading characters, and whyNotACourseList scans the
 * bytes once for UTF-16, control bytes and overlong lines. groupedNumber formats the counts that
 * refusals and progress texts show.
 */
#include "exchange/ReceivedList.h"

#include "session/ColourAndNameFiles.h"
#include "session/Workspace.h"
#include "text/Cp1252.h"

namespace fwx {

std::optional<std::string> playerOfListFileName(std::string_view fileName) {
  // A name no longer than the suffix leaves no player, so an empty player is refused here.
  if (fileName.size() <= kCourseListSuffix.size()) return std::nullopt;
  const std::string_view suffix = fileName.substr(fileName.size() - kCourseListSuffix.size());
  if (!sameNameIgnoringCase(suffix, kCourseListSuffix)) return std::nullopt;
  const std::string_view player = fileName.substr(0, fileName.size() - kCourseListSuffix.size());
  if (!isValidPlayerName(player)) return std::nullopt;
  return std::string(player);
}

bool isDeviceName(std::string_view player) {
  for (const char* device : {"CON", "PRN", "AUX", "NUL"}) {
    if (sameNameIgnoringCase(player, device)) return true;
  }
  // Only a four-character name ending in a digit is checked against COM and LPT: "COM1" matches,
  // while "COM10" and "COMX" do not.
  if (player.size() != 4 || player[3] < '0' || player[3] > '9') return false;
  const std::string_view stem = player.substr(0, 3);
  return sameNameIgnoringCase(stem, "COM") || sameNameIgnoringCase(stem, "LPT");
}

std::string suggestedPlayerName(std::string_view fileName) {
  std::size_t end = 0;
  while (end < fileName.size() && isPlayerNameCharacter(fileName[end])) ++end;
  return std::string(fileName.substr(0, end));
}

std::optional<std::string> whyNotACourseList(std::string_view bytes) {
  if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
    return "it is UTF-16 text (Notepad's \"Unicode\"), not the 8-bit text of a course list";
  }
  std::size_t lineLength = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte == '\r' || byte == '\n') {
      lineLength = 0;
      continue;
    }
    // A NUL or another control byte (tab aside) is no part of any text a player writes: a
    // picture, a program or a word processor's file. The place is counted from 1, as a player
    // counts, so a hex viewer finds it.
    if (byte < 0x20 && byte != '\t') {
      return "it is not a text file (binary data at byte " + groupedNumber(at + 1) + ")";
    }
    // CR and LF are not counted, so a line of exactly kLongestCourseLine bytes passes and the next
    // byte on that line is refused.
    if (++lineLength > kLongestCourseLine) {
      return "it holds a line of more than " + groupedNumber(kLongestCourseLine) +
             " bytes, longer than any course name";
    }
  }
  return std::nullopt;
}

std::string groupedNumber(std::size_t number) {
  std::string digits = std::to_string(number);
  // Commas are inserted from the right: "16777216" gets one at 5, then at 2, giving "16,777,216".
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

}  // namespace fwx
