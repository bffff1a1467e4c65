#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Result.h"

// The utility's files are lines of 8-bit text. Lines are written with CR LF; a reader ends a
// line at CR LF, CR or a lone LF (lists made on other systems) and takes every other byte,
// NUL included, as data.
namespace fwx {

using Lines = std::vector<std::string>;

Lines splitLines(std::string_view bytes);
std::string joinLines(const Lines& lines);  // each line followed by CR LF

Result<std::string> readFileBytes(const std::filesystem::path& path,
                                  std::size_t maxBytes = static_cast<std::size_t>(-1));
Result<Lines> readTextLines(const std::filesystem::path& path);

// Writes the whole file to a temporary file beside it and renames that over the target, so a
// failure (a full disk, a crash) leaves the previous file whole.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);
Status writeTextLines(const std::filesystem::path& path, const Lines& lines);

// Deletes a file that may or may not exist; fails only when it exists and stays.
Status removeFileIfPresent(const std::filesystem::path& path);

// A readable text for a failed file operation, naming the file.
std::string describeFileError(std::string_view what, const std::filesystem::path& path,
                              const std::error_code& error);

}  // namespace fwx
