// POSIX only (drive D of the test prefix, which a Wine prefix's link gives).
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <stdexcept>

#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"
#include "appearance/Palette.h"
#include "courses/ui/CourseWindow.h"
#include "filetime/ui/DateChangerDialog.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/files/FileDates.h"
#include "widgets/QtText.h"

namespace fwx {
namespace {

using test::part;

namespace fs = std::filesystem;
using fixture::Course;
using fixture::Library;
using fixture::libraryRegion;
using fixture::utcTime;
using test::doubleClick;
using test::items;

// Delivers the pending deferred deletions, so a window closed with deleteLater is gone before
// course() or dateChanger() is checked for null.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Each time is distinct, so a list entry or a date label shows which library's file it came from.
// The tests build their expected text from the same values through dateTimeText.
const auto kOakTime = utcTime(2002, 3, 14, 13, 5, 7);
const auto kRocksTime = utcTime(2004, 11, 2, 8, 0, 0);
const auto kWallsTime = utcTime(1999, 1, 31, 23, 59, 58);
const auto kDuneTime = utcTime(2003, 6, 1, 9, 30, 0);

// A filename of std::nullopt registers the library with no file. By default the file's modified
// time is kWallsTime.
Library makeLibrary(std::string name, std::optional<std::string> filename, fixture::TimePoint modified = kWallsTime) {
  Library made;
  made.name = std::move(name);
  made.filename = std::move(filename);
  made.modified = modified;
  return made;
}

// A course; its file is all zero bytes where no region is given.
Course makeCourse(std::string name, std::optional<std::string> filename, std::string region = {},
                  fixture::TimePoint modified = kDuneTime) {
  // An empty region argument gives the course file only zero bytes there, which is the case that
  // Blank Region uses.
  Course made;
  made.name = std::move(name);
  made.filename = std::move(filename);
  made.region = std::move(region);
  made.modified = modified;
  return made;
}

class CourseWindowTest : public ::testing::Test {
 protected:
  // Every test gets the same prefix. Drive D is linked for Far Drive. Oak Trees, walls & fences
  // and Rocks - Big have dated files on C. No File Lib has no filename, and Gone Lib is registered
  // without a file on disk. Dune Links names nine libraries, some registered and some not, and the
  // other courses each carry one way of failing to read. The config line "12" is the colour
  // checked on the course window.
  void SetUp() override {
    fixture::PrefixBuilder builder(gui.prefixRoot());
    builder.addDrive('d', "drive_d");
    builder.addLibrary(makeLibrary("Oak Trees", R"(C:\Golf\Libs\oak.clb)", kOakTime));
    builder.addLibrary(makeLibrary("No File Lib", std::nullopt));
    builder.addLibrary(makeLibrary("Far Drive", R"(D:\Libs\far.clb)"));
    builder.addLibrary(makeLibrary("Monterey", R"(C:\Golf\Libs\monterey.clb)"));
    Library gone = makeLibrary("Gone Lib", R"(C:\Golf\Libs\gone.clb)");
    // Gone Lib stays registered while its file is never created, which gives the message checked
    // for the Rock n Roll course.
    gone.createFile = false;
    builder.addLibrary(gone);
    builder.addLibrary(makeLibrary("Rocks - Big", R"(C:\Golf\Libs\rocks.clb)", kRocksTime));
    builder.addLibrary(makeLibrary("walls & fences", R"(C:\Golf\Libs\walls.clb)", kWallsTime));

    builder.addCourse(makeCourse("Dune Links", R"(C:\Golf\Courses\dune.crs)",
                                 libraryRegion({"Oak Trees", "No File Lib", "Cacti", "buildings", "Monterey",
                                                "Whisperwood Golf", "Far Drive", "Rocks - Big", "walls & fences"}),
                                 kDuneTime));
    builder.addCourse(
        makeCourse("Cedar Hollow", R"(C:\Golf\Courses\cedar.crs)", libraryRegion({"Buildings", "Oak Trees"})));
    Course rock =
        makeCourse(R"(Rock "n" Roll)", R"(C:\Golf\Courses\rock.crs)", libraryRegion({"Gone Lib", "Oak Trees"}));
    // The registry key name differs from the display name. The main window lists this course as
    // Rock n Roll, without the quotes.
    rock.keyName = "Rock n Roll course";
    builder.addCourse(rock);
    builder.addCourse(makeCourse("Nowhere", std::nullopt));
    Course ghost = makeCourse("Ghost", R"(C:\Golf\Courses\ghost.crs)");
    ghost.createFile = false;
    builder.addCourse(ghost);
    Course shortFile = makeCourse("Short", R"(C:\Golf\Courses\short.crs)", libraryRegion({"Cacti", "Oak Trees"}));
    // The file ends 8 bytes past the start of the library region. This size is the 812 bytes the
    // expected message names, and only Cacti is read from the region that is left.
    shortFile.fileSize = fixture::kLibraryRegionOffset + 8;
    builder.addCourse(shortFile);
    builder.addCourse(makeCourse("Blank Region", R"(C:\Golf\Courses\blank.crs)"));
    builder.setIdentity("Bob");
    builder.setConfig("12");
    builder.write();
    ASSERT_TRUE(gui.start());
    ASSERT_TRUE(main().isVisible());
  }

