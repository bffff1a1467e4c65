#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Result.h"

// The whole of a large file, read-only (the registry runs to tens of megabytes). Where that is
// safe the file is mapped rather than copied: filling tens of megabytes of fresh memory costs
// more than everything done with the text afterwards.
namespace fwx {

class FileContent {
 public:
  virtual ~FileContent() = default;
  virtual std::string_view bytes() const = 0;
};

// Content held as a copy, where mapping is not possible or not worth it.
std::shared_ptr<const FileContent> copiedContent(std::string bytes);

// Fails with a message naming the file (missing, a folder, no permission, a read error).
Result<std::shared_ptr<const FileContent>> loadFileContent(const std::filesystem::path& path);

}  // namespace fwx
