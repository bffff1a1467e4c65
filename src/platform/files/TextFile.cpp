#include "platform/files/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>

#include "platform/files/FileError.h"
#include "platform/files/OutputFile.h"
#include "platform/files/TemporaryFileName.h"

namespace fwx {
namespace fs = std::filesystem;

Expected<std::string> readFileBytes(const fs::path& path, std::size_t limit) {
  return readRegularFile(path, limit, BeyondLimit::Fail);
}

Expected<std::string> readFileStart(const fs::path& path, std::size_t count) {
  return readRegularFile(path, count, BeyondLimit::Stop);
}

Expected<Lines> readTextLines(const fs::path& path, std::size_t limit) {
  auto bytes = readFileBytes(path, limit);
  if (!bytes) return failure(bytes.error());
  return splitLines(*bytes);
}

namespace {

std::optional<std::pair<WriteStep, std::error_code>> injectedWriteFault;

std::error_code injectedFaultAt(WriteStep step) {
  return injectedWriteFault && injectedWriteFault->first == step ? injectedWriteFault->second : std::error_code();
}

}  // namespace

void setWriteFaultForTesting(std::optional<WriteStep> step, std::error_code error) {
  injectedWriteFault.reset();
  if (step) injectedWriteFault.emplace(*step, error);
}

Expected<std::string> readFirstLine(const fs::path& path, std::size_t maxLineBytes) {
  auto bytes = readFileStart(path, maxLineBytes + 1);
  if (!bytes) return bytes;
  const std::size_t end = bytes->find_first_of("\r\n");
  if (end == std::string::npos && bytes->size() > maxLineBytes) {
    return failure(FailureKind::TooLarge,
                   describeFileError("Cannot read", path, std::make_error_code(std::errc::value_too_large)));
  }
  bytes->resize(std::min(end, bytes->size()));
  return bytes;
}

Status writeFileAtomically(const fs::path& path, std::string_view bytes, Durability durability) {
  OutputFile file;
  fs::path temporary;
  std::error_code error;
  // Runs one step unless an earlier one failed; a fault a test injects stands for the step.
  const auto step = [&](WriteStep which, auto&& action) {
    if (error) return;
    error = injectedFaultAt(which);
    if (!error) error = action();
  };
  step(WriteStep::Create, [&] {
    // A name that is taken (by a write of another program, a leftover, a link) is left as it
    // is: another name is drawn. Only a file this write made is ever written or removed.
    std::error_code created;
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
      temporary = path.parent_path() / nextTemporaryName();
      created = file.create(temporary);
      if (created != std::errc::file_exists) break;
    }
    return created;
  });
  const bool created = !error;
  step(WriteStep::Write, [&] { return file.write(bytes); });
  if (durability == Durability::Synced) step(WriteStep::Sync, [&] { return file.sync(); });
  // A close can be the first to report a failed write (a full disk, a network folder).
  step(WriteStep::Close, [&] { return file.close(); });
  step(WriteStep::Replace, [&] {
    std::error_code ec;
    fs::rename(temporary, path, ec);
    return ec;
  });
  if (!error) return {};

  (void)file.close();
  if (created) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
  }
  return failure(FailureKind::Unwritable, describeFileError("Cannot write", path, error));
}

Status writeTextLines(const fs::path& path, const Lines& lines, Durability durability) {
  return writeFileAtomically(path, joinLines(lines), durability);
}

Status bringToDisk(const fs::path& folder, const std::vector<fs::path>& files) {
  if (files.empty()) return {};
  std::error_code error = injectedFaultAt(WriteStep::Sync);
  if (!error) error = syncToDisk(folder, files);
  if (!error) return {};
  return failure(FailureKind::Unwritable, describeFileError("Cannot write", folder, error));
}

Status removeFileIfPresent(const fs::path& path) {
  std::error_code ec;
  fs::remove(path, ec);
  if (!ec) return {};
  // A read-only folder refuses even to remove what is not there: a file that is not there
  // is removed all the same.
  std::error_code probe;
  if (fs::symlink_status(path, probe).type() == fs::file_type::not_found) return {};
  return failure(FailureKind::Unwritable, describeFileError("Cannot delete", path, ec));
}

}  // namespace fwx
