// Where the keyboard goes as windows open and close: when a window closes, its opener is the
// active window again with the focus on the control that had it; a held opener that the window
// system activates (a click on its title bar) hands activation on to the window holding it.
// The offscreen platform activates what the program asks it to, as a window manager does; the
// window system's own side is tested end to end (e2e/window_system.sh).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "GuiSession.h"
#include "ListClicks.h"
#include "WexPrefix.h"
#include "WindowTestHelpers.h"
#include "appearance/ui/AboutWindow.h"
#include "appearance/ui/ColourChooser.h"
#include "appearance/ui/CreditsWindow.h"
#include "courses/ui/CourseWindow.h"
#include "courses/ui/LibraryCheckWindow.h"
#include "courses/ui/LibraryPropertiesWindow.h"
#include "filetime/ui/DateChangerDialog.h"
#include "lacks/ui/WhoLacksWhatWindow.h"
#include "mainwindow/ui/MainWindow.h"

namespace fwx {
namespace {

using test::part;
using test::settle;

constexpr int kWait = 10000;  // ms: a deadline for what comes a moment later, never a pause

std::string nameOf(const QWidget* widget) {
  return widget == nullptr ? "nothing"
                           : widget->metaObject()->className() + std::string(" ") + widget->objectName().toStdString();
}

// Waits until `window` is the active window with the keyboard focus on `focus`.
::testing::AssertionResult activeWithFocusOn(QWidget& window, QWidget* focus) {
  if (QTest::qWaitFor([&] { return QApplication::activeWindow() == &window && QApplication::focusWidget() == focus; },
                      kWait)) {
    return ::testing::AssertionSuccess();
  }
  if (QApplication::activeWindow() != &window) {
    return ::testing::AssertionFailure() << "the active window is " << nameOf(QApplication::activeWindow()) << ", not "
                                         << nameOf(&window);
  }
  if (QApplication::focusWidget() != focus) {
    return ::testing::AssertionFailure() << "the focus is on " << nameOf(QApplication::focusWidget()) << ", not "
                                         << nameOf(focus);
  }
  return ::testing::AssertionSuccess();
}

// Activates `held` as the window system does when its title bar is clicked, and waits until that
// activation has arrived (what the program makes of it comes after).
void activateAsTheWindowSystemDoes(QWidget& held) {
  QSignalSpy activated(qApp, &QGuiApplication::focusWindowChanged);
  held.activateWindow();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        for (const QList<QVariant>& change : activated) {
          if (change.at(0).value<QWindow*>() == held.windowHandle()) return true;
        }
        return false;
      },
      kWait))
      << nameOf(&held) << " was never activated";
}

// Player Wex with a course that needs a dated library, and Amy's list (test::writeWexWithPineValley).
class WindowFocus : public ::testing::Test {
 public:
  void SetUp() override {
    test::writeWexWithPineValley(gui.prefixRoot());
    ASSERT_TRUE(gui.start());
    ASSERT_TRUE(main().isVisible());
    main().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main(), kWait));
  }

  MainWindow& main() { return gui.windows().mainWindow(); }
  QListWidget* installedCourses() { return part<QListWidget>(main(), "installedCourses"); }
  QListWidget* installedLibraries() { return part<QListWidget>(main(), "installedLibraries"); }
  CourseWindow* openCourseWindow() {
    test::doubleClick(installedCourses(), QStringLiteral("Pine Valley"));
    return gui.windows().courseWindow();
  }
  LibraryCheckWindow* openLibraryCheck() {
    part<QAction>(main(), "libraryCheckAction")->trigger();
    LibraryCheckWindow* check = gui.windows().libraryCheckWindow();
    if (check != nullptr) {
      EXPECT_TRUE(QTest::qWaitFor([check] { return !check->isChecking(); }, kWait));
    }
    return check;
  }

  test::GuiSession gui;
};

// A window opened as the player opens it: its opener, and the control there that has the focus
// as it opens.
struct Opened {
  QPointer<QWidget> window;
  QWidget* opener;
  QWidget* focus;
};

struct WindowCase {
  const char* what;
  std::function<Opened(WindowFocus&)> open;
};

