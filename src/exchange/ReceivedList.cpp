#include "exchange/ReceivedList.h"

#include <cstdio>

#include "session/Settings.h"
#include "session/Workspace.h"
#include "text/Cp1252.h"

namespace fwx {

namespace {

std::string byteText(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

}  // namespace

std::optional<std::string> playerOfListFileName(std::string_view fileName) {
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
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\r' || byte == '\n') {
      lineLength = 0;
      continue;
    }
    if (byte == 0) return std::string("it holds a NUL byte, so it is not text of course lines");
    if (byte < 0x20 && byte != '\t') {
      return "it holds the control byte " + byteText(byte) + ", so it is not text of course lines";
    }
    if (++lineLength > kLongestCourseLine) {
      return "it holds a line of more than " + groupedNumber(kLongestCourseLine) +
             " bytes, longer than any course name";
    }
  }
  return std::nullopt;
}

std::string groupedNumber(std::size_t number) {
  std::string digits = std::to_string(number);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits;
}

}  // namespace fwx
