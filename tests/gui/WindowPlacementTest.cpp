// Every window opened from another stays with it: a dialog of the opener's window (transient
// for it) with the frame controls of a window of its own, centred over it, the opener held
// (disabled) while it is open. A message its load raises opens centred over where it opens. Every window opens inside
// the screen's room for windows (the offscreen screen, 800x600, is smaller than the main window's 1100x560 and Library
// Check's 760x620), and where it was last time when that place still fits.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"
#include "appearance/ui/AboutWindow.h"
#include "appearance/ui/ColourChooser.h"
#include "appearance/ui/CreditsWindow.h"
#include "courses/ui/CourseWindow.h"
#include "courses/ui/LibraryCheckWindow.h"
#include "courses/ui/LibraryPropertiesWindow.h"
#include "filetime/ui/DateChangerDialog.h"
#include "fixture/PrefixBuilder.h"
#include "lacks/ui/WhoLacksWhatWindow.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/FileContent.h"
#include "usersettings/ProgramSettingsFile.h"
#include "usersettings/WindowPlacesText.h"
#include "usersettings/ui/RememberedPlaces.h"
#include "widgets/ListBox.h"
#include "widgets/MessageBoxes.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using test::doubleClick;
using test::part;
using test::settle;

QRect room() { return QGuiApplication::primaryScreen()->availableGeometry(); }

void expectInsideTheScreen(QWidget& window) {
  EXPECT_TRUE(room().contains(window.frameGeometry()))
      << windowPlaceName(window) << " at " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
      << window.frameGeometry().width() << "x" << window.frameGeometry().height();
}

// Open over `opener`: known to the window system as the opener's (a dialog-type window, which
// is what X11 writes WM_TRANSIENT_FOR for and what Windows gives an owner), with a caption and
// the minimise, maximise and close controls of a window of its own, its frame centred over the
// opener's (within a pixel of rounding), inside the screen, and the opener held.
void expectStaysWith(QWidget* window, QWidget& opener) {
  ASSERT_NE(window, nullptr);
  SCOPED_TRACE(windowPlaceName(*window));
  ASSERT_TRUE(window->isVisible());
  ASSERT_NE(window->windowHandle(), nullptr);
  EXPECT_EQ(window->windowHandle()->transientParent(), opener.windowHandle());
  EXPECT_EQ(window->windowHandle()->type(), Qt::Dialog);
  const Qt::WindowFlags flags = window->windowHandle()->flags();
  for (const Qt::WindowType hint : {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                    Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint}) {
    EXPECT_TRUE(flags.testFlag(hint)) << "frame control " << std::hex << hint;
  }
  const QPoint off = window->frameGeometry().center() - opener.frameGeometry().center();
  EXPECT_LE(std::abs(off.x()), 1) << off.x();
  EXPECT_LE(std::abs(off.y()), 1) << off.y();
  EXPECT_FALSE(opener.isEnabled());
  expectInsideTheScreen(*window);
}

// Bob has one course that needs two libraries, one of them installed; amy and Carl sent lists.
class WindowPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::PrefixBuilder builder(gui.prefixRoot());
    fixture::Library oak;
    oak.name = "Oak Trees";
    oak.filename = R"(C:\Golf\Libs\oak.clb)";
    builder.addLibrary(oak);
    // Registered, but its file is gone: the course window's load says so.
    fixture::Library gone;
    gone.name = "Gone Lib";
    gone.filename = R"(C:\Golf\Libs\gone.clb)";
    gone.createFile = false;
    builder.addLibrary(gone);
    fixture::Course course;
    course.name = "Cedar Hollow";
    course.filename = R"(C:\Golf\Courses\cedar.crs)";
    course.region = fixture::libraryRegion({"Oak Trees", "Gone Lib"});
    builder.addCourse(course);
    builder.addPlayerList({"amy", {"Cedar Hollow", "Zulu"}});
    builder.addPlayerList({"Carl", {"Cedar Hollow"}});
    builder.setIdentity("Bob");
    builder.setConfig("12");
    builder.write();
  }

  void start(WindowPlaceMemory* memory = nullptr) {
    gui.windows().setPlaceMemory(memory);
    ASSERT_TRUE(gui.start());
    ASSERT_TRUE(main().isVisible());
  }
  MainWindow& main() { return gui.windows().mainWindow(); }
  ProgramWindows& windows() { return gui.windows(); }
  std::vector<std::string> libraries() { return part<ListBox>(main(), "installedLibraries")->lines(); }

  test::GuiSession gui;
};

