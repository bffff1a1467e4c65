/*
 * Converts between the settings text and a map from window name to rectangle: windowPlacesIn takes
 * the keys parseIniText returns under the WindowGeometry section and parses each value, and
 * windowPlacesText writes the map back as one section, a line per window in the map's key order.
 */
#include "usersettings/WindowPlacesText.h"

#include <charconv>
#include <optional>

#include "text/IniText.h"

namespace fwx {

namespace {

std::optional<ScreenRect> rectIn(std::string_view value) {
  int numbers[4] = {};
  const char* at = value.data();
  const char* const end = value.data() + value.size();
  for (int& number : numbers) {
    while (at != end && *at == ' ') ++at;
    const auto [next, error] = std::from_chars(at, end, number);
    // Each of the four numbers needs at least one digit, and spaces before it are skipped, so "120
    // 80 760 620" gives {120, 80, 760, 620}.
    if (error != std::errc() || next == at) return std::nullopt;
    at = next;
  }
  // Any byte left after the fourth number, a trailing space included, rejects the whole value.
  if (at != end) return std::nullopt;
  const ScreenRect rect{numbers[0], numbers[1], numbers[2], numbers[3]};
  if (rect.width <= 0 || rect.height <= 0) return std::nullopt;
  return rect;
}

}  // namespace

std::map<std::string, ScreenRect> windowPlacesIn(std::string_view settingsText) {
  const std::string prefix = std::string(kWindowPlacesSection) + "/";
  std::map<std::string, ScreenRect> places;
  for (const auto& [key, value] : parseIniText(settingsText)) {
    if (!key.starts_with(prefix) || key.size() == prefix.size()) continue;
    if (const auto rect = rectIn(value.bytes)) places[key.substr(prefix.size())] = *rect;
  }
  return places;
}

std::string windowPlacesText(const std::map<std::string, ScreenRect>& places) {
  if (places.empty()) return {};
  std::string text = "[" + std::string(kWindowPlacesSection) + "]\n";
  for (const auto& [window, rect] : places) {
    text += iniLine(window, std::to_string(rect.x) + " " + std::to_string(rect.y) + " " + std::to_string(rect.width) +
                                " " + std::to_string(rect.height));
  }
  return text;
}

}  // namespace fwx
