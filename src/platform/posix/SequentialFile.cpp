#include "platform/files/SequentialFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/Expected.h"
#include "platform/files/FileError.h"

namespace fwx {
namespace {

class DescriptorFile : public SequentialFile {
 public:
  DescriptorFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  ~DescriptorFile() override { close(fd_); }
  DescriptorFile(const DescriptorFile&) = delete;
  DescriptorFile& operator=(const DescriptorFile&) = delete;

  Expected<std::size_t> read(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, size);
      if (got >= 0) return static_cast<std::size_t>(got);
      if (errno != EINTR) return readError(errno);
    }
  }

 private:
  Unexpected readError(int error) const {
    return readFailure("Cannot read", path_, std::error_code(error, std::generic_category()));
  }

  int fd_;
  std::filesystem::path path_;
};

using Opened = Expected<std::unique_ptr<SequentialFile>>;

// The descriptor of a regular file, opened without waiting on anything else, or an error.
Expected<int> openRegular(const std::filesystem::path& path, struct stat& opened) {
  // Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer;
  // what was opened is then checked, which no rename between a check and the open can fool.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  const auto error = [&path](int code) {
    return readFailure("Cannot read", path, std::error_code(code, std::generic_category()));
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
  if (!fd) return failure(fd.error());
#ifdef POSIX_FADV_SEQUENTIAL
  posix_fadvise(*fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
  return std::unique_ptr<SequentialFile>(std::make_unique<DescriptorFile>(*fd, path));
}

}  // namespace fwx
