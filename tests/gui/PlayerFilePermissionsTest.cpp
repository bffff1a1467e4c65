// The window tests run with the file permissions a player has, root included (CI runs them as
// root): a file nobody may read is refused to them and to the programs they start.
// POSIX only (permission bits).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempFolder.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;

TEST(PlayerFilePermissions, AFileNobodyMayReadIsRefusedToTheWindowTests) {
  test::TempFolder folder;
  const fs::path locked = folder.path() / "locked";
  std::ofstream(locked) << "secret";
  fs::permissions(locked, fs::perms::none);

  const int descriptor = ::open(locked.c_str(), O_RDONLY | O_CLOEXEC);
  const int error = descriptor < 0 ? errno : 0;
  if (descriptor >= 0) ::close(descriptor);
  EXPECT_EQ(error, EACCES);
  const std::string read = "cat '" + locked.string() + "' >/dev/null 2>&1";
  EXPECT_NE(std::system(read.c_str()), 0);
}

}  // namespace
}  // namespace fwx
