#include "platform/files/FileTimes.h"

#include <windows.h>

#include <algorithm>

namespace fwx {
namespace chr = std::chrono;

namespace {

// FILETIME counts 100-nanosecond ticks from 1 January 1601; the system clock, seconds from 1970.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;

// Coarser than any file system stores a time (FAT keeps only the day of the last access).
constexpr chr::seconds kStorageSlack = chr::hours{48};

// The system's message lookup is given a buffer of this many characters.
constexpr DWORD kErrorTextSize = 160;

SystemErrorCode lastError() { return static_cast<SystemErrorCode>(GetLastError()); }

std::optional<SYSTEMTIME> systemTimeOf(chr::local_seconds local) {
  const chr::local_days date = chr::floor<chr::days>(local);
  const chr::year_month_day ymd{date};
  const chr::hh_mm_ss time{local - date};
  const int year = static_cast<int>(ymd.year());
  if (year < 1601 || year > 30827) return std::nullopt;  // what SYSTEMTIME can hold
  SYSTEMTIME fields{};
  fields.wYear = static_cast<WORD>(year);
  fields.wMonth = static_cast<WORD>(static_cast<unsigned>(ymd.month()));
  fields.wDayOfWeek = static_cast<WORD>(chr::weekday{date}.c_encoding());
  fields.wDay = static_cast<WORD>(static_cast<unsigned>(ymd.day()));
  fields.wHour = static_cast<WORD>(time.hours().count());
  fields.wMinute = static_cast<WORD>(time.minutes().count());
  fields.wSecond = static_cast<WORD>(time.seconds().count());
  return fields;
}

std::optional<FILETIME> fileTimeOf(chr::sys_seconds utc) {
  const std::int64_t seconds = utc.time_since_epoch().count() + kSecondsFrom1601To1970;
  if (seconds < 0 || seconds > INT64_MAX / kTicksPerSecond) return std::nullopt;
  const auto ticks = static_cast<std::uint64_t>(seconds * kTicksPerSecond);
  return FILETIME{static_cast<DWORD>(ticks & 0xFFFFFFFFu), static_cast<DWORD>(ticks >> 32)};
}

chr::sys_seconds momentOf(const FILETIME& time) {
  const std::uint64_t ticks = (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  return chr::sys_seconds{chr::seconds{static_cast<std::int64_t>(ticks / kTicksPerSecond) - kSecondsFrom1601To1970}};
}

HANDLE handleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

SystemErrorCode invalidValueError() { return ERROR_INVALID_PARAMETER; }

namespace {
std::optional<KeptTimeRange> keptTimeRange;
}  // namespace

void setKeptTimeRangeForTesting(std::optional<KeptTimeRange> range) { keptTimeRange = range; }

SystemErrorCode timeNotKeptError() { return ERROR_INVALID_TIME; }

std::optional<chr::sys_seconds> lastWriteTime(const std::filesystem::path& path, SystemErrorCode& error) {
  WIN32_FILE_ATTRIBUTE_DATA attributes{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes)) {
    error = lastError();
    return std::nullopt;
  }
  error = 0;
  return momentOf(attributes.ftLastWriteTime);
}

// Paths reach the system as wide text: the file keeps the name it was given, whatever the
// machine's ANSI code page.
bool isVisibleFile(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return false;
  return (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

std::optional<chr::sys_seconds> localToUtc(chr::local_seconds local, SystemErrorCode& error) {
  const std::optional<SYSTEMTIME> localFields = systemTimeOf(local);
  if (!localFields) {
    error = invalidValueError();
    return std::nullopt;
  }
  // The zone's rules for the entered date decide the offset (summer time or not), not the
  // offset in force today.
  SYSTEMTIME utcFields{};
  FILETIME utc{};
  if (!TzSpecificLocalTimeToSystemTime(nullptr, &*localFields, &utcFields) || !SystemTimeToFileTime(&utcFields, &utc)) {
    error = lastError();
    return std::nullopt;
  }
  error = 0;
  return momentOf(utc);
}

std::optional<std::string> systemErrorText(SystemErrorCode code, SystemErrorCode& lookupError) {
  char text[kErrorTextSize] = {};
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                      static_cast<DWORD>(code), 0, text, kErrorTextSize, nullptr);
  if (length == 0) {
    // Windows' words for an error whose message some systems' tables lack (Wine's has none for
    // a read-only file).
    if (code == ERROR_FILE_READ_ONLY) {
      lookupError = 0;
      return std::string("The specified file is read only.\r\n");
    }
    lookupError = lastError();
    return std::nullopt;
  }
  lookupError = 0;
  return std::string(text, length);
}

FileTimeWriter::FileTimeWriter(const std::filesystem::path& path) {
  // Reading the attributes too: the times are read back once written.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE | FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    openError_ = lastError();
    // Windows refuses a read-only file as it refuses a file the player may not write: the
    // player is told which of the two it is.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (openError_ == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
      openError_ = ERROR_FILE_READ_ONLY;
    }
    return;
  }
  // Windows refuses to open a read-only file for writing, administrators included; Wine
  // lets root through. Check the attribute so that the file stays as it is either way.
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file, &information)) {
    openError_ = lastError();
    CloseHandle(file);
    return;
  }
  if ((information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
    openError_ = ERROR_FILE_READ_ONLY;
    CloseHandle(file);
    return;
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
}

FileTimeWriter::~FileTimeWriter() {
  if (isOpen()) CloseHandle(handleOf(handle_));
}

SystemErrorCode FileTimeWriter::setTime(FileTimeKind which, chr::sys_seconds utc) {
  if (!isOpen()) return openError_;
  const chr::sys_seconds written =
      keptTimeRange ? std::clamp(utc, keptTimeRange->earliest, keptTimeRange->latest) : utc;
  const std::optional<FILETIME> stamp = fileTimeOf(written);
  if (!stamp) return invalidValueError();
  // The two null positions leave those times as they are.
  const FILETIME* creation = which == FileTimeKind::Creation ? &*stamp : nullptr;
  const FILETIME* lastAccess = which == FileTimeKind::LastAccess ? &*stamp : nullptr;
  const FILETIME* lastWrite = which == FileTimeKind::LastWrite ? &*stamp : nullptr;
  if (!SetFileTime(handleOf(handle_), creation, lastAccess, lastWrite)) return lastError();

  // A file system that cannot hold the date (FAT keeps none before 1980) stores another one
  // without an error; the file would then carry another date than the one reported as set.
  FILETIME stored[3] = {};
  if (!GetFileTime(handleOf(handle_), &stored[0], &stored[1], &stored[2])) return lastError();
  const FILETIME& kept = stored[static_cast<int>(which)];  // in the order of FileTimeKind
  const chr::seconds difference = momentOf(kept) - utc;
  if (difference > kStorageSlack || difference < -kStorageSlack) return timeNotKeptError();
  return 0;
}

}  // namespace fwx
