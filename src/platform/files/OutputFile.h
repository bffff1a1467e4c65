#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

// A new file written from start to end and brought to the disk before it is closed: the
// ground under writeFileAtomically. Every step reports the system's reason when it fails.
namespace fwx {

class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();  // closes a file still open (any error then is lost: call close())
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Creates `path` as a new, empty file. Fails with std::errc::file_exists when anything has
  // that name already (a file, a folder, a link), which is left as it is: the bytes never go
  // through a link to another file, nor into a file another write is making.
  std::error_code create(const std::filesystem::path& path);
  std::error_code write(std::string_view bytes);
  // Waits until the bytes are on the disk, so that a crash after a rename cannot leave the new
  // name with nothing behind it.
  std::error_code sync();
  std::error_code close();

 private:
  std::intptr_t handle_ = -1;
};

// Brings files already written and closed, and `folder`'s entries (their names, their dates), to
// the disk: one wait for a batch of files instead of one for each.
std::error_code syncToDisk(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& files);

}  // namespace fwx
