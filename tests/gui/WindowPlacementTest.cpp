// Every window opened from another stays with it: transient for the opener's window, centred
// over it, the opener held (disabled) while it is open. Every window opens inside the screen's
// room for windows (the offscreen screen, 800x600, is smaller than the main window's 1100x560
// and Library Check's 760x620), and where it was last time when that place still fits.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "appearance/ui/ColourChooser.h"
#include "appearance/ui/CreditsWindow.h"
#include "courses/ui/CourseWindow.h"
#include "courses/ui/LibraryCheckWindow.h"
#include "courses/ui/LibraryPropertiesWindow.h"
#include "filetime/ui/DateChangerDialog.h"
#include "fixture/PrefixBuilder.h"
#include "lacks/ui/WhoLacksWhatWindow.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/ui/ListBox.h"
#include "prefixes/ProgramSettingsFile.h"
#include "prefixes/WindowPlacesText.h"
#include "prefixes/ui/RememberedPlaces.h"
#include "support/FileContent.h"
#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"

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

// Open over `opener`: known to the window system as the opener's, its frame centred over the
// opener's (within a pixel of rounding), inside the screen, and the opener held.
void expectStaysWith(QWidget* window, QWidget& opener) {
  ASSERT_NE(window, nullptr);
  SCOPED_TRACE(windowPlaceName(*window));
  ASSERT_TRUE(window->isVisible());
  ASSERT_NE(window->windowHandle(), nullptr);
  EXPECT_EQ(window->windowHandle()->transientParent(), opener.windowHandle());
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

}  // namespace
}  // namespace fwx
