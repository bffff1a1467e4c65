// POSIX only (drive D of the test prefix, which a Wine prefix's link gives).
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "GuiSession.h"
#include "WindowTestHelpers.h"
#include "courses/ui/CourseWindow.h"
#include "courses/ui/LibraryCheckWindow.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/WineMachine.h"
#include "platform/files/TextFile.h"
#include "session/ColourAndNameFiles.h"
#include "support/FileContent.h"
#include "support/WaitUntil.h"
#include "widgets/ListBox.h"

namespace fwx {
namespace {

using test::part;
namespace fs = std::filesystem;

using Rows = std::vector<std::vector<std::string>>;

// What the hint says of a missing library installed under another spelling.
constexpr const char* kLighthouseHint =
    "the game will not find it: it is installed as \"Lighthouse Props\", but the game takes a library only by "
    "the exact name the course asks for, \"lighthouse props\". Install the library under that name (the "
    "version the course was made with), or ask the course's maker which one it needs.";

// The cells of a table as it shows them (UTF-8), row by row.
Rows cells(const QTableView* table) {
  // Reads every cell through the table's model with data()'s default role, Qt::DisplayRole, so
  // each entry is the text the cell shows, and the rows come in the order the view presents them
  // after a sortByColumn.
  Rows rows;
  const QAbstractItemModel* model = table->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    std::vector<std::string> cellsOfRow;
    for (int column = 0; column < model->columnCount(); ++column) {
      cellsOfRow.push_back(model->index(row, column).data().toString().toStdString());
    }
    rows.push_back(cellsOfRow);
  }
  return rows;
}

// Double-clicks the row whose first cell is `first`, as the user does.
void doubleClickRow(QTableView* table, const QString& first) {
  // Only the first row whose first column equals `first` exactly is clicked; when none matches, a
  // non-fatal failure is recorded and the test carries on without any click.
  const QAbstractItemModel* model = table->model();
  for (int row = 0; row < model->rowCount(); ++row) {
    const QModelIndex index = model->index(row, 0);
    if (index.data().toString() != first) continue;
    const QPoint centre = table->visualRect(index).center();
    // A plain click comes before the double-click so the view has seen a press on the cell, as a
    // real mouse delivers it; the point is the centre of the cell in viewport coordinates, which
    // is what visualRect gives.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
    return;
  }
  ADD_FAILURE() << "no row " << first.toStdString();
}

// Holds the check before its third course until it is cancelled.
LibraryCheckWindow::CourseHook holdFromThirdCourse() {
  // The counter sits in a shared_ptr so every copy of the returned function shares one count.
  // Traced: the first call makes it 1 and returns, the second makes it 2 and returns, the third
  // makes it 3 and blocks, so two courses are done when the check stops.
  auto reached = std::make_shared<int>(0);
  return [reached](const std::atomic<bool>& cancelRequested) {
    if (++*reached < 3) return;
    // The lambda reads cancelRequested by reference, which stays valid because the wait runs
    // inside this call; if waitUntil returns false, the failure is recorded and the hook returns,
    // letting the check go on.
    EXPECT_TRUE(test::waitUntil([&] { return cancelRequested.load(); })) << "never cancelled";
  };
}

// The prefix's machine, which belongs to the thread that made it: every call from another
// thread is counted.
class InterfaceThreadMachine : public Machine {
 public:
  // owner_ is set by its default initializer while this constructor runs, so the thread that
  // builds the machine is the one whose calls count as callsHere.
  explicit InterfaceThreadMachine(const fs::path& prefix) : wine_(WinePrefix(prefix)) {}

  // Each override counts the call and then forwards it to wine_, so the answers match those of a
  // plain WineMachine over the same prefix.
  std::string description() const override {
    count();
    return wine_.description();
  }
  std::optional<fs::path> hostPath(std::string_view windowsPath) const override {
    count();
    return wine_.hostPath(windowsPath);
  }
  Expected<std::optional<std::string>> registryKeyExport(std::string_view key) override {
    count();
    return wine_.registryKeyExport(key);
  }

