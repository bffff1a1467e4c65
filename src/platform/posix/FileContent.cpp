#include "platform/FileContent.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "platform/TextFile.h"

namespace fwx {
namespace {

class MappedContent : public FileContent {
 public:
  MappedContent(void* address, std::size_t size) : address_(address), size_(size) {}
  ~MappedContent() override { munmap(address_, size_); }
  std::string_view bytes() const override { return {static_cast<const char*>(address_), size_}; }

 private:
  void* address_;
  std::size_t size_;
};

using Loaded = Result<std::shared_ptr<const FileContent>>;

Loaded failure(const std::filesystem::path& path, int error) {
  return Loaded::failure(describeFileError("Cannot read", path, std::error_code(error, std::generic_category())));
}

}  // namespace

Loaded loadFileContent(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return failure(path, errno);
  struct stat opened {};
  struct stat named {};
  if (fstat(fd, &opened) != 0 || lstat(path.c_str(), &named) != 0) {
    const int error = errno;
    close(fd);
    return failure(path, error);
  }
  if (S_ISDIR(opened.st_mode)) {
    close(fd);
    return failure(path, EISDIR);
  }

  // Wine replaces a plain file by renaming a new one over it, so a mapping keeps the text it
  // was made from. A linked file Wine truncates and rewrites in place, which would pull the
  // pages from under a mapping: that one is copied.
  const auto size = static_cast<std::size_t>(opened.st_size);
  const bool replacedByRename = S_ISREG(opened.st_mode) && S_ISREG(named.st_mode) && opened.st_nlink == 1;
  if (replacedByRename && size > 0) {
    int flags = MAP_PRIVATE;
#ifdef MAP_POPULATE
    flags |= MAP_POPULATE;
#endif
    void* address = mmap(nullptr, size, PROT_READ, flags, fd, 0);
    if (address != MAP_FAILED) {
      close(fd);
      return std::shared_ptr<const FileContent>(std::make_shared<MappedContent>(address, size));
    }
  }

  std::string bytes;
  bytes.reserve(size);
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      return failure(path, error);
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return copiedContent(std::move(bytes));
}

}  // namespace fwx
