#include "platform/files/FileDates.h"

#include <cstdio>
#include <ctime>
#include <cwchar>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/Expected.h"
#include "platform/files/FileError.h"
#include "platform/files/FileTimes.h"
#include "text/Cp1252.h"

#ifndef _WIN32
#include <langinfo.h>
#endif

namespace fwx {
namespace fs = std::filesystem;

Expected<std::chrono::sys_seconds> lastModifiedSeconds(const fs::path& path) {
  SystemErrorCode error = 0;
  const auto written = lastWriteTime(path, error);
  if (!written) return readFailure("Cannot read the date of", path, std::error_code(error, std::system_category()));
  return *written;
}

std::optional<TimePoint> asTimePoint(std::chrono::sys_seconds moment) {
  // The whole seconds inside the clock's range (a cast truncates toward zero on both sides).
  using std::chrono::seconds;
  const seconds earliest = std::chrono::duration_cast<seconds>(TimePoint::min().time_since_epoch());
  const seconds latest = std::chrono::duration_cast<seconds>(TimePoint::max().time_since_epoch());
  const seconds since = moment.time_since_epoch();
  if (since < earliest || since > latest) return std::nullopt;
  return TimePoint{std::chrono::duration_cast<TimePoint::duration>(since)};
}

Expected<TimePoint> lastModified(const fs::path& path) {
  auto seconds = lastModifiedSeconds(path);
  if (!seconds) return failure(seconds.error());
  if (auto moment = asTimePoint(*seconds)) return *moment;
  return failure(FailureKind::NotUnderstood, describeFileError("Cannot read the date of", path,
                                                               "its date, " + calendarDateText(*seconds) +
                                                                   ", lies beyond the dates this utility can show"));
}

std::string calendarDateText(std::chrono::sys_seconds moment) {
  const std::chrono::year_month_day date{std::chrono::floor<std::chrono::days>(moment)};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return text;
}

Status setLastModified(const fs::path& path, TimePoint moment) {
  FileTimeWriter writer(path);
  SystemErrorCode error = writer.openError();
  if (error == 0) error = writer.setTime(FileTimeKind::LastWrite, std::chrono::floor<std::chrono::seconds>(moment));
  if (error == 0) return {};
  if (error == timeNotKeptError()) {
    return failure(FailureKind::NotKept,
                   describeFileError("Cannot set the date of", path,
                                     "its disk cannot keep the date " +
                                         calendarDateText(std::chrono::floor<std::chrono::seconds>(moment))));
  }
  SystemErrorCode lookupError = 0;
  const std::string reason = systemErrorText(error, lookupError).value_or("error " + std::to_string(error));
  return failure(FailureKind::SystemRefused, describeFileError("Cannot set the date of", path, reason));
}

// Windows has its own, with the zone and locale of the Windows API (platform/win32/).
#ifndef _WIN32
std::string dateTimeText(TimePoint moment) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The locale's own short date and time, except that the year is always written in full:
  // a two-digit year cannot tell 2000 from 2100, and dates are what this utility changes.
  std::string format = std::string(nl_langinfo(D_FMT)) + " " + nl_langinfo(T_FMT);
  for (std::size_t at = format.find("%y"); at != std::string::npos; at = format.find("%y", at)) {
    format[at + 1] = 'Y';
  }
  // Formatted as wide text, which the C library gives in Unicode for every locale, and then
  // written as UTF-8; the locale's own multibyte form may be another character set.
  std::mbstate_t state{};
  const char* source = format.c_str();
  std::wstring wideFormat(format.size() + 1, L'\0');
  const std::size_t converted = std::mbsrtowcs(wideFormat.data(), &source, wideFormat.size(), &state);
  if (converted == static_cast<std::size_t>(-1)) return {};
  wideFormat.resize(converted);
  wchar_t buffer[256];
  const std::size_t length = std::wcsftime(buffer, std::size(buffer), wideFormat.c_str(), &local);
  std::u32string text;
  text.reserve(length);
  for (std::size_t i = 0; i < length; ++i) text += static_cast<char32_t>(buffer[i]);
  return codePointsToUtf8(text);
}
#endif

}  // namespace fwx