  // Atomic because the checking thread may increment them while the test thread reads them;
  // mutable because the const overrides count too.
  mutable std::atomic<int> callsHere{0};
  mutable std::atomic<int> callsFromOtherThreads{0};

 private:
  // The conditional picks one of the two counters as an lvalue, and the increment applies to
  // whichever was picked.
  void count() const { ++(std::this_thread::get_id() == owner_ ? callsHere : callsFromOtherThreads); }

  WineMachine wine_;
  const std::thread::id owner_ = std::this_thread::get_id();
};

class LibraryCheckWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The expected counts in the tests below (12 courses, 3 of them lacking one library each) come
    // from this prefix.
    fixture::buildDemoPrefix(gui.prefixRoot(), "Wex");
    ASSERT_TRUE(gui.start());
    ASSERT_TRUE(main().isVisible());
  }
  MainWindow& main() { return gui.windows().mainWindow(); }
  // The lines of the main window's list box, passed to the windows these tests build directly
  // rather than through the menu.
  std::vector<std::string> installedLibraries() { return part<ListBox>(main(), "installedLibraries")->lines(); }

  // Game > Library Check... in the main window's menu bar; the check runs to its end.
  LibraryCheckWindow& openFromMenu() {
    part<QAction>(main(), "libraryCheckAction")->trigger();
    LibraryCheckWindow* window = gui.windows().libraryCheckWindow();
    // A throw rather than ASSERT, because gtest's fatal assertions can only be used in functions
    // returning void, and this one returns a reference.
    if (window == nullptr) throw std::runtime_error("no library check window");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(main().isEnabled());
    // Waits up to ten seconds while processing events for the background check to end; on a
    // timeout the expectation fails but the window is still returned.
    EXPECT_TRUE(QTest::qWaitFor([window] { return !window->isChecking(); }, 10000));
    return *window;
  }

  test::GuiSession gui;
};

TEST_F(LibraryCheckWindowTest, FromTheGameMenuToTheCourseWindowOfACourseThatLacksALibrary) {
  QAction* action = part<QAction>(main(), "libraryCheckAction");
  EXPECT_EQ(action->text(), QStringLiteral("&Library Check..."));
  EXPECT_TRUE(part<QMenu>(main(), "gameMenu")->actions().contains(action));

  LibraryCheckWindow& window = openFromMenu();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Library Check"));
  // Opening the check and running it to its end shows no message.
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(part<QLabel>(window, "summary")->text(),
            QStringLiteral("3 of 12 courses need libraries you don't have; 3 different libraries are missing"));
  // A check that ends quickly never shows its progress panel; the panel appears only after a
  // delay.
  EXPECT_FALSE(part<QWidget>(window, "progressPanel")->isVisible());

  auto* courses = part<QTableView>(window, "coursesTable");
  const Rows expectedCourses = {
      {"Beacon Point", "lighthouse props", "1", R"(C:\Golf3\Courses\beacon.crs)", ""},
      {"Old Quarry Course", "Quarry Machinery", "1", R"(C:\Golf3\Courses\oldqry.crs)", ""},
      {"Sandpiper Bay", "Seabird Flocks", "1", R"(D:\GolfAddons\sandpipr.crs)", ""},
  };
  EXPECT_EQ(cells(courses), expectedCourses);
  // Only lighthouse props has a hint: the installed library differs from it in case alone.
  const Rows expectedLibraries = {
      {"lighthouse props", "1", kLighthouseHint},
      {"Quarry Machinery", "1", ""},
      {"Seabird Flocks", "1", ""},
  };
  EXPECT_EQ(cells(part<QTableView>(window, "librariesTable")), expectedLibraries);
  // Each lacks one library of its own: each library makes one course playable, by name.
  EXPECT_EQ(part<ListBox>(window, "planSteps")->lines(),
            (std::vector<std::string>{"1. lighthouse props: 1 course playable", "2. Quarry Machinery: +1, 2 in all",
                                      "3. Seabird Flocks: +1, 3 in all"}));

  // The course opens as from Installed Courses, over the check, which waits behind it.
  doubleClickRow(courses, QStringLiteral("Old Quarry Course"));
  CourseWindow* course = gui.windows().courseWindow();
  ASSERT_NE(course, nullptr);
  EXPECT_TRUE(course->isVisible());
  EXPECT_EQ(part<QLabel>(*course, "courseName")->text(), QStringLiteral("Old Quarry Course"));
  EXPECT_EQ(part<QLabel>(*course, "missingCount")->text(), QStringLiteral(" 1 Missing Libraries"));
  // While the course window is open, both the check and the main window are disabled.
  EXPECT_FALSE(window.isEnabled());
  EXPECT_FALSE(main().isEnabled());

  test::click(part<QPushButton>(*course, "okButton"));
  test::settle();
  // test::settle lets the closed course window be destroyed, so the lookup gives null and the
  // check is enabled again.
  EXPECT_EQ(gui.windows().courseWindow(), nullptr);
  EXPECT_TRUE(window.isEnabled());
  // The main window stays disabled until the check window itself closes.
  EXPECT_FALSE(main().isEnabled());

  test::click(part<QPushButton>(window, "closeButton"));
  test::settle();
  EXPECT_EQ(gui.windows().libraryCheckWindow(), nullptr);
  EXPECT_TRUE(main().isEnabled());
}