  MainWindow& main() { return gui.windows().mainWindow(); }
  CourseWindow* course() { return gui.windows().courseWindow(); }
  // Formats the host file's last-modified time the way the window does. The optional is
  // dereferenced without a check, so the file must exist.
  std::string date(const std::string& windowsPath) { return dateTimeText(*lastModified(gui.host(windowsPath))); }

  // A double-click on the course in "Installed Courses"; the course window must open.
  CourseWindow& open(const QString& courseName) {
    doubleClick(part<QListWidget>(main(), "installedCourses"), courseName);
    CourseWindow* window = course();
    EXPECT_NE(window, nullptr);
    // EXPECT_NE has already recorded the failure, and throwing stops the test, because there is no
    // window to return a reference to.
    if (window == nullptr) throw std::runtime_error("no course window");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(main().isEnabled());
    return *window;
  }
  // settle must run after the click, or the course window would not yet be deleted when course()
  // is checked for null.
  void closeWithOk() {
    QTest::mouseClick(part<QPushButton>(*course(), "okButton"), Qt::LeftButton);
    settle();
    EXPECT_EQ(course(), nullptr);
    EXPECT_TRUE(main().isEnabled());
  }

  test::GuiSession gui;
};

// Opens Dune Links. Registered libraries with a dated file on C show their date, and No File Lib,
// Far Drive on D and Monterey show <STOCK>. Cacti shows the MISSING marker after three spaces.
// buildings and Whisperwood Golf, which are not registered, are listed bare.
TEST_F(CourseWindowTest, ListsTheLibrariesOfTheChosenCourse) {
  CourseWindow& window = open(QStringLiteral("Dune Links"));

  // None of this raises a message, not even the missing Cacti.
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Course Libraries"));
  EXPECT_EQ(part<QGroupBox>(window, "courseNameFrame")->title(), QStringLiteral("Course Name"));
  EXPECT_EQ(part<QGroupBox>(window, "courseFilePathFrame")->title(), QStringLiteral("File Path and Name"));
  EXPECT_EQ(part<QGroupBox>(window, "courseFileDateFrame")->title(), QStringLiteral("Date / Time"));
  EXPECT_EQ(part<QGroupBox>(window, "requiredLibrariesFrame")->title(), QStringLiteral("Required Library Files"));
  EXPECT_EQ(part<QListWidget>(window, "requiredLibraries")->toolTip(),
            QStringLiteral("Double click on a Library file to change its date and time."));
  EXPECT_EQ(part<QPushButton>(window, "okButton")->text(), QStringLiteral("OK"));

  EXPECT_EQ(part<QLabel>(window, "courseName")->text(), QStringLiteral("Dune Links"));
  EXPECT_EQ(part<QLabel>(window, "courseFilePath")->text(), QStringLiteral(R"(C:\Golf\Courses\dune.crs)"));
  EXPECT_EQ(part<QLabel>(window, "courseFileDate")->text(), QString::fromStdString(dateTimeText(kDuneTime)));
  // Sorted ignoring case, not in the course file's order.
  const QStringList expected = {
      QStringLiteral("buildings"),
      QStringLiteral("Cacti   (--> MISSING <--)"),
      QStringLiteral("Far Drive <STOCK>"),
      QStringLiteral("Monterey <STOCK>"),
      QStringLiteral("No File Lib <STOCK>"),
      QStringLiteral("Oak Trees - ") + QString::fromStdString(dateTimeText(kOakTime)),
      QStringLiteral("Rocks - Big - ") + QString::fromStdString(dateTimeText(kRocksTime)),
      QStringLiteral("walls & fences - ") + QString::fromStdString(dateTimeText(kWallsTime)),
      QStringLiteral("Whisperwood Golf"),
  };
  EXPECT_EQ(items(part<QListWidget>(window, "requiredLibraries")), expected);
  // Only Cacti counts as missing. The text starts with a space, as it does in the original form.
  EXPECT_EQ(part<QLabel>(window, "missingCount")->text(), QStringLiteral(" 1 Missing Libraries"));
  // Opening a course leaves the work file C.Crs.reg in the workspace.
  EXPECT_TRUE(fs::exists(gui.host(Workspace{}.workFile("C.Crs.reg"))));

  // The colour of config.csv on frames and labels; the list keeps its own.
  const Rgb rgb = paletteColour(12);
  const QColor red(rgb.red, rgb.green, rgb.blue);
  for (QWidget* coloured : std::initializer_list<QWidget*>{
           part<QGroupBox>(window, "requiredLibrariesFrame"), part<QGroupBox>(window, "courseNameFrame"),
           part<QGroupBox>(window, "courseFileDateFrame"), part<QGroupBox>(window, "courseFilePathFrame"),
           part<QLabel>(window, "courseName"), part<QLabel>(window, "courseFileDate"),
           part<QLabel>(window, "courseFilePath"), part<QLabel>(window, "missingCount")}) {
    EXPECT_EQ(coloured->palette().color(QPalette::WindowText), red) << coloured->objectName().toStdString();
  }
  // Checked with EXPECT_NE: the library list must not take the text colour.
  EXPECT_NE(part<QListWidget>(window, "requiredLibraries")->palette().color(QPalette::Text), red);

  closeWithOk();
}

// Cacti, which is unknown, gets the message for a missing library. Every stock or unregistered
// name gets the stock message. Neither opens the date changer or disables the course window.
TEST_F(CourseWindowTest, RefusesLibrariesWithoutAFileToDate) {
  CourseWindow& window = open(QStringLiteral("Dune Links"));
  const std::pair<QString, const char*> cases[] = {
      {QStringLiteral("Cacti"), "YOU DONT HAVE THE LIBRARY, CLUELESS !!"},
      {QStringLiteral("Monterey"), "SORRY YOU CANT ALTER DATES ON A STOCK LIBRARY"},
      {QStringLiteral("No File Lib"), "SORRY YOU CANT ALTER DATES ON A STOCK LIBRARY"},
      {QStringLiteral("Far Drive"), "SORRY YOU CANT ALTER DATES ON A STOCK LIBRARY"},
      {QStringLiteral("Whisperwood Golf"), "SORRY YOU CANT ALTER DATES ON A STOCK LIBRARY"},
      {QStringLiteral("buildings"), "SORRY YOU CANT ALTER DATES ON A STOCK LIBRARY"},
  };
  for (const auto& [entry, message] : cases) {
    SCOPED_TRACE(entry.toStdString());
    gui.messages.clear();
    doubleClick(part<QListWidget>(window, "requiredLibraries"), entry);
    EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{message});
    EXPECT_EQ(gui.windows().dateChanger(), nullptr);
    EXPECT_TRUE(window.isEnabled());
  }
  // With nothing selected a double-click does nothing.
  gui.messages.clear();
  QListWidget* libraries = part<QListWidget>(window, "requiredLibraries");
  libraries->clearSelection();
  // The signal names item 0, yet with the selection cleared nothing happens: the window goes by
  // the current selection, not by the item the signal passes.
  Q_EMIT libraries->itemDoubleClicked(libraries->item(0));
  EXPECT_TRUE(gui.messages.shown.empty());
  EXPECT_EQ(gui.windows().dateChanger(), nullptr);
  closeWithOk();
}

// A dated library opens the date changer with the name plus ".clb", the date shown in the entry
// and the registered path. Rocks - Big is split at its first " - ", so the name is Rocks and "Big
// - " becomes part of the date. No library is registered as Rocks, so the path is empty.
TEST_F(CourseWindowTest, HandsADatedLibraryToTheDateChanger) {
  CourseWindow& window = open(QStringLiteral("Dune Links"));
  struct Case {
    QString entry;
    QString fileName;
    QString date;
    QString path;
  };
  const Case cases[] = {
      {QStringLiteral("Oak Trees"), QStringLiteral("Oak Trees.clb"), QString::fromStdString(dateTimeText(kOakTime)),
       QStringLiteral(R"(C:\Golf\Libs\oak.clb)")},
      {QStringLiteral("walls & fences"), QStringLiteral("walls & fences.clb"),
       QString::fromStdString(dateTimeText(kWallsTime)), QStringLiteral(R"(C:\Golf\Libs\walls.clb)")},
      // The name ends at its first " - ": no library bears the shortened name, so no path.
      {QStringLiteral("Rocks - Big"), QStringLiteral("Rocks.clb"),
       QStringLiteral("Big - ") + QString::fromStdString(dateTimeText(kRocksTime)), QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry.toStdString());
    doubleClick(part<QListWidget>(window, "requiredLibraries"), c.entry);
    EXPECT_TRUE(gui.messages.shown.empty());
    DateChangerDialog* dateChanger = gui.windows().dateChanger();
    ASSERT_NE(dateChanger, nullptr);
    EXPECT_TRUE(dateChanger->isVisible());
    EXPECT_EQ(part<QLabel>(*dateChanger, "libraryName")->text(), c.fileName);
    EXPECT_EQ(part<QLabel>(*dateChanger, "currentDate")->text(), c.date);
    EXPECT_EQ(part<QLabel>(*dateChanger, "filePath")->text(), c.path);
    EXPECT_FALSE(window.isEnabled());
    EXPECT_FALSE(main().isEnabled());

    // The course window cannot be closed under the date changer; CANCEL gives it back.
    window.close();
    // The close request is refused while the date changer is open: the same course window is still
    // registered.
    EXPECT_EQ(course(), &window);
    QTest::mouseClick(part<QPushButton>(*dateChanger, "cancelButton"), Qt::LeftButton);
    settle();
    EXPECT_EQ(gui.windows().dateChanger(), nullptr);
    EXPECT_TRUE(window.isEnabled());
    // The main window stays disabled, because the course window is still open above it.
    EXPECT_FALSE(main().isEnabled());
  }
  closeWithOk();
}

// Sets Oak Trees' file to a new date and time through the date changer. The changer confirms with
// "Date changed", closes, and gives control back to the course window, which rebuilds its list
// from the file's new time.
TEST_F(CourseWindowTest, ShowsTheNewDateAfterADateChange) {
  CourseWindow& window = open(QStringLiteral("Dune Links"));
  doubleClick(part<QListWidget>(window, "requiredLibraries"), QStringLiteral("Oak Trees"));
  DateChangerDialog* dateChanger = gui.windows().dateChanger();
  ASSERT_NE(dateChanger, nullptr);
  for (auto [box, text] : {std::pair{part<QLineEdit>(*dateChanger, "dayBox"), "05"},
                           {part<QLineEdit>(*dateChanger, "monthBox"), "02"},
                           {part<QLineEdit>(*dateChanger, "yearBox"), "2007"},
                           {part<QLineEdit>(*dateChanger, "hourBox"), "10"},
                           {part<QLineEdit>(*dateChanger, "minuteBox"), "20"},
                           {part<QLineEdit>(*dateChanger, "secondBox"), "30"}}) {
    // The box is cleared first so that the typed digits replace the text already in it instead of
    // being added to it.
    box->clear();
    QTest::keyClicks(box, QString::fromLatin1(text));
  }
  QTest::mouseClick(part<QPushButton>(*dateChanger, "changeDateButton"), Qt::LeftButton);
  settle();
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"Date changed"});
  EXPECT_EQ(gui.windows().dateChanger(), nullptr);
  EXPECT_EQ(course(), &window);
  EXPECT_TRUE(window.isEnabled());

  const QString newDate = QString::fromStdString(date(R"(C:\Golf\Libs\oak.clb)"));
  // The new date must differ from kOakTime, or the entry check below could pass on the old list.
  ASSERT_NE(newDate, QString::fromStdString(dateTimeText(kOakTime)));
  EXPECT_EQ(part<QListWidget>(window, "requiredLibraries")->count(), 9);  // rebuilt, not added to
  EXPECT_EQ(items(part<QListWidget>(window, "requiredLibraries")).filter(QStringLiteral("Oak Trees")),
            QStringList{QStringLiteral("Oak Trees - ") + newDate});

  // Reopening the changer shows the date that was just written, so the changer reads it again and
  // does not keep the old one.
  doubleClick(part<QListWidget>(window, "requiredLibraries"), QStringLiteral("Oak Trees"));
  dateChanger = gui.windows().dateChanger();
  ASSERT_NE(dateChanger, nullptr);
  EXPECT_EQ(part<QLabel>(*dateChanger, "currentDate")->text(), newDate);
  QTest::mouseClick(part<QPushButton>(*dateChanger, "cancelButton"), Qt::LeftButton);
  settle();
  closeWithOk();
}

