#include "platform/FileDates.h"

#include <ctime>
#include <system_error>

#include "platform/TextFile.h"

#ifndef _WIN32
#include <langinfo.h>
#endif

namespace fwx {
namespace fs = std::filesystem;

Result<TimePoint> lastModified(const fs::path& path) {
  std::error_code ec;
  const auto written = fs::last_write_time(path, ec);
  if (ec) return Result<TimePoint>::failure(describeFileError("Cannot read the date of", path, ec));
  return std::chrono::time_point_cast<TimePoint::duration>(std::chrono::file_clock::to_sys(written));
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
  char buffer[256];
  const std::size_t length = std::strftime(buffer, sizeof buffer, format.c_str(), &local);
  return std::string(buffer, length);
}
#endif

}  // namespace fwx
