#include "platform/FileContent.h"

#include <utility>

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

std::shared_ptr<const FileContent> copiedContent(std::string bytes) {
  return std::make_shared<CopiedContent>(std::move(bytes));
}

}  // namespace fwx