// Each course that cannot be read fully still opens, with exactly one message, and shows whatever
// it could read. Nowhere has no file named for it. Ghost has a path whose file is missing. Short
// lists only Cacti. Rock n Roll lists Gone Lib as missing because its file is gone. Each window
// closes through the frame just as it does with OK.
TEST_F(CourseWindowTest, SaysWhatItCouldNotReadAndCanStillBeClosed) {
  struct Case {
    QString course;
    std::string messageStart;
    QString path;
    QStringList entries;
    QString missing;
  };
  const Case cases[] = {
      {QStringLiteral("Nowhere"), "The game's registry names no file for the course Nowhere", QString(), {}, QString()},
      {QStringLiteral("Ghost"),
       "The course file of Ghost cannot be read",
       QStringLiteral(R"(C:\Golf\Courses\ghost.crs)"),
       {},
       QString()},
      {QStringLiteral("Short"),
       R"(The course file C:\Golf\Courses\short.crs is only 812 bytes long)",
       QStringLiteral(R"(C:\Golf\Courses\short.crs)"),
       {QStringLiteral("Cacti   (--> MISSING <--)")},
       QStringLiteral(" 1 Missing Libraries")},
      // Listed without its quotes, found through the same cleaning; its library's file is gone.
      {QStringLiteral("Rock n Roll"),
       R"(The library Gone Lib is registered with the file C:\Golf\Libs\gone.clb)",
       QStringLiteral(R"(C:\Golf\Courses\rock.crs)"),
       {QStringLiteral("Gone Lib   (--> MISSING <--)"),
        QStringLiteral("Oak Trees - ") + QString::fromStdString(dateTimeText(kOakTime))},
       QStringLiteral(" 1 Missing Libraries")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.course.toStdString());
    gui.messages.clear();
    CourseWindow& window = open(c.course);
    ASSERT_EQ(gui.messages.shown.size(), 1u);
    // Only the start of each message is fixed. The rest is left to the window.
    EXPECT_TRUE(gui.messages.shown[0].text.starts_with(c.messageStart)) << gui.messages.shown[0].text;
    EXPECT_EQ(part<QLabel>(window, "courseName")->text(), c.course);
    EXPECT_EQ(part<QLabel>(window, "courseFilePath")->text(), c.path);
    EXPECT_EQ(items(part<QListWidget>(window, "requiredLibraries")), c.entries);
    EXPECT_EQ(part<QLabel>(window, "missingCount")->text(), c.missing);
    // Closed by the frame's close control: as OK.
    window.close();
    settle();
    EXPECT_EQ(course(), nullptr);
    EXPECT_TRUE(main().isEnabled());
  }
}

