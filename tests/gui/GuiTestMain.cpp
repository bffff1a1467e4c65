#include <QApplication>
#include <gtest/gtest.h>

#include "appearance/ui/FocusMarkStyle.h"

// The windows need an application object; the tests run on Qt's offscreen platform.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  fwx::useClearFocusMarks();  // as the program does
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