std::vector<WindowCase> windowsOpenedFromOthers() {
  return {
      {"course window",
       [](WindowFocus& t) {
         return Opened{t.openCourseWindow(), &t.main(), t.installedCourses()};
       }},
      {"library properties",
       [](WindowFocus& t) {
         test::doubleClick(t.installedLibraries(), QStringLiteral("Trees"));
         return Opened{t.gui.windows().libraryPropertiesWindow(), &t.main(), t.installedLibraries()};
       }},
      {"credits",
       [](WindowFocus& t) {
         t.installedLibraries()->setFocus();
         return Opened{t.gui.windows().openCreditsWindow(), &t.main(), t.installedLibraries()};
       }},
      {"colour chooser",
       [](WindowFocus& t) {
         t.installedCourses()->setFocus();
         return Opened{t.gui.windows().openColourChooser(), &t.main(), t.installedCourses()};
       }},
      {"who lacks what",
       [](WindowFocus& t) {
         t.installedCourses()->setFocus();
         return Opened{t.gui.windows().openWhoLacksWhatWindow({"Amy", "Wex"}), &t.main(), t.installedCourses()};
       }},
      {"about",
       [](WindowFocus& t) {
         t.installedLibraries()->setFocus();
         return Opened{t.gui.windows().openAboutWindow(), &t.main(), t.installedLibraries()};
       }},
      {"library check",
       [](WindowFocus& t) {
         t.installedCourses()->setFocus();
         return Opened{t.openLibraryCheck(), &t.main(), t.installedCourses()};
       }},
      {"date changer",
       [](WindowFocus& t) {
         CourseWindow* course = t.openCourseWindow();
         if (course == nullptr) return Opened{nullptr, nullptr, nullptr};
         auto* libraries = part<QListWidget>(*course, "requiredLibraries");
         test::doubleClick(libraries, QStringLiteral("Trees - "));
         return Opened{t.gui.windows().dateChanger(), course, libraries};
       }},
  };
}

TEST_F(WindowFocus, AClosedWindowGivesTheActiveWindowAndTheFocusBackToItsOpener) {
  for (const WindowCase& c : windowsOpenedFromOthers()) {
    SCOPED_TRACE(c.what);
    const Opened opened = c.open(*this);
    ASSERT_FALSE(opened.window.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowActive(opened.window.data(), kWait));
    ASSERT_FALSE(opened.opener->isEnabled());

    // Closed by the frame's close control, as a player closes any of them.
    opened.window->close();
    settle();
    EXPECT_TRUE(opened.window.isNull());
    EXPECT_TRUE(activeWithFocusOn(*opened.opener, opened.focus));
    if (CourseWindow* course = gui.windows().courseWindow()) {
      course->close();
      settle();
      EXPECT_TRUE(activeWithFocusOn(main(), installedCourses()));
    }
  }
}

// "Date changed", answered: the date changer closes by itself, and the course window is the
// active window again with the focus on its list of libraries.
TEST_F(WindowFocus, AfterADateChangeTheCourseWindowIsActiveWithItsListFocused) {
  CourseWindow* course = openCourseWindow();
  ASSERT_NE(course, nullptr);
  auto* libraries = part<QListWidget>(*course, "requiredLibraries");
  test::doubleClick(libraries, QStringLiteral("Trees - "));
  QPointer<DateChangerDialog> changer = gui.windows().dateChanger();
  ASSERT_FALSE(changer.isNull());
  ASSERT_TRUE(QTest::qWaitForWindowActive(changer.data(), kWait));
  const std::vector<std::pair<const char*, const char*>> typed{{"dayBox", "25"},    {"monthBox", "12"},
                                                               {"yearBox", "2023"}, {"hourBox", "18"},
                                                               {"minuteBox", "30"}, {"secondBox", "05"}};
  for (const auto& [box, text] : typed) part<QLineEdit>(*changer, box)->setText(QString::fromLatin1(text));
  test::click(part<QPushButton>(*changer, "changeDateButton"));
  settle();
  ASSERT_EQ(gui.messages.texts(), std::vector<std::string>{"Date changed"});
  EXPECT_TRUE(changer.isNull());
  EXPECT_TRUE(activeWithFocusOn(*course, libraries));
}

// The window system activates a held window (a click on its title bar): the window holding it
// becomes the active one, through a window held in turn (Library Check, held by a course window
// opened from it).
TEST_F(WindowFocus, AHeldOpenerHandsActivationToTheWindowHoldingIt) {
  CourseWindow* course = openCourseWindow();
  ASSERT_NE(course, nullptr);
  QWidget* courseFocus = part<QListWidget>(*course, "requiredLibraries");
  ASSERT_TRUE(activeWithFocusOn(*course, courseFocus));
  activateAsTheWindowSystemDoes(main());
  EXPECT_TRUE(activeWithFocusOn(*course, courseFocus));
  course->close();
  settle();
  ASSERT_TRUE(activeWithFocusOn(main(), installedCourses()));

  LibraryCheckWindow* check = openLibraryCheck();
  ASSERT_NE(check, nullptr);
  CourseWindow* fromCheck = gui.windows().openCourseWindow("Pine Valley", {"Trees"}, check);
  ASSERT_NE(fromCheck, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(fromCheck, kWait));
  for (QWidget* held : {static_cast<QWidget*>(&main()), static_cast<QWidget*>(check)}) {
    SCOPED_TRACE(nameOf(held));
    activateAsTheWindowSystemDoes(*held);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == fromCheck; }, kWait))
        << "the active window is " << nameOf(QApplication::activeWindow());
  }
  fromCheck->close();
  settle();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == check; }, kWait));
  check->close();
  settle();
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main(); }, kWait));
}

}  // namespace
}  // namespace fwx
