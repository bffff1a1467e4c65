#pragma once

#include <filesystem>
#include <string>

#include "platform/files/TextFile.h"

namespace fwx::test {

// The whole content of a file, or a marker that it is missing.
inline std::string fileContent(const std::filesystem::path& path) {
  auto bytes = readFileBytes(path);
  return bytes ? *bytes : std::string("<missing>");
}

}  // namespace fwx::test
