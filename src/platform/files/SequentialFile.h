#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>

#include "platform/Expected.h"

// A regular file read front to back in pieces, for readers that may stop early. Anything that
// is not a regular file (a FIFO, a device, a folder) is refused without waiting on it: the
// prefix scan opens files in folders that other programs own.
namespace fwx {

class SequentialFile {
 public:
  virtual ~SequentialFile() = default;
  // The next bytes into `buffer`; 0 at the end of the file.
  virtual Expected<std::size_t> read(char* buffer, std::size_t size) = 0;
};

// Fails with a message naming the file (missing, not a regular file, no permission).
Expected<std::unique_ptr<SequentialFile>> openRegularFile(const std::filesystem::path& path);

}  // namespace fwx
