#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

// The messages of failed file operations. Each names the file, so the user knows which one.
namespace fwx {

// A readable text for a failed file operation, naming the file.
std::string describeFileError(std::string_view what, const std::filesystem::path& path,
                              const std::error_code& error);
std::string describeFileError(std::string_view what, const std::filesystem::path& path, std::string_view reason);

// The message for a file over its limit: the file, its size and the limit.
std::string describeOversizedFile(const std::filesystem::path& path, std::uintmax_t size, std::size_t limit);

}  // namespace fwx