// Sorting by name descending puts Seabird Flocks first. All three counts are 1, so sorting by
// count tests only the tie order: the ranking, with lighthouse props first, comes back instead of
// the name order that the previous sort left.
TEST_F(LibraryCheckWindowTest, TablesSortByAnyColumnAndTheRankingComesBack) {
  LibraryCheckWindow& window = openFromMenu();
  auto* libraries = part<QTableView>(window, "librariesTable");
  libraries->sortByColumn(0, Qt::DescendingOrder);
  EXPECT_EQ(cells(libraries).front().front(), "Seabird Flocks");
  libraries->sortByColumn(1, Qt::DescendingOrder);
  EXPECT_EQ(cells(libraries).front().front(), "lighthouse props");
}

TEST_F(LibraryCheckWindowTest, SavesEitherTableAsCsvInItsShownOrder) {
  LibraryCheckWindow& window = openFromMenu();
  // The parent of the prefix root, so the saved files lie outside the prefix.
  const fs::path folder = gui.prefixRoot().parent_path();
  QString title;
  QString suggested;
  fs::path answer = folder / "missing.csv";
  // Stands in for the file dialog: it records the title and the suggested path, and it returns
  // `answer`, captured by reference, so reassigning `answer` later changes the path the next save
  // gets.
  window.setSaveFileChooser([&](QWidget*, const QString& asked, const QString& suggestion) {
    title = asked;
    suggested = suggestion;
    return QString::fromStdString(answer.string());
  });

  // The same Save... as Who Lacks What, starting in Documents; a message says where it went.
  for (const char* save : {"saveLibrariesButton", "saveCoursesButton"}) {
    EXPECT_EQ(part<QPushButton>(window, save)->text(), QStringLiteral("Save...")) << save;
  }
  EXPECT_TRUE(part<QLabel>(window, "savedNote")->text().isEmpty());
  test::click(part<QPushButton>(window, "saveLibrariesButton"));
  EXPECT_EQ(title, QStringLiteral("Save the missing libraries"));
  EXPECT_EQ(suggested, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                           .filePath(QStringLiteral("Missing libraries.csv")));
  EXPECT_EQ(part<QLabel>(window, "savedNote")->text(),
            QStringLiteral("Saved the missing libraries to ") + QString::fromStdString(answer.string()));
  // CRLF line ends; the hint field holds commas and quotes, so it is wrapped in quotes with each
  // inner quote doubled, while plain fields stay unquoted.
  EXPECT_EQ(test::fileContent(answer),
            "Missing Library,Courses Needing It,Hint\r\n"
            "lighthouse props,1,\"the game will not find it: it is installed as \"\"Lighthouse Props\"\", but the game "
            "takes a library only by the exact name the course asks for, \"\"lighthouse props\"\". Install the "
            "library under that name (the version the course was made with), or ask the course's maker which one "
            "it needs.\"\r\n"
            "Quarry Machinery,1,\r\n"
            "Seabird Flocks,1,\r\n");

  answer = folder / "courses.csv";
  // The courses are sorted by name descending before the save, so the file's rows must follow that
  // shown order, not the check's.
  part<QTableView>(window, "coursesTable")->sortByColumn(0, Qt::DescendingOrder);
  test::click(part<QPushButton>(window, "saveCoursesButton"));
  // Each "\\" in the literal is one backslash, so the Windows paths are written out as shown.
  EXPECT_EQ(test::fileContent(answer),
            "Course,Missing Libraries,How Many,Course File,Note\r\n"
            "Sandpiper Bay,Seabird Flocks,1,D:\\GolfAddons\\sandpipr.crs,\r\n"
            "Old Quarry Course,Quarry Machinery,1,C:\\Golf3\\Courses\\oldqry.crs,\r\n"
            "Beacon Point,lighthouse props,1,C:\\Golf3\\Courses\\beacon.crs,\r\n");
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{});
  EXPECT_EQ(title, QStringLiteral("Save the courses that lack libraries"));
  EXPECT_EQ(part<QLabel>(window, "savedNote")->text(),
            QStringLiteral("Saved the courses that lack libraries to ") + QString::fromStdString(answer.string()));

  // A folder that is not there: the user is told, nothing is written.
  answer = folder / "no such folder" / "courses.csv";
  test::click(part<QPushButton>(window, "saveCoursesButton"));
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_NE(gui.messages.shown[0].text.find("cannot be saved"), std::string::npos);
  EXPECT_FALSE(fs::exists(answer));
  // The note left by the earlier successful save is cleared by the failed one.
  EXPECT_TRUE(part<QLabel>(window, "savedNote")->text().isEmpty()) << "no note of a file that was not saved";

  // No file chosen: nothing happens.
  gui.messages.clear();
  // An empty path stands for a cancelled dialog: no message and no file.
  window.setSaveFileChooser([](QWidget*, const QString&, const QString&) { return QString(); });
  test::click(part<QPushButton>(window, "saveCoursesButton"));
  EXPECT_TRUE(gui.messages.shown.empty());
}

