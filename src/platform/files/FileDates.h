#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Expected.h"

namespace fwx {

using TimePoint = std::chrono::system_clock::time_point;

// A file's last-modified time to the second, whatever its year (the Windows zero file time,
// 1601-01-01, included).
Expected<std::chrono::sys_seconds> lastModifiedSeconds(const std::filesystem::path& path);

// A moment as a TimePoint; nothing when it lies beyond what one holds (the system clock counts
// nanoseconds: about 1677 to 2262).
std::optional<TimePoint> asTimePoint(std::chrono::sys_seconds moment);

// A file's last-modified time. Fails (NotUnderstood) for a date a TimePoint cannot hold,
// instead of taking it as another date.
Expected<TimePoint> lastModified(const std::filesystem::path& path);

// "1601-01-01": a moment's date in UTC, for a date that dateTimeText cannot show.
std::string calendarDateText(std::chrono::sys_seconds moment);

// Gives an existing file the last-modified time `moment`, to the whole second (the file-time
// layer's precision), leaving its other times as they are. The failure names the file and
// gives the system's reason; it is NotKept when the file's disk cannot hold that date and
// keeps another (read back once written).
Status setLastModified(const std::filesystem::path& path, TimePoint moment);

// The date-and-time text of a moment in local time, in the general form of the user's locale
// (its short date, a blank, its time). Every date the utility shows uses this one form.
// The text is UTF-8 whatever the locale's own character set: a locale's formats may hold
// letters that Windows-1252 has not (Korean or Greek marks for morning and afternoon), so a
// date, and every list entry or label that holds one, stays UTF-8 up to the window.
std::string dateTimeText(TimePoint moment);

}  // namespace fwx
