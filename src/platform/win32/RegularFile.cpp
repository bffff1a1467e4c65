/*
 * Checks and reads regular files under a size limit. checkRegularFile only looks at the status and
 * size and at whether the file opens, and it reports a FileProblem. readRegularFile reads the
 * bytes, and BeyondLimit decides whether it fails past the limit or stops at it. loadFileContent
 * reads in the failing mode and wraps the bytes in a shared FileContent that owns a copy.
 */
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include "platform/Expected.h"
#include "platform/files/FileContent.h"
#include "platform/files/FileError.h"

namespace fwx {
namespace fs = std::filesystem;

namespace {

class CopiedContent : public FileContent {
 public:
  explicit CopiedContent(std::string bytes) : bytes_(std::move(bytes)) {}
  std::string_view bytes() const override { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace

FileCheck checkRegularFile(const fs::path& path, std::size_t limit) {
  FileCheck check;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // A missing file is told apart from other status failures by its type, which is checked before
  // the error code.
  if (status.type() == fs::file_type::not_found) {
    check.problem = FileProblem::Missing;
    check.error = std::make_error_code(std::errc::no_such_file_or_directory);
    return check;
  }
  if (ec) {
    check.problem = FileProblem::Unreadable;
    check.error = ec;
    return check;
  }
  if (status.type() != fs::file_type::regular) {
    check.problem = FileProblem::NotRegular;
    return check;
  }
  check.size = fs::file_size(path, ec);
  // Opening a stream tests read access that the status and size do not show; a file that will not
  // open counts as unreadable, with permission_denied as its reason.
  if (ec || !std::ifstream(path, std::ios::binary)) {
    check.problem = FileProblem::Unreadable;
    check.error = ec ? ec : std::make_error_code(std::errc::permission_denied);
    return check;
  }
  // A file that is too large still carries its size, so the caller can name it in a message.
  if (check.size > limit) check.problem = FileProblem::TooLarge;
  return check;
}

Expected<std::string> readRegularFile(const fs::path& path, std::size_t limit, BeyondLimit beyond) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec) return readFailure("Cannot read", path, ec);
  if (status.type() == fs::file_type::directory) {
    return readFailure("Cannot read", path, std::make_error_code(std::errc::is_a_directory));
  }
  if (status.type() != fs::file_type::regular) {
    return failure(FailureKind::NotRegular,
                   describeFileError("Cannot read", path, "it is not a file but a pipe, a device or a socket"));
  }
  const std::uintmax_t size = fs::file_size(path, ec);
  // When file_size failed, this early check is skipped and only the read loop holds the limit.
  if (!ec && beyond == BeyondLimit::Fail && size > limit) {
    return failure(FailureKind::TooLarge, describeOversizedFile(path, size, limit));
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return readFailure("Cannot read", path, std::error_code(errno, std::generic_category()));
  }
  // In the failing mode one byte past the limit is read, so an over-limit file shows itself; with
  // limit 100, most is 101. In the other mode reading stops at the limit.
  const std::size_t most = beyond == BeyondLimit::Fail ? limit + 1 : limit;
  std::string bytes;
  constexpr std::size_t kChunk = 1 << 16;
  // The first read asks for the whole file as it stands; the loop reads on should it have grown.
  std::size_t chunk = kChunk;
  // With a known size of 200000 and a limit of 1000000, the first chunk is max(65536, min(200001,
  // 1000001)) = 200001. The whole file comes in one read, and the extra byte shows whether it
  // grew. A 10-byte file gets 65536.
  if (!ec) chunk = std::max(kChunk, static_cast<std::size_t>(std::min<std::uintmax_t>(size + 1, most)));
  while (bytes.size() < most) {
    const std::size_t want = std::min(chunk, most - bytes.size());
    chunk = kChunk;
    const std::size_t old = bytes.size();
    bytes.resize(old + want);
    in.read(bytes.data() + old, static_cast<std::streamsize>(want));
    // The string shrinks back to what was actually read. A short read at the end sets failbit,
    // which ends the loop without being an error.
    bytes.resize(old + static_cast<std::size_t>(in.gcount()));
    if (!in) break;
  }
  if (in.bad()) {
    return readFailure("Cannot read", path, std::make_error_code(std::errc::io_error));
  }
  if (beyond == BeyondLimit::Fail && bytes.size() > limit) {
    // The size reported is the larger of the stated size, counted only if it was known, and the
    // bytes read, so a file that grew is reported by what was seen.
    const std::uintmax_t seen = std::max<std::uintmax_t>(ec ? 0 : size, bytes.size());
    return failure(FailureKind::TooLarge, describeOversizedFile(path, seen, limit));
  }
  return bytes;
}

Expected<std::shared_ptr<const FileContent>> loadFileContent(const fs::path& path, std::size_t limit) {
  auto bytes = readRegularFile(path, limit, BeyondLimit::Fail);
  if (!bytes) return failure(bytes.error());
  return std::shared_ptr<const FileContent>(std::make_shared<CopiedContent>(std::move(*bytes)));
}

}  // namespace fwx