TEST_F(LibraryCheckWindowTest, ShowsProgressAndCancelWhileTheCheckTakesLongerThanABlink) {
  LibraryCheckWindow window(gui.session(), installedLibraries());
  // The hook is set before load, so it sees the check's courses from the first one on.
  window.setCourseHookForTesting(holdFromThirdCourse());
  QSignalSpy ended(&window, &LibraryCheckWindow::checkEnded);
  window.show();
  // load starts the check and returns at once, which is why isChecking is already true on the next
  // line.
  window.load(kDefaultTextColour);
  EXPECT_TRUE(window.isChecking());
  EXPECT_FALSE(part<QWidget>(window, "progressPanel")->isVisible());
  // The window keeps answering while the check is held: its progress shows after the delay.
  EXPECT_TRUE(QTest::qWaitFor([&] { return part<QWidget>(window, "progressPanel")->isVisible(); }, 5000));
  // The hook holds before the third course, so progress stops at 2; the maximum is the prefix's 12
  // courses.
  EXPECT_TRUE(QTest::qWaitFor([&] { return part<QProgressBar>(window, "progressBar")->value() == 2; }, 5000));
  EXPECT_EQ(part<QProgressBar>(window, "progressBar")->maximum(), 12);

  test::click(part<QPushButton>(window, "cancelButton"));
  // Cancelling sets the flag the held hook waits on, letting the check end; checkEnded must then
  // have fired exactly once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isChecking(); }, 5000));
  EXPECT_EQ(ended.count(), 1);
  EXPECT_EQ(part<QLabel>(window, "summary")->text(), QStringLiteral("Check cancelled after 2 of 12 courses."));
  EXPECT_FALSE(part<QWidget>(window, "progressPanel")->isVisible());
  // A cancelled check shows no course rows, and the course save is disabled.
  EXPECT_EQ(part<QTableView>(window, "coursesTable")->model()->rowCount(), 0);
  EXPECT_FALSE(part<QPushButton>(window, "saveCoursesButton")->isEnabled());
  // No plan from a part of the courses.
  EXPECT_EQ(part<ListBox>(window, "planSteps")->count(), 0);
  EXPECT_FALSE(part<QPushButton>(window, "savePlanButton")->isEnabled());
}

