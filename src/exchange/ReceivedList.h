#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// What a course list received from another player must be before it is stored beside the
// others: named after its player, not too large, and text of course lines.
namespace fwx {

// The most a received list may hold: 16 MB, four times the largest real collection's list.
inline constexpr std::size_t kReceivedListLimit = std::size_t{16} * 1024 * 1024;

// The longest line a received list may hold. The game's course names are a few dozen
// characters; a longer line is a file of another kind (an encoded attachment, a document).
inline constexpr std::size_t kLongestCourseLine = 4096;

// The player a file name (8-bit) names: "<player>.Course.List.csv" in any letter case, with a
// player name the name prompt would accept. Nothing for any other name.
std::optional<std::string> playerOfListFileName(std::string_view fileName);

// Whether Windows takes a file named "<player>.<anything>" for a device (CON, PRN, AUX, NUL,
// COM0-COM9, LPT0-LPT9, in any letter case): bytes written there would go to the device, not
// to a file.
bool isDeviceName(std::string_view player);

// A player name to offer when the file name says none: its leading letters and digits
// ("Bob" for "Bob.Course.List (1).csv"), or nothing when it begins otherwise.
std::string suggestedPlayerName(std::string_view fileName);

// Why `bytes` are not a course list, or nothing when they are one. A course list is lines of
// 8-bit text (Windows-1252 or UTF-8, ended by CR LF, CR or LF; an empty file is a list of no
// courses). Refused: UTF-16 text, a NUL or another control byte (tab aside), a line longer
// than kLongestCourseLine.
std::optional<std::string> whyNotACourseList(std::string_view bytes);

// "16,777,216": a count with its thousands marked, for the texts of this exchange.
std::string groupedNumber(std::size_t number);

}  // namespace fwx
