#include "platform/SequentialFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/TextFile.h"

namespace fwx {
namespace {

class DescriptorFile : public SequentialFile {
 public:
  DescriptorFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  ~DescriptorFile() override { close(fd_); }
  DescriptorFile(const DescriptorFile&) = delete;
  DescriptorFile& operator=(const DescriptorFile&) = delete;

  Result<std::size_t> read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) return failure(errno);
    }
  }

 private:
  Result<std::size_t> failure(int error) const {
    return Result<std::size_t>::failure(
        describeFileError("Cannot read", path_, std::error_code(error, std::generic_category())));
  }

  int fd_;
  std::filesystem::path path_;
};

class MappedFile : public SequentialFile {
 public:
  MappedFile(void* address, std::size_t size) : address_(address), size_(size) {}
  ~MappedFile() override { munmap(address_, size_); }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  Result<std::size_t> read(char* buffer, std::size_t size) override {
    const std::size_t count = std::min(size, size_ - at_);
    std::memcpy(buffer, static_cast<const char*>(address_) + at_, count);
    at_ += count;
    return count;
  }
  std::optional<std::string_view> wholeFile() const override {
    return std::string_view(static_cast<const char*>(address_), size_);
  }

 private:
  void* address_;
  std::size_t size_;
  std::size_t at_ = 0;
};

using Opened = Result<std::unique_ptr<SequentialFile>>;

// The descriptor of a regular file, opened without waiting on anything else, or an error.
Result<int> openRegular(const std::filesystem::path& path, struct stat& opened) {
  // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer;
  // what was opened is then checked, which no rename between a check and the open can fool.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  const auto error = [&path](int code) {
    return Result<int>::failure(describeFileError("Cannot read", path, std::error_code(code, std::generic_category())));
  };
  if (fd < 0) return error(errno);
  if (fstat(fd, &opened) != 0) {
    const int code = errno;
    close(fd);
    return error(code);
  }
  if (!S_ISREG(opened.st_mode)) {
    close(fd);
    return error(S_ISDIR(opened.st_mode) ? EISDIR : EINVAL);
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

}  // namespace

Opened openRegularFile(const std::filesystem::path& path) {
  struct stat opened {};
  const auto fd = openRegular(path, opened);
  if (!fd) return Opened::failure(fd.error());
#ifdef POSIX_FADV_SEQUENTIAL
  posix_fadvise(*fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
  return std::unique_ptr<SequentialFile>(std::make_unique<DescriptorFile>(*fd, path));
}

Opened openRegularFileMapped(const std::filesystem::path& path) {
  struct stat opened {};
  struct stat named {};
  const auto fd = openRegular(path, opened);
  if (!fd) return Opened::failure(fd.error());
  // As for the registry's whole content (FileContent): Wine replaces a plain file by renaming
  // a new one over it, so a mapping keeps the text it was made from; a linked file may be
  // rewritten in place under the mapping, so that one is read.
  const auto size = static_cast<std::size_t>(opened.st_size);
  const bool replacedByRename = lstat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode) && opened.st_nlink == 1;
  if (replacedByRename && size > 0) {
    void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, *fd, 0);
    if (address != MAP_FAILED) {
      close(*fd);
      return std::unique_ptr<SequentialFile>(std::make_unique<MappedFile>(address, size));
    }
  }
  return std::unique_ptr<SequentialFile>(std::make_unique<DescriptorFile>(*fd, path));
}

}  // namespace fwx
