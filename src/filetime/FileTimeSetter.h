#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/Messages.h"

// Stamping a library file with a new date and time.
namespace fwx {

// Writes one of the file's times from a date serial (see filetime/DateSerial.h), to the whole
// second. WhichDateToChange: 1 creation time, 2 last access time, 3 last write time; any other
// value writes nothing. TimeIsUTC false: the value is local wall-clock time, converted to UTC
// with the zone's offset in force on that date. True when the time was written.
//
// A path that names no visible file (missing, a folder, hidden) shows "File doesnt exist".
// Any other failure shows nothing here; the system's reason goes to `failureText` (when given)
// for the caller to show with its own message, and stays empty when there is none to tell.
bool SetFileDateTime(const std::filesystem::path& FilePath, double NewDateTime, std::int32_t WhichDateToChange,
                     bool TimeIsUTC, Messages& messages, std::string* failureText = nullptr);

// The system's message text for an error code. When the lookup itself fails it says so in a
// message and gives the empty string.
std::string GetAPIErrorText(std::int32_t ErrorCode, Messages& messages);

}  // namespace fwx
