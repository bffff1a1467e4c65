/*
 * Opens a regular file for sequential reads through an ifstream behind the SequentialFile
 * interface. openRegularFile refuses anything that is not a regular file and reports a stream that
 * will not open as permission_denied. read then returns how many bytes arrived, which is fewer
 * than asked at the end of the file.
 */
#include "platform/files/SequentialFile.h"

#include <fstream>
#include <system_error>

#include "platform/Expected.h"
#include "platform/files/FileError.h"

namespace fwx {
namespace {

class StreamFile : public SequentialFile {
 public:
  explicit StreamFile(const std::filesystem::path& path) : stream_(path, std::ios::binary), path_(path) {}
  bool isOpen() const { return stream_.is_open(); }

  Expected<std::size_t> read(char* buffer, std::size_t size) override {
    // Reaching the end sets eof and fail but not bad, so only bad is a failure; once the stream
    // has failed, later reads return 0.
    stream_.read(buffer, static_cast<std::streamsize>(size));
    if (stream_.bad()) {
      return readFailure("Cannot read", path_, std::make_error_code(std::errc::io_error));
    }
    return static_cast<std::size_t>(stream_.gcount());
  }

 private:
  std::ifstream stream_;
  std::filesystem::path path_;
};

}  // namespace

// Windows has no FIFOs in the file system; a folder or a device name is refused before opening.
Expected<std::unique_ptr<SequentialFile>> openRegularFile(const std::filesystem::path& path) {
  std::error_code ec;
  // A path that exists but is not a regular file, such as a folder, leaves ec empty, so
  // invalid_argument is reported in its place.
  if (!std::filesystem::is_regular_file(path, ec)) {
    return readFailure("Cannot read", path, ec ? ec : std::make_error_code(std::errc::invalid_argument));
  }
  auto file = std::make_unique<StreamFile>(path);
  if (!file->isOpen()) {
    return readFailure("Cannot read", path, std::make_error_code(std::errc::permission_denied));
  }
  return std::unique_ptr<SequentialFile>(std::move(file));
}

}  // namespace fwx
