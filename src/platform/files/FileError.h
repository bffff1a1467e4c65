#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/Expected.h"

// The messages of failed file operations. Each names the file, so the user knows which one.
namespace fwx {

// The system's own words for a failed operation's reason, as the player's system says them:
// the C library's text on POSIX, Windows' message for the Windows error (FormatMessage) on
// Windows, where a C library code is first taken back to the Windows error it stands for.
std::string systemReasonText(const std::error_code& error);

// A readable text for a failed file operation, naming the file.
std::string describeFileError(std::string_view what, const std::filesystem::path& path, const std::error_code& error);
std::string describeFileError(std::string_view what, const std::filesystem::path& path, std::string_view reason);

// The kind of a failed read or look at a file, from the system's reason: nothing there, a folder
// where a file belongs, or a refusal.
FailureKind readFailureKind(const std::error_code& error);
// A failed read of `path`: describeFileError's message, of the kind the reason stands for.
Unexpected readFailure(std::string_view what, const std::filesystem::path& path, const std::error_code& error);

// The message for a file over its limit: the file, its size and the limit.
std::string describeOversizedFile(const std::filesystem::path& path, std::uintmax_t size, std::size_t limit);

}  // namespace fwx
