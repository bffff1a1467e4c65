#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/Expected.h"

// Reading files the utility does not own. The game, Wine, other tools and the player can leave
// anything in their place: a file another program cuts short or rewrites while it is read, a
// pipe, a device, a socket, a link to one of those, a file of gigabytes. A read never blocks,
// never dies with the file changing under it, and never takes more than its limit.
namespace fwx {

// The most a whole-file read takes, far above any real file: a keen player's system.reg is
// about 20 MB with 200,000 keys, and a course list of 100,000 courses about 4 MB.
inline constexpr std::size_t kRegistryFileLimit = std::size_t{128} << 20;  // system.reg and its exports
inline constexpr std::size_t kTextFileLimit = std::size_t{32} << 20;       // course lists, work files

// What a read does with a file longer than its limit.
enum class BeyondLimit {
  Fail,  // the file is refused, with a message naming it, its size and the limit
  Stop,  // the first `limit` bytes are what is wanted (a file's first line, a course's header)
};

// The bytes of a regular file (a link to one is followed), read into memory. Anything else
// (a folder, a pipe, a device, a socket) is refused without waiting for it. Fails with a
// message that names the file.
Expected<std::string> readRegularFile(const std::filesystem::path& path, std::size_t limit, BeyondLimit beyond);

// Why a file cannot be read whole, for a caller that acts on the reason: a missing settings
// file is no fault, a prefix whose system.reg is a pipe is told so in those words.
enum class FileProblem {
  None,
  Missing,     // nothing of that name (or a link that leads nowhere)
  NotRegular,  // a folder, a pipe, a device or a socket
  TooLarge,    // over the limit asked for
  Unreadable,  // there, but the system refuses it (`error` says why: Permission denied, ...)
};

struct FileCheck {
  FileProblem problem = FileProblem::None;
  std::uintmax_t size = 0;  // of a regular file
  std::error_code error;    // the system's reason, for Missing and Unreadable
};

// Looks at a file as readRegularFile opens it (links followed, a pipe never waited on) without
// reading any of it: whether a read of at most `limit` bytes would take it.
FileCheck checkRegularFile(const std::filesystem::path& path, std::size_t limit);

// The whole of a large file, read-only (the registry runs to tens of megabytes).
class FileContent {
 public:
  virtual ~FileContent() = default;
  virtual std::string_view bytes() const = 0;
};

Expected<std::shared_ptr<const FileContent>> loadFileContent(const std::filesystem::path& path,
                                                             std::size_t limit = kRegistryFileLimit);

}  // namespace fwx
