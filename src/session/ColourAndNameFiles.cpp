#include "session/ColourAndNameFiles.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/files/FileSpellings.h"
#include "platform/files/TextFile.h"

namespace fwx {

namespace {

// Both files hold one short line; whatever follows it, or a first line grown to megabytes
// (a file spoilt by another program), is never read whole.
constexpr std::size_t kSettingsLineLimit = 4096;

}  // namespace

int parseColourNumber(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && line[i] == ' ') ++i;
  // The longest leading decimal number, with a decimal part if it has one (" 7.6 ").
  const std::size_t start = i;
  bool anyDigit = false;
  while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
    ++i;
    anyDigit = true;
  }
  if (i < line.size() && line[i] == '.') {
    std::size_t fraction = i + 1;
    while (fraction < line.size() && line[fraction] >= '0' && line[fraction] <= '9') ++fraction;
    if (anyDigit || fraction > i + 1) {
      anyDigit = true;
      i = fraction;
    }
  }
  if (!anyDigit) return kDefaultTextColour;
  const std::string number(line.substr(start, i - start));
  double value = 0;
  const auto parsed = std::from_chars(number.data(), number.data() + number.size(), value);
  if (parsed.ec == std::errc::result_out_of_range) return kDefaultTextColour;
  // Rounded to a whole number as the platform converts one: halves go to the even neighbour
  // (6.5 is 6, 7.5 is 8). The default rounding mode of the floating-point unit does just that.
  const double whole = std::nearbyint(value);
  if (!(whole >= 0 && whole <= 15)) return kDefaultTextColour;
  return static_cast<int>(whole);
}

std::string colourLine(int colourNumber) {
  // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) about " " + std::string.
  std::string line = " ";
  line += std::to_string(colourNumber);
  line += ' ';
  return line;
}

int loadTextColour(const Machine& machine, const Workspace& workspace) {
  auto path = hostPathOf(machine, workspace.configFile);
  if (!path) return kDefaultTextColour;
  std::error_code ec;
  if (!std::filesystem::exists(*path, ec)) {
    (void)replaceTextFile(machine, workspace.configFile, {std::to_string(kDefaultTextColour)});
    return kDefaultTextColour;
  }
  auto line = readFirstLine(*path, kSettingsLineLimit);
  return line ? parseColourNumber(*line) : kDefaultTextColour;
}

Status saveTextColour(const Machine& machine, const Workspace& workspace, int colourNumber) {
  auto written = replaceTextFile(machine, workspace.configFile, {colourLine(colourNumber)});
  if (!written) return failure(written.error());
  return {};
}

bool isPlayerNameCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isValidPlayerName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), isPlayerNameCharacter);
}

std::optional<std::string> readPlayerName(const Machine& machine, const Workspace& workspace) {
  auto path = hostPathOf(machine, workspace.identityFile);
  if (!path) return std::nullopt;
  auto line = readFirstLine(*path, kSettingsLineLimit);
  if (!line || !isValidPlayerName(*line)) return std::nullopt;
  return std::move(*line);
}

Status writePlayerName(const Machine& machine, const Workspace& workspace, const std::string& name) {
  auto written = replaceTextFile(machine, workspace.identityFile, {name});
  if (!written) return failure(written.error());
  return {};
}

}  // namespace fwx