TEST_F(WindowPlacementTest, EveryWindowStaysWithItsOpenerCentredOverItWhileItIsHeld) {
  start();
  expectInsideTheScreen(main());

  // Installed Courses: the course window, and the date changer over it.
  doubleClick(part<QListWidget>(main(), "installedCourses"), QStringLiteral("Cedar Hollow"));
  CourseWindow* course = windows().courseWindow();
  expectStaysWith(course, main());
  doubleClick(part<QListWidget>(*course, "requiredLibraries"), QStringLiteral("Oak Trees"));
  expectStaysWith(windows().dateChanger(), *course);
  windows().dateChanger()->close();
  course->close();
  settle();

  expectStaysWith(windows().openLibraryPropertiesWindow("Oak Trees"), main());
  windows().libraryPropertiesWindow()->close();
  expectStaysWith(windows().openColourChooser(), main());
  windows().colourChooser()->close();
  expectStaysWith(windows().openCreditsWindow(), main());
  windows().creditsWindow()->close();
  expectStaysWith(windows().openWhoLacksWhatWindow({"amy", "Carl"}), main());
  windows().whoLacksWhatWindow()->close();
  settle();

  // About, and the credits opened from it, over it.
  AboutWindow* about = windows().openAboutWindow();
  expectStaysWith(about, main());
  expectStaysWith(windows().openCreditsWindow(about), *about);
  windows().creditsWindow()->close();
  about->close();
  settle();

  // Library Check, and a course window opened from it, over it.
  LibraryCheckWindow* check = windows().openLibraryCheckWindow(libraries());
  expectStaysWith(check, main());
  expectStaysWith(windows().openCourseWindow("Cedar Hollow", libraries(), check), *check);
  windows().courseWindow()->close();
  check->close();
  settle();
  EXPECT_TRUE(main().isEnabled());
}

TEST_F(WindowPlacementTest, AWindowLargerThanTheScreenIsShrunkToItAndItsButtonsStayOnIt) {
  start();
  for (QWidget* window : std::initializer_list<QWidget*>{&main(), windows().openLibraryCheckWindow(libraries())}) {
    SCOPED_TRACE(windowPlaceName(*window));
    expectInsideTheScreen(*window);
    EXPECT_LE(window->width(), room().width());
    EXPECT_LE(window->height(), room().height());
  }
  const QRect screen = room();
  const auto onScreen = [&](QWidget& window, const char* button) {
    auto* control = part<QPushButton>(window, button);
    EXPECT_TRUE(control->isVisible()) << button;
    // Where the contents could not shrink to the screen (wider fonts, as on Windows) they
    // scroll: the button is reached by scrolling to it, as the player would.
    if (auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("windowScrollArea"))) {
      scroll->ensureWidgetVisible(control);
    }
    EXPECT_TRUE(screen.contains(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()))) << button;
  };
  onScreen(main(), "quitButton");
  onScreen(*windows().libraryCheckWindow(), "closeButton");
  onScreen(*windows().libraryCheckWindow(), "saveCoursesButton");
}

