#include <windows.h>

#include <cerrno>

#include "platform/files/FileError.h"
#include "platform/files/FileTimes.h"

namespace fwx {

namespace {

// The Windows error a C library code (errno) stands for, as the C library itself maps them
// the other way; 0 where none fits.
DWORD windowsErrorOf(int code) {
  switch (code) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case EISDIR: return ERROR_ACCESS_DENIED;  // what Windows answers for a folder opened as a file
    case ENOTEMPTY: return ERROR_DIR_NOT_EMPTY;
    case ENOSPC: return ERROR_DISK_FULL;
    case EROFS: return ERROR_WRITE_PROTECT;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EBUSY: return ERROR_SHARING_VIOLATION;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    case EMFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EXDEV: return ERROR_NOT_SAME_DEVICE;
    case EFBIG: return ERROR_FILE_TOO_LARGE;
    case EIO: return ERROR_GEN_FAILURE;
    case EBADF: return ERROR_INVALID_HANDLE;
    default: return 0;
  }
}

// FormatMessage's text ends in a line break (and sometimes a blank): a reason ends at its period.
std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
  return text;
}

}  // namespace

std::string systemReasonText(const std::error_code& error) {
  DWORD code = 0;
  if (error.category() == std::system_category()) {
    code = static_cast<DWORD>(error.value());  // on Windows the system's codes are Windows errors
  } else if (error.category() == std::generic_category()) {
    code = windowsErrorOf(error.value());
  }
  if (code == 0) return error.message();
  SystemErrorCode lookupError = 0;
  if (const auto text = systemErrorText(static_cast<SystemErrorCode>(code), lookupError)) return trimmed(*text);
  return error.message();
}

}  // namespace fwx
