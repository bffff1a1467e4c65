/*
 * Reads a whole file into shared, read-only content with copiedContent, or passes on the read's
 * error when reading fails.
 */
#include "platform/FileContent.h"

#include <string>

#include "platform/TextFile.h"

namespace fwx {

Result<std::shared_ptr<const FileContent>> loadFileContent(const std::filesystem::path& path) {
  auto bytes = readFileBytes(path);
  if (!bytes) return Result<std::shared_ptr<const FileContent>>::failure(bytes.error());
  return copiedContent(std::move(*bytes));
}

}  // namespace fwx
