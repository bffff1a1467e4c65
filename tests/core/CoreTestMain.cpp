#include <gtest/gtest.h>

#include "support/FilePermissionOverride.h"

// The tests run with the file permissions a player has, also where they run as root (CI).
int main(int argc, char** argv) {
  fwx::test::dropFilePermissionOverrideOrExit();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
