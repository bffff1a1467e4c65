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

Result<std::shared_ptr<const FileContent>> loadFileContent(const std::filesystem::path& path) {
  auto bytes = readFileBytes(path);
  if (!bytes) return Result<std::shared_ptr<const FileContent>>::failure(bytes.error());
  return std::shared_ptr<const FileContent>(std::make_shared<CopiedContent>(std::move(*bytes)));
}

}  // namespace fwx
