/*
 * Builds the message for a file too large to read, naming the file, its size and the limit.
 */
#include "platform/FileContent.h"

#include <string>

#include "platform/TextFile.h"

namespace fwx {

std::string describeOversizedFile(const std::filesystem::path& path, std::uintmax_t size, std::size_t limit) {
  return describeFileError("Cannot read", path,
                           "the file holds " + std::to_string(size) + " bytes; this utility reads no more than " +
                               std::to_string(limit) + " bytes (" + std::to_string(limit >> 20) +
                               " MB) of it");
}

}  // namespace fwx
