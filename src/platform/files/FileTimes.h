#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// A file's three times as the operating system keeps them, local time against UTC, and the
// system's own error codes and texts. One implementation per system: platform/posix/ now,
// platform/win32/ beside it on Windows.
namespace fwx {

// The system's reason a call failed: errno on POSIX, GetLastError() on Windows; 0 is none.
using SystemErrorCode = std::int32_t;

// The code for a value the system refuses to convert (EINVAL, ERROR_INVALID_PARAMETER).
SystemErrorCode invalidValueError();

// The code setTime returns when the file system stored another time than the one written: a
// disk that cannot hold the date clamps it without an error (ext4 before 1901-12-13, FAT before
// 1980).
SystemErrorCode timeNotKeptError();

enum class FileTimeKind { Creation, LastAccess, LastWrite };

// A file's last write time as the system keeps it, to the second, whatever its year: dates
// before 1677 or after 2262, which the library's file clock overflows on (the Windows zero file
// time, 1601-01-01, among them), are read as they are. Nothing when the file cannot be looked
// at; `error` then says why.
std::optional<std::chrono::sys_seconds> lastWriteTime(const std::filesystem::path& path, SystemErrorCode& error);

// True when `path` names an existing file, not a folder, that is neither hidden nor a system
// file. On POSIX a hidden file is one whose name begins with ".", as Wine shows it.
bool isVisibleFile(const std::filesystem::path& path);

// The UTC moment of a local wall-clock time, with the zone's offset in force at that moment
// (summer time included). Nothing when the system cannot convert it; `error` then says why.
std::optional<std::chrono::sys_seconds> localToUtc(std::chrono::local_seconds local, SystemErrorCode& error);

// The system's text for an error code. Nothing when the lookup itself fails; `lookupError`
// then holds the lookup's own reason.
std::optional<std::string> systemErrorText(SystemErrorCode code, SystemErrorCode& lookupError);

// For tests: the times the disk under every file keeps, from `earliest` to `latest`; a time
// written outside them is stored clamped, as ext4 stores 1890 as 1901-12-13. Nothing: the
// disk's own range.
struct KeptTimeRange {
  std::chrono::sys_seconds earliest;
  std::chrono::sys_seconds latest;
};
void setKeptTimeRangeForTesting(std::optional<KeptTimeRange> range);

// An existing file opened for writing its times: never created or truncated, and others may
// still read and write it while it is open. A read-only file does not open, whoever runs the
// program. Closed when destroyed.
class FileTimeWriter {
 public:
  explicit FileTimeWriter(const std::filesystem::path& path);
  ~FileTimeWriter();
  FileTimeWriter(const FileTimeWriter&) = delete;
  FileTimeWriter& operator=(const FileTimeWriter&) = delete;

  bool isOpen() const { return openError_ == 0; }
  SystemErrorCode openError() const { return openError_; }

  // Writes one of the times, to the whole second, and leaves the other two as they are.
  // 0 on success, else the system's reason; timeNotKeptError() when the file system stored
  // another time (read back after writing).
  SystemErrorCode setTime(FileTimeKind which, std::chrono::sys_seconds utc);

 private:
  std::intptr_t handle_ = -1;
  SystemErrorCode openError_ = 0;
};

}  // namespace fwx