TEST_F(LibraryCheckWindowTest, ClosesMidCheckWithoutWaitingForTheRest) {
  // Heap-allocated with WA_DeleteOnClose so closing deletes it; the QPointer taken below turns
  // null on that deletion.
  auto* window = new LibraryCheckWindow(gui.session(), installedLibraries());
  window->setCourseHookForTesting(holdFromThirdCourse());
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  window->load(kDefaultTextColour);
  EXPECT_TRUE(QTest::qWaitFor([&] { return part<QWidget>(*window, "progressPanel")->isVisible(); }, 5000));
  QPointer<LibraryCheckWindow> watched = window;
  // The check is held: only the cancel that the closing window gives lets it end.
  window->close();
  // If closing had to wait for the held check, the window would not yet be destroyed here and the
  // QPointer would not be null.
  test::settle();
  EXPECT_TRUE(watched.isNull());
}

TEST_F(LibraryCheckWindowTest, TheCheckingThreadTouchesNoMachineAndFindsTheSame) {
  // The menu run supplies the expected tables, and a second run over a counting machine must find
  // the same rows.
  LibraryCheckWindow& fromMenu = openFromMenu();
  const Rows expectedCourses = cells(part<QTableView>(fromMenu, "coursesTable"));
  const Rows expectedLibraries = cells(part<QTableView>(fromMenu, "librariesTable"));
  ASSERT_EQ(expectedCourses.size(), 3u);

  // Built on the test thread, so that thread is its owner; the Session shares the GUI's message
  // sink, which must stay empty.
  InterfaceThreadMachine machine(gui.prefixRoot());
  Session session{machine, gui.messages};
  LibraryCheckWindow window(session, installedLibraries());
  window.show();
  window.load(kDefaultTextColour);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isChecking(); }, 10000));
  // Calls on this thread show the reading happens before the check; no calls from other threads
  // show the checking thread uses only what was read in advance.
  EXPECT_GT(machine.callsHere, 0) << "the registry and the file places are read before the check";
  EXPECT_EQ(machine.callsFromOtherThreads, 0);
  EXPECT_EQ(cells(part<QTableView>(window, "coursesTable")), expectedCourses);
  EXPECT_EQ(cells(part<QTableView>(window, "librariesTable")), expectedLibraries);
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{});
}

TEST_F(LibraryCheckWindowTest, FollowsTheProgramsTextColour) {
  // The number written to config.csv, 12, is expected back as the WindowText colour
  // paletteQColor(12) of each named frame and the summary.
  ASSERT_TRUE(writeTextLines(gui.host(R"(C:\Program Files\Tarvesk's Fairwaydex\work\config.csv)"), {"12"}));
  LibraryCheckWindow& window = openFromMenu();
  for (const char* name : {"summary", "coursesFrame", "librariesFrame", "planFrame"}) {
    EXPECT_EQ(part<QWidget>(window, name)->palette().color(QPalette::WindowText), test::paletteQColor(12)) << name;
  }
}

}  // namespace
}  // namespace fwx
