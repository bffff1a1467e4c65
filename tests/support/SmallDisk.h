#pragma once

#include <filesystem>
#include <string>

namespace fwx::test {

// A small file system of its own (tmpfs) mounted on a folder for the life of the object, to
// make a real full disk or a real read-only file system, which no permission bit brings about.
// Mounting needs root's right to mount (which the tests keep when they give up the file
// permission override, FilePermissionOverride.h); a test skips when `mounted()` is false.
class SmallDisk {
 public:
  SmallDisk(const std::filesystem::path& folder, std::size_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  // Makes everything on it read-only, for every user root included; true when done.
  bool makeReadOnly();

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

// Fills the file system that holds `folder` (a file "filler" in it grows until nothing fits).
void fillDisk(const std::filesystem::path& folder);

}  // namespace fwx::test
