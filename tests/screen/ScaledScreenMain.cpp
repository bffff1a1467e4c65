#include <gtest/gtest.h>
#include <QApplication>

#include "support/FilePermissionOverride.h"

// The windows at twice the scale on a 1280x1024 screen, as a player with a large scale on a
// small monitor sees them: Qt's offscreen platform given that one screen, and Qt's scale set
// before the application starts (it cannot change afterwards). QT_SCALE_FACTOR=1 in the
// environment measures the same windows at the normal scale. With a player's file permissions,
// as every test program.
int main(int argc, char** argv) {
  fwx::test::dropFilePermissionOverrideOrExit();
  qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + FWX_SCREEN_CONFIG);
  if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
