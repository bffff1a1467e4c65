#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <functional>
#include <vector>

#include "GuiSession.h"
#include "ListClicks.h"
#include "WexPrefix.h"
#include "WindowTestHelpers.h"
#include "appearance/ui/ColourChooser.h"
#include "appearance/ui/CreditsWindow.h"
#include "courses/ui/CourseWindow.h"
#include "courses/ui/LibraryCheckWindow.h"
#include "courses/ui/LibraryPropertiesWindow.h"
#include "filetime/ui/DateChangerDialog.h"
#include "lacks/ui/WhoLacksWhatWindow.h"
#include "mainwindow/ui/MainWindow.h"

// The main window held by a window over it refuses its frame's close control, as every held
// window does: the close would end the program and throw away the windows over it (a date
// being changed among them). On Windows a disabled window takes no input at all.
namespace fwx {
namespace {

using test::click;
using test::part;
using test::settle;

// A close as the frame's close control sends it: through the window system's window.
bool sendFrameClose(QWidget& window) {
  QCloseEvent close;
  QCoreApplication::sendEvent(window.windowHandle(), &close);
  return close.isAccepted();
}

// Player Wex with a course that needs a dated library, and Amy's list (test::writeWexWithPineValley).
class HeldMainWindowClose : public ::testing::Test {
 public:
  void SetUp() override {
    test::writeWexWithPineValley(gui.prefixRoot());
    ASSERT_TRUE(gui.start());
    ASSERT_TRUE(main().isVisible());
  }

  MainWindow& main() { return gui.windows().mainWindow(); }
  CourseWindow* openCourseWindow() {
    test::doubleClick(part<QListWidget>(main(), "installedCourses"), QStringLiteral("Pine Valley"));
    return gui.windows().courseWindow();
  }

  test::GuiSession gui;
};

TEST_F(HeldMainWindowClose, EveryWindowOverTheMainWindowKeepsItFromClosing) {
  // Each opens its windows as the player does and returns them, the main window's first.
  const struct {
    const char* what;
    std::function<std::vector<QWidget*>(HeldMainWindowClose&)> open;
  } cases[] = {
      {"course window", [](HeldMainWindowClose& t) { return std::vector<QWidget*>{t.openCourseWindow()}; }},
      {"library properties",
       [](HeldMainWindowClose& t) {
         test::doubleClick(part<QListWidget>(t.main(), "installedLibraries"), QStringLiteral("Trees"));
         return std::vector<QWidget*>{t.gui.windows().libraryPropertiesWindow()};
       }},
      {"credits",
       [](HeldMainWindowClose& t) {
         click(part<QPushButton>(t.main(), "creditsButton"));
         return std::vector<QWidget*>{t.gui.windows().creditsWindow()};
       }},
      {"colour chooser",
       [](HeldMainWindowClose& t) {
         click(part<QPushButton>(t.main(), "coloursButton"));
         return std::vector<QWidget*>{t.gui.windows().colourChooser()};
       }},
      {"date changer over the course window",
       [](HeldMainWindowClose& t) {
         CourseWindow* course = t.openCourseWindow();
         if (course == nullptr) return std::vector<QWidget*>{nullptr};
         test::doubleClick(part<QListWidget>(*course, "requiredLibraries"), QStringLiteral("Trees - "));
         return std::vector<QWidget*>{course, t.gui.windows().dateChanger()};
       }},
      {"who lacks what",
       [](HeldMainWindowClose& t) {
         return std::vector<QWidget*>{t.gui.windows().openWhoLacksWhatWindow({"Amy", "Wex"})};
       }},
      {"library check",
       [](HeldMainWindowClose& t) {
         part<QAction>(t.main(), "libraryCheckAction")->trigger();
         LibraryCheckWindow* check = t.gui.windows().libraryCheckWindow();
         if (check != nullptr) {
           EXPECT_TRUE(QTest::qWaitFor([check] { return !check->isChecking(); }, 10000));
         }
         return std::vector<QWidget*>{check};
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<QWidget*> opened = c.open(*this);
    std::vector<QPointer<QWidget>> windows(opened.begin(), opened.end());
    for (const auto& window : windows) ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(main().isEnabled());

    EXPECT_FALSE(sendFrameClose(main()));
    EXPECT_FALSE(main().close()) << "nor any other close";
    EXPECT_TRUE(main().isVisible()) << "the program goes on";
    EXPECT_FALSE(main().isEnabled());
    for (const auto& window : windows) {
      ASSERT_FALSE(window.isNull());
      EXPECT_TRUE(window->isVisible());
    }
    EXPECT_TRUE(gui.messages.shown.empty());

    // Closed from the top down, the windows give the main window back, which closes again.
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
      EXPECT_TRUE(sendFrameClose(**window));
      settle();
      EXPECT_TRUE(window->isNull());
    }
    EXPECT_TRUE(main().isEnabled());
  }
  EXPECT_TRUE(sendFrameClose(main()));
  EXPECT_FALSE(main().isVisible()) << "closing the main window is QUIT";
}

}  // namespace
}  // namespace fwx
