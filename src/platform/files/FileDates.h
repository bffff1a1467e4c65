#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/Expected.h"

namespace fwx {

using TimePoint = std::chrono::system_clock::time_point;

// A file's last-modified time.
Expected<TimePoint> lastModified(const std::filesystem::path& path);

// Gives an existing file the last-modified time `moment`, to the whole second (the file-time
// layer's precision), leaving its other times as they are. The failure names the file and
// gives the system's reason.
Status setLastModified(const std::filesystem::path& path, TimePoint moment);

// The date-and-time text of a moment in local time, in the general form of the user's locale
// (its short date, a blank, its time). Every date the utility shows uses this one form.
// The text is UTF-8 whatever the locale's own character set: a locale's formats may hold
// letters that Windows-1252 has not (Korean or Greek marks for morning and afternoon), so a
// date, and every list entry or label that holds one, stays UTF-8 up to the window.
std::string dateTimeText(TimePoint moment);

}  // namespace fwx
