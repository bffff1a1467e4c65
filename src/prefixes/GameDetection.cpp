#include "prefixes/GameDetection.h"

#include <algorithm>
#include <memory>

#include "platform/files/FileContent.h"
#include "platform/files/FileError.h"
#include "platform/files/SequentialFile.h"
#include "platform/registry/HiveKeySearch.h"
#include "session/Workspace.h"

namespace fwx {

namespace {

// A file read no further than a limit: one that grows past it while it is read fails there.
class LimitedFile : public SequentialFile {
 public:
  LimitedFile(std::unique_ptr<SequentialFile> file, std::filesystem::path path, std::size_t limit)
      : file_(std::move(file)), path_(std::move(path)), left_(limit) {}

  Expected<std::size_t> read(char* buffer, std::size_t size) override {
    // One byte beyond the limit is asked for, to see whether the file goes on.
    const std::size_t wanted = std::min(size, left_ + 1);
    auto got = file_->read(buffer, wanted);
    if (!got) return got;
    if (*got > left_) {
      return failure(FailureKind::TooLarge, describeOversizedFile(path_, kRegistryFileLimit + 1, kRegistryFileLimit));
    }
    left_ -= *got;
    return got;
  }

 private:
  std::unique_ptr<SequentialFile> file_;
  std::filesystem::path path_;
  std::size_t left_;
};

}  // namespace

Expected<GamePresence> prefixHasGame(const std::filesystem::path& prefixRoot) {
  const std::filesystem::path registry = prefixRoot / "system.reg";
  // A file over the limit is refused by its size before anything is read: a sparse file of
  // tens of gigabytes costs nothing to refuse and minutes to read.
  const FileCheck check = checkRegularFile(registry, kRegistryFileLimit);
  if (check.problem == FileProblem::TooLarge) {
    return failure(FailureKind::TooLarge, describeOversizedFile(registry, check.size, kRegistryFileLimit));
  }
  auto file = openRegularFile(registry);
  if (!file) return failure(file.error());
  LimitedFile limited(std::move(*file), registry, kRegistryFileLimit);
  const auto found = hiveFileHasKey(limited, kGameKey);
  if (!found) return failure(found.error());
  return *found == KeyPresence::Present ? GamePresence::Installed : GamePresence::NotInstalled;
}

}  // namespace fwx