// A region of separators alone gives one empty library name: three spaces before the marker,
// counted as one missing library and refused like any missing library.
TEST_F(CourseWindowTest, ARegionOfSeparatorsListsOneEmptyMissingName) {
  CourseWindow& window = open(QStringLiteral("Blank Region"));
  EXPECT_EQ(items(part<QListWidget>(window, "requiredLibraries")), QStringList{QStringLiteral("   (--> MISSING <--)")});
  EXPECT_EQ(part<QLabel>(window, "missingCount")->text(), QStringLiteral(" 1 Missing Libraries"));
  doubleClick(part<QListWidget>(window, "requiredLibraries"), QStringLiteral("   (--> MISSING <--)"));
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"YOU DONT HAVE THE LIBRARY, CLUELESS !!"});
  closeWithOk();
}

TEST_F(CourseWindowTest, EachLoadStartsFromNothing) {
  CourseWindow* first = &open(QStringLiteral("Dune Links"));
  // Calling load again on the open window rebuilds the list instead of appending to it, so the
  // count stays at nine.
  first->load(7);  // the reload of a date change: the same list, not twice
  EXPECT_EQ(part<QListWidget>(*first, "requiredLibraries")->count(), 9);
  closeWithOk();

  // A second course opened after the first shows only its own name, path and libraries, with
  // nothing left over from Dune Links.
  CourseWindow& second = open(QStringLiteral("Cedar Hollow"));
  EXPECT_EQ(part<QLabel>(second, "courseName")->text(), QStringLiteral("Cedar Hollow"));
  EXPECT_EQ(part<QLabel>(second, "courseFilePath")->text(), QStringLiteral(R"(C:\Golf\Courses\cedar.crs)"));
  // Names compare exactly: "Buildings" is not the stock "buildings".
  EXPECT_EQ(items(part<QListWidget>(second, "requiredLibraries")),
            (QStringList{QStringLiteral("Buildings   (--> MISSING <--)"),
                         QStringLiteral("Oak Trees - ") + QString::fromStdString(dateTimeText(kOakTime))}));
  EXPECT_EQ(part<QLabel>(second, "missingCount")->text(), QStringLiteral(" 1 Missing Libraries"));
  EXPECT_TRUE(gui.messages.shown.empty());
  closeWithOk();
}

}  // namespace
}  // namespace fwx
