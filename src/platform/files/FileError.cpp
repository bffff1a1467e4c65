/*
 * Builds file-error messages as what "path": reason, and sorts a system reason into a failure
 * kind; the error_code overloads take their reason text from systemReasonText.
 */
#include "platform/files/FileError.h"

#include <string>

namespace fwx {
namespace fs = std::filesystem;

std::string describeFileError(std::string_view what, const fs::path& path, const std::error_code& error) {
  return describeFileError(what, path, systemReasonText(error));
}

std::string describeFileError(std::string_view what, const fs::path& path, std::string_view reason) {
  std::string text(what);
  text += " \"";
  text += path.string();
  text += "\": ";
  text += reason;
  return text;
}

FailureKind readFailureKind(const std::error_code& error) {
  // Both a name that is not there and a path through something that is not a folder count as
  // Missing, so a caller treats either as nothing there.
  if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) return FailureKind::Missing;
  if (error == std::errc::is_a_directory) return FailureKind::NotRegular;
  return FailureKind::Unreadable;
}

Unexpected readFailure(std::string_view what, const fs::path& path, const std::error_code& error) {
  return failure(readFailureKind(error), describeFileError(what, path, error));
}

std::string describeOversizedFile(const fs::path& path, std::uintmax_t size, std::size_t limit) {
  // limit >> 20 gives whole megabytes, rounded down: a limit of 32 << 20 shows as 32 MB.
  return describeFileError("Cannot read", path,
                           "the file holds " + std::to_string(size) + " bytes; this utility reads no more than " +
                               std::to_string(limit) + " bytes (" + std::to_string(limit >> 20) + " MB) of it");
}

}  // namespace fwx
