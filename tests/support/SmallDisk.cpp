/*
 * Mounts a tmpfs of the given size on a folder for the object's life and can remount it read-only.
 * Off Linux nothing mounts and mounted() stays false.
 */
#include "support/SmallDisk.h"

#include <fstream>
#include <string>
#include <system_error>

#ifdef __linux__
#include <sys/mount.h>
#endif

namespace fwx::test {
namespace fs = std::filesystem;

SmallDisk::SmallDisk(const fs::path& folder, std::size_t bytes) : folder_(folder) {
#ifdef __linux__
  std::error_code ec;
  fs::create_directories(folder_, ec);
  const std::string options = "size=" + std::to_string(bytes);
  mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
#else
  (void)bytes;
#endif
}

SmallDisk::~SmallDisk() {
#ifdef __linux__
  // A lazy detach, which succeeds even while a file on it is still open.
  if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
#endif
}

bool SmallDisk::makeReadOnly() {
#ifdef __linux__
  return mounted_ && mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
#else
  return false;
#endif
}

void fillDisk(const fs::path& folder) {
  std::ofstream filler(folder / "filler", std::ios::binary | std::ios::app);
  const std::string block(1024, 'f');
  // Each block is flushed, so a full disk ends the loop at that block.
  while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
  }
}

}  // namespace fwx::test
