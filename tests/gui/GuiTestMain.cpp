#include <gtest/gtest.h>
#include <QApplication>

#include "appearance/ui/FocusMarkStyle.h"
#include "support/FilePermissionOverride.h"

// The windows need an application object; the tests run on Qt's offscreen platform, with the
// file permissions a player has, also where they run as root (CI).
int main(int argc, char** argv) {
  fwx::test::dropFilePermissionOverrideOrExit();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  fwx::useClearFocusMarks();  // as the program does
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
