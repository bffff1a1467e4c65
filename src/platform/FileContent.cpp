#include "platform/FileContent.h"

#include <string>

#include "platform/TextFile.h"

namespace fwx {
namespace {

class CopiedContent : public FileContent {
 public:
  explicit CopiedContent(std::string bytes) : bytes_(std::move(bytes)) {}
  std::string_view bytes() const override { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace

Result<std::shared_ptr<const FileContent>> loadFileContent(const std::filesystem::path& path, std::size_t limit) {
  auto bytes = readRegularFile(path, limit, BeyondLimit::Fail);
  if (!bytes) return Result<std::shared_ptr<const FileContent>>::failure(bytes.error());
  return std::shared_ptr<const FileContent>(std::make_shared<CopiedContent>(std::move(*bytes)));
}

std::string describeOversizedFile(const std::filesystem::path& path, std::uintmax_t size, std::size_t limit) {
  return describeFileError("Cannot read", path,
                           "the file holds " + std::to_string(size) + " bytes; this utility reads no more than " +
                               std::to_string(limit) + " bytes (" + std::to_string(limit >> 20) +
                               " MB) of it");
}

}  // namespace fwx
