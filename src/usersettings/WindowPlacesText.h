#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/ScreenFit.h"

// The windows' places as the program's settings file keeps them, one line a window, readable
// and editable by hand (left, top, width and height of the window's own area):
//
//   [WindowGeometry]
//   LibraryCheckWindow=120 80 760 620
//   MainWindow=40 30 1100 560
namespace fwx {

inline constexpr std::string_view kWindowPlacesSection = "WindowGeometry";

// Every window's place the settings text names; a line that is not four whole numbers, or with
// no width or height, is passed over.
std::map<std::string, ScreenRect> windowPlacesIn(std::string_view settingsText);

// The section that names `places` (empty for none).
std::string windowPlacesText(const std::map<std::string, ScreenRect>& places);

}  // namespace fwx
