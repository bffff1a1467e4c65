#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "platform/Expected.h"
#include "platform/files/FileContent.h"
#include "platform/files/FileError.h"

namespace fwx {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Memory for a file's bytes that is not cleared first, since the read fills it: clearing the
// tens of megabytes of a registry costs more than reading them.
class ByteBuffer {
 public:
  void resize(std::size_t size) {
    if (size > capacity_) {
      std::unique_ptr<char[]> grown(new char[size]);
      if (size_ > 0) std::memcpy(grown.get(), data_.get(), size_);
      data_ = std::move(grown);
      capacity_ = size;
    }
    size_ = size;
  }
  char* data() { return data_.get(); }
  std::size_t size() const { return size_; }
  std::string_view view() const { return {data_.get(), size_}; }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

class ReadContent : public FileContent {
 public:
  explicit ReadContent(ByteBuffer bytes) : bytes_(std::move(bytes)) {}
  std::string_view bytes() const override { return bytes_.view(); }

 private:
  ByteBuffer bytes_;
};

Unexpected systemFailure(const std::filesystem::path& path, int error) {
  return readFailure("Cannot read", path, std::error_code(error, std::generic_category()));
}

template <class Buffer>
Expected<Buffer> readFile(const std::filesystem::path& path, std::size_t limit, BeyondLimit beyond) {
  // Opening a pipe for reading would wait for a writer, and a terminal could become ours: the
  // file is opened without waiting and then checked, so nothing put in its place between a
  // check and the open can block the program.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) return systemFailure(path, errno);
  struct stat opened {};
  if (fstat(file.get(), &opened) != 0) return systemFailure(path, errno);
  if (S_ISDIR(opened.st_mode)) return systemFailure(path, EISDIR);
  if (!S_ISREG(opened.st_mode)) {
    return failure(FailureKind::NotRegular,
                   describeFileError("Cannot read", path, "it is not a file but a pipe, a device or a socket"));
  }
  const auto size = static_cast<std::uintmax_t>(opened.st_size);
  if (beyond == BeyondLimit::Fail && size > limit) {
    return failure(FailureKind::TooLarge, describeOversizedFile(path, size, limit));
  }

  // Read into memory, never mapped: a mapped file that another program cuts short takes the
  // program down when it touches the lost pages. The file may still grow or shrink while it is
  // read; the read takes what is there, and a file that grows past the limit is refused.
  const std::size_t most = beyond == BeyondLimit::Fail ? limit + 1 : limit;
  Buffer bytes;
  // Room for the whole file as it stands and one byte more, so that the read that finds its
  // end needs no second allocation.
  bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(size + 1, most)));
  std::size_t have = 0;
  while (have < most) {
    if (have == bytes.size()) bytes.resize(std::min(most, have + std::max<std::size_t>(have / 2, 1 << 16)));
    const ssize_t got = read(file.get(), bytes.data() + have, bytes.size() - have);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      return systemFailure(path, errno);
    }
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  if (beyond == BeyondLimit::Fail && have > limit) {
    return failure(FailureKind::TooLarge, describeOversizedFile(path, std::max<std::uintmax_t>(size, have), limit));
  }
  return bytes;
}

}  // namespace

FileCheck checkRegularFile(const std::filesystem::path& path, std::size_t limit) {
  // Opened as a read opens it, so the system's own answer (no permission, a link that leads
  // nowhere) is what the caller hears; a pipe is not waited on.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  FileCheck check;
  if (file.get() < 0) {
    const int error = errno;
    check.error = std::error_code(error, std::generic_category());
    check.problem = error == ENOENT || error == ENOTDIR ? FileProblem::Missing
                    : error == EISDIR                   ? FileProblem::NotRegular
                                                        : FileProblem::Unreadable;
    return check;
  }
  struct stat opened {};
  if (fstat(file.get(), &opened) != 0) {
    check.error = std::error_code(errno, std::generic_category());
    check.problem = FileProblem::Unreadable;
    return check;
  }
  if (!S_ISREG(opened.st_mode)) {
    check.problem = FileProblem::NotRegular;
    return check;
  }
  check.size = static_cast<std::uintmax_t>(opened.st_size);
  if (check.size > limit) check.problem = FileProblem::TooLarge;
  return check;
}

Expected<std::string> readRegularFile(const std::filesystem::path& path, std::size_t limit, BeyondLimit beyond) {
  return readFile<std::string>(path, limit, beyond);
}

Expected<std::shared_ptr<const FileContent>> loadFileContent(const std::filesystem::path& path, std::size_t limit) {
  auto bytes = readFile<ByteBuffer>(path, limit, BeyondLimit::Fail);
  if (!bytes) return failure(bytes.error());
  return std::shared_ptr<const FileContent>(std::make_shared<ReadContent>(std::move(*bytes)));
}

}  // namespace fwx