TEST_F(WindowPlacementTest, AWindowOpensAtItsSizeOfLastTimeOverItsOpenerOnlyWhereThatStillFits) {
  test::TempFolder settings;
  const fs::path file = settings.path() / "fairwaydex.conf";
  ASSERT_TRUE(writeSettingsFile(file, StoredPrefix{"/home/x/golf", "Lutris"}));
  RememberedPlaces memory(file);
  start(&memory);

  // Wider than the window needs at least on either system (its fetch plan beside its tables).
  const QRect moved(40, 30, 720, 440);
  windows().openLibraryCheckWindow(libraries())->setGeometry(moved);
  windows().libraryCheckWindow()->close();
  settle();
  // Kept in the settings file beside the prefix, which stays as it was.
  EXPECT_EQ(windowPlacesIn(test::fileContent(file)).at("LibraryCheckWindow"), (ScreenRect{40, 30, 720, 440}));
  EXPECT_EQ(readSettingsFile(file).value()->root, fs::path("/home/x/golf"));

  // Opened from the main window, it keeps the size it was given and stays with its opener.
  LibraryCheckWindow* again = windows().openLibraryCheckWindow(libraries());
  EXPECT_EQ(again->size(), moved.size());
  expectStaysWith(again, main());
  again->close();
  settle();

  // Read afresh, as by the next run: the same size, over the main window.
  RememberedPlaces nextRun(file);
  windows().setPlaceMemory(&nextRun);
  LibraryCheckWindow* nextRunsCheck = windows().openLibraryCheckWindow(libraries());
  EXPECT_EQ(nextRunsCheck->size(), moved.size());
  expectStaysWith(nextRunsCheck, main());
  nextRunsCheck->close();
  settle();

  // A place on a screen that is gone, or larger than this one: the centred place instead.
  for (const ScreenRect gone : {ScreenRect{1500, 30, 500, 400}, ScreenRect{0, 0, 1100, 700}}) {
    nextRun.remember("LibraryCheckWindow", gone);
    LibraryCheckWindow* check = windows().openLibraryCheckWindow(libraries());
    expectStaysWith(check, main());
    EXPECT_NE(check->size(), QSize(gone.width, gone.height));
    check->close();
    settle();
  }
  main().hide();  // its place kept while the memories are still there
}

// The course window's load finds a library whose file is gone and says so before the window is
// on the screen: the box opens centred over where the course window then opens, not over the
// window that happens to be active (the main window, here mostly off the screen to the lower
// right, so that the course window is pushed back onto the screen, away from its centre).
TEST_F(WindowPlacementTest, AMessageRaisedWhileAWindowLoadsOpensCentredOverThatWindow) {
  start();
  const QRect screen = room();
  main().move(screen.x() + screen.width() / 2, screen.y() + screen.height() / 2);

  QRect boxFrame;
  QTimer look;
  QElapsedTimer waited;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, &look, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr && box->isVisible()) {
      boxFrame = box->frameGeometry();
      box->button(QMessageBox::Ok)->click();
      look.stop();
    } else if (waited.elapsed() > 20'000) {
      look.stop();  // no box: the message was not shown, which the test reports below
    }
  });
  MessageBoxes boxes;
  gui.messages.onShow = [&] {
    waited.start();
    look.start();
    boxes.show(gui.messages.shown.back().text, gui.messages.shown.back().detail);
  };
  doubleClick(part<QListWidget>(main(), "installedCourses"), QStringLiteral("Cedar Hollow"));
  gui.messages.onShow = nullptr;
  CourseWindow* course = windows().courseWindow();
  ASSERT_NE(course, nullptr);
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_TRUE(gui.messages.shown[0].text.starts_with("The library Gone Lib is registered"))
      << gui.messages.shown[0].text;
  ASSERT_TRUE(boxFrame.isValid()) << "no message box was seen";

  const QPoint courseCentre = course->frameGeometry().center();
  ASSERT_GT((courseCentre - main().frameGeometry().center()).manhattanLength(), 100)
      << "the course window opened centred over the main window: nothing would tell the two apart";
  // Centred over the course window as nearly as the box can be while wholly on the screen.
  const auto keptOnScreen = [](int centre, int length, int start, int room) {
    return std::clamp(centre - length / 2, start, start + room - length) + length / 2;
  };
  const QPoint wanted(keptOnScreen(courseCentre.x(), boxFrame.width(), screen.x(), screen.width()),
                      keptOnScreen(courseCentre.y(), boxFrame.height(), screen.y(), screen.height()));
  const QPoint off = boxFrame.center() - wanted;
  const auto where = [](const QRect& rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) + "x" +
           std::to_string(rect.height());
  };
  const std::string places = "the box at " + where(boxFrame) + ", the course window at " +
                             where(course->frameGeometry()) + ", the screen's room " + where(screen);
  EXPECT_LE(std::abs(off.x()), 2) << "the box's centre is " << off.x() << "," << off.y()
                                  << " off its place: " << places;
  EXPECT_LE(std::abs(off.y()), 2) << "the box's centre is " << off.x() << "," << off.y()
                                  << " off its place: " << places;
  EXPECT_TRUE(screen.contains(boxFrame)) << places;
  course->close();
  settle();
}

}  // namespace
}  // namespace fwx
