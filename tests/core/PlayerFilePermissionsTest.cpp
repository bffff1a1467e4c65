// The tests run with the file permissions a player has, root included (CI runs them as root):
// a file nobody may read, a folder nobody may write into and another owner's file are refused
// to the test program and to the programs it starts. POSIX only (permission bits, owners).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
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

// errno of an open(2), 0 when it succeeded.
int openError(const fs::path& path, int flags) {
  const int descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0644);
  if (descriptor < 0) return errno;
  ::close(descriptor);
  return 0;
}

class PlayerFilePermissions : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(locked()) << "secret";
    fs::permissions(locked(), fs::perms::none);
    fs::create_directory(readOnlyFolder());
    fs::permissions(readOnlyFolder(), fs::perms::owner_read | fs::perms::owner_exec);
  }
  fs::path locked() const { return folder.path() / "locked"; }
  fs::path readOnlyFolder() const { return folder.path() / "read-only"; }
  test::TempFolder folder;
};

TEST_F(PlayerFilePermissions, TheOwnerBitsRefuseTheTestProgram) {
  EXPECT_EQ(openError(locked(), O_RDONLY), EACCES);
  EXPECT_EQ(openError(locked(), O_WRONLY), EACCES);
  EXPECT_EQ(openError(readOnlyFolder() / "new", O_WRONLY | O_CREAT), EACCES);
  EXPECT_FALSE(fs::exists(readOnlyFolder() / "new"));
}

TEST_F(PlayerFilePermissions, AFileOfAnotherOwnerKeepsItsPermissions) {
  // A file made for someone else: only its owner (or the override) may change its mode.
  const fs::path theirs = folder.path() / "theirs";
  std::ofstream(theirs) << "x";
  if (::chown(theirs.c_str(), 4242, 4242) != 0) {
    // Only root may give a file away; for anyone else every file of this folder is their own.
    ASSERT_EQ(errno, EPERM);
    ASSERT_NE(geteuid(), 0u);
    return;
  }
  EXPECT_NE(::chmod(theirs.c_str(), 0777), 0);
  EXPECT_EQ(errno, EPERM);
}

TEST_F(PlayerFilePermissions, TheProgramsItStartsAreRefusedToo) {
  // A child started as root would get back whatever is left in its bounding set.
  const std::string read = "cat '" + locked().string() + "' >/dev/null 2>&1";
  EXPECT_NE(std::system(read.c_str()), 0);
  const std::string write = "touch '" + (readOnlyFolder() / "new").string() + "' 2>/dev/null";
  EXPECT_NE(std::system(write.c_str()), 0);
  EXPECT_FALSE(fs::exists(readOnlyFolder() / "new"));
}

}  // namespace
}  // namespace fwx
