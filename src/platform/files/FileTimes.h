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

enum class FileTimeKind { Creation, LastAccess, LastWrite };

// True when `path` names an existing file, not a folder, that is neither hidden nor a system
// file. On POSIX a hidden file is one whose name begins with ".", as Wine shows it.
bool isVisibleFile(const std::filesystem::path& path);

// The UTC moment of a local wall-clock time, with the zone's offset in force at that moment
// (summer time included). Nothing when the system cannot convert it; `error` then says why.
std::optional<std::chrono::sys_seconds> localToUtc(std::chrono::local_seconds local, SystemErrorCode& error);

// The system's text for an error code. Nothing when the lookup itself fails; `lookupError`
// then holds the lookup's own reason.
std::optional<std::string> systemErrorText(SystemErrorCode code, SystemErrorCode& lookupError);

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
  // 0 on success, else the system's reason.
  SystemErrorCode setTime(FileTimeKind which, std::chrono::sys_seconds utc);

 private:
  std::intptr_t handle_ = -1;
  SystemErrorCode openError_ = 0;
};

}  // namespace fwx
