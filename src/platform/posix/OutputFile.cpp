#include "platform/files/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace fwx {

namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

}  // namespace

OutputFile::~OutputFile() { (void)close(); }

std::error_code OutputFile::create(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return lastError();
  handle_ = fd;
  return {};
}

std::error_code OutputFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return lastError();
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

std::error_code OutputFile::sync() { return fsync(static_cast<int>(handle_)) == 0 ? std::error_code() : lastError(); }

std::error_code OutputFile::close() {
  if (handle_ < 0) return {};
  const int fd = static_cast<int>(handle_);
  handle_ = -1;
  // A failed close still releases the descriptor: never retried.
  return ::close(fd) == 0 ? std::error_code() : lastError();
}

std::error_code syncToDisk(const std::filesystem::path& folder, const std::vector<std::filesystem::path>&) {
  // One flush of the folder's whole file system takes every file of the batch with it, where a
  // flush of each file would wait for the disk once per file.
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return lastError();
  std::error_code error;
  if (syncfs(fd) != 0) error = lastError();
  if (::close(fd) != 0 && !error) error = lastError();
  return error;
}

}  // namespace fwx
