/*
 * Opens the course window and its date changer over a prefix with one course that needs the
 * library Harbour Walls, then changes the course or library file on disk underneath them and
 * checks the messages and the files left behind. The fixture builds the prefix and starts the
 * session in SetUp. Each test loops over faults: it opens windows by double-clicking list rows,
 * applies the fault with apply, checks the result and closes the course window with
 * closeCourseWindow. It then restores or removes what the fault left, so the next fault starts
 * from a known state.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"
#include "courses/ui/CourseWindow.h"
#include "filetime/ui/DateChangerDialog.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/FileSnapshot.h"

namespace fwx {
namespace {

using test::part;

namespace fs = std::filesystem;
using test::doubleClick;

void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
// Delivers pending deferred deletions, so a window released with deleteLater is destroyed before
// the next check reads the window pointers.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// What happens to a file on disk while the window that listed it is open.
enum class Fault { Vanishes, BecomesAFolder, BecomesReadOnly };

void apply(Fault fault, const fs::path& file) {
  switch (fault) {
    case Fault::Vanishes: fs::remove(file); break;
    // The path still exists but is a non-empty folder, so it is no regular file and a plain
    // fs::remove cannot delete it; this is why the tests clean up with remove_all.
    case Fault::BecomesAFolder:
      fs::remove(file);
      fs::create_directories(file / "inside");
      break;
    // Leaves only owner and group read, clearing every write bit; the bytes stay readable.
    case Fault::BecomesReadOnly: fs::permissions(file, fs::perms::owner_read | fs::perms::group_read); break;
  }
}

// A course that needs one library with a file to date.
class CourseWindowFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::PrefixBuilder builder(gui.prefixRoot());
    fixture::Library library;
    library.name = "Harbour Walls";
    library.filename = "C:\\Golf\\harbour.clb";
    builder.addLibrary(library);
    fixture::Course course;
    course.name = "Dune Links";
    course.filename = "C:\\Golf\\dune.crs";
    // The region names two libraries, but only Harbour Walls is given a library file here.
    course.region = fixture::libraryRegion({"Harbour Walls", "buildings"});
    builder.addCourse(course);
    builder.setIdentity("Bob");
    builder.write();
    ASSERT_TRUE(gui.start());
  }
  MainWindow& main() { return gui.windows().mainWindow(); }
  CourseWindow* course() { return gui.windows().courseWindow(); }
  fs::path courseFile() { return gui.host("C:\\Golf\\dune.crs"); }
  fs::path libraryFile() { return gui.host("C:\\Golf\\harbour.clb"); }
  // Precondition: the course window is open. After OK and settle its pointer must be null and the
  // main window enabled again.
  void closeCourseWindow() {
    ASSERT_NE(course(), nullptr);
    click(part<QPushButton>(*course(), "okButton"));
    settle();
    EXPECT_EQ(course(), nullptr);
    EXPECT_TRUE(main().isEnabled());
  }

  test::GuiSession gui;
};

TEST_F(CourseWindowFaults, ACourseFileGoneSinceTheListWasMadeIsReported) {
  // Only the faults that take the course file away are tried; a read-only course file is still
  // readable.
  for (Fault fault : {Fault::Vanishes, Fault::BecomesAFolder}) {
    SCOPED_TRACE(static_cast<int>(fault));
    gui.messages.clear();
    apply(fault, courseFile());
    doubleClick(part<QListWidget>(main(), "installedCourses"), QStringLiteral("Dune Links"));
    ASSERT_NE(course(), nullptr);
    // Exactly one message, naming the course, and the window still opens, with an empty library
    // list.
    ASSERT_EQ(gui.messages.shown.size(), 1u);
    const std::string& text = gui.messages.shown[0].text;
    EXPECT_NE(text.find("Dune Links"), std::string::npos) << text;
    EXPECT_NE(text.find("cannot be read"), std::string::npos) << text;
    EXPECT_EQ(part<QListWidget>(*course(), "requiredLibraries")->count(), 0);
    closeCourseWindow();
    // remove_all clears a folder left by BecomesAFolder; after Vanishes the path is already gone
    // and fs::remove only returns false.
    fs::remove_all(courseFile());
  }
}

// A read-only file is removed the POSIX way (Windows refuses it).
#ifndef _WIN32
TEST_F(CourseWindowFaults, ALibraryFileChangedUnderTheDateChangerIsReportedAndLeftAlone) {
  // The course window, loaded again after the change, messages a library file that is gone.
  const std::string listedAsMissing =
      "The library Harbour Walls is registered with the file C:\\Golf\\harbour.clb, which is missing or "
      "unreadable; it is listed as missing.";
  // Expected messages in the order shown; all but the last are compared whole.
  const struct {
    Fault fault;
    std::vector<std::string> messages;  // the last one as it begins
  } cases[] = {
      {Fault::BecomesReadOnly, {"An error occurred, blame Wex"}},
      {Fault::Vanishes, {"File doesnt exist", "An error occurred, blame Wex", listedAsMissing}},
      {Fault::BecomesAFolder, {"File doesnt exist", "An error occurred, blame Wex", listedAsMissing}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fault));
    gui.messages.clear();
    doubleClick(part<QListWidget>(main(), "installedCourses"), QStringLiteral("Dune Links"));
    ASSERT_NE(course(), nullptr);
    doubleClick(part<QListWidget>(*course(), "requiredLibraries"), QStringLiteral("Harbour Walls - "));
    DateChangerDialog* dialog = gui.windows().dateChanger();
    ASSERT_NE(dialog, nullptr);

    // The fault comes after the dialog has opened on the intact file. The snapshot is taken after
    // the fault, so the check is that Change Date leaves the faulted state as it found it.
    apply(c.fault, libraryFile());
    const test::Snapshot before = test::snapshot(libraryFile());
    for (auto [box, text] : {std::pair{part<QLineEdit>(*dialog, "dayBox"), "01"},
                             {part<QLineEdit>(*dialog, "monthBox"), "02"},
                             {part<QLineEdit>(*dialog, "yearBox"), "2005"},
                             {part<QLineEdit>(*dialog, "hourBox"), "10"},
                             {part<QLineEdit>(*dialog, "minuteBox"), "11"},
                             {part<QLineEdit>(*dialog, "secondBox"), "12"}}) {
      box->clear();
      QTest::keyClicks(box, QString::fromLatin1(text));
    }
    click(part<QPushButton>(*dialog, "changeDateButton"));  // Change Date
    settle();

    std::vector<std::string> shown = gui.messages.texts();
    // Cuts the last shown text to the length of the expected start, and only when the counts
    // match, so a wrong count still fails showing the full texts. For example, the missing-library
    // message may run on past "listed as missing.".
    if (shown.size() == c.messages.size()) shown.back().resize(std::min(shown.back().size(), c.messages.back().size()));
    EXPECT_EQ(shown, c.messages) << gui.messages.texts().back();
    if (c.fault == Fault::BecomesReadOnly) {
      EXPECT_FALSE(gui.messages.shown.back().detail.empty()) << "the system's reason goes with it";
    }
    EXPECT_EQ(test::snapshot(libraryFile()), before) << "bytes and date as they were";
    EXPECT_EQ(gui.windows().dateChanger(), nullptr);
    closeCourseWindow();

    // Recreating a regular file also drops the read-only permissions and replaces a folder, so
    // every case starts from the same file.
    fs::remove_all(libraryFile());
    std::ofstream(libraryFile()) << "FWX TEST LIBRARY Harbour Walls\n";
  }
}
#endif

}  // namespace
}  // namespace fwx
