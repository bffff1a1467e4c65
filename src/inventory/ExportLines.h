#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// What the inventory takes from the value lines of a registry export: a line holding
// "Name"= anywhere is a name line, one holding "Filename"= a file line (exact, case-sensitive),
// and a name line's value is the line from its 8th character on, whatever came before the
// match (for a line beginning "Name"= that is the quoted data).
namespace fwx {

inline constexpr std::string_view kNamePattern = "\"Name\"=";
inline constexpr std::string_view kFilenamePattern = "\"Filename\"=";

inline bool isNameLine(std::string_view line) { return line.find(kNamePattern) != std::string_view::npos; }
inline bool isFilenameLine(std::string_view line) { return line.find(kFilenamePattern) != std::string_view::npos; }
inline std::string_view nameLineValueView(std::string_view line) {
  return line.substr(std::min<std::size_t>(7, line.size()));
}
inline std::string nameLineValue(std::string_view line) { return std::string(nameLineValueView(line)); }

// The text without the characters of `unwanted`, the others in their order.
std::string withoutCharacters(std::string_view text, std::string_view unwanted);

}  // namespace fwx
