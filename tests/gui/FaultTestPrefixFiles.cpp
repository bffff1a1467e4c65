// The real windows over a prefix holding what the utility does not expect where its files
// belong: they open, say what is wrong and lose nothing, and never wait on a pipe.
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"
#include "courses/ui/CourseWindow.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "startup/ui/NamePrompt.h"
#include "support/FileSnapshot.h"
#include "support/NonFiles.h"
#include "widgets/QtText.h"

namespace fwx {
namespace {

using test::part;

namespace fs = std::filesystem;
using test::NonFile;
using test::Snapshot;
using test::snapshot;

void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }
#ifndef _WIN32
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
#endif
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

void select(QListWidget* list, const std::string& startsWith) {
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->text().startsWith(toQt(GameText{startsWith}))) {
      list->setCurrentRow(row);
      return;
    }
  }
  ADD_FAILURE() << "no item starting with " << startsWith;
}

// A player Bob with two courses, and lists from Amy and Carl; `moreLists` are written as their
// host names stand.
void buildPrefix(const fs::path& root, const std::vector<std::pair<std::string, std::string>>& moreLists = {}) {
  fixture::PrefixBuilder builder(root);
  for (const char* name : {"Dune Links", "Pebble Cove"}) {
    builder.addCourse({name, std::string("C:\\Golf\\") + name + ".crs", "", fixture::libraryRegion({"buildings"})});
  }
  builder.addPlayerList({"Amy", {"Dune Links", "Pebble Cove", "Zulu"}});
  builder.addPlayerList({"Carl", {"Pebble Cove"}});
  builder.setIdentity("Bob");
  builder.write();
  const fs::path lists = *WinePrefix(root).hostPath(Workspace{}.listFolder);
  for (const auto& [hostName, bytes] : moreLists) std::ofstream(lists / hostName, std::ios::binary) << bytes;
}

class PrefixFileWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    gui = std::make_unique<test::GuiSession>();
    buildPrefix(gui->prefixRoot());
  }
  MainWindow& main() { return gui->windows().mainWindow(); }
  fs::path host(const std::string& windowsPath) { return gui->host(windowsPath); }
  fs::path listFolder() { return host(Workspace{}.listFolder); }
  void viewList(const std::string& player) {
    select(part<QListWidget>(main(), "storedLists"), player + "  ");
    click(part<QPushButton>(main(), "viewListButton"));  // View List
  }
  std::vector<std::string> messages() {
    std::vector<std::string> texts = gui->messages.texts();
    gui->messages.clear();
    return texts;
  }

  std::unique_ptr<test::GuiSession> gui;
};

// system.reg, config.csv or ident.sig as a pipe, a link to one, a link to a device or a socket:
// the program starts without waiting; a registry it cannot read is reported and empties no list.
// Pipes, sockets and device links in a file's place are POSIX's (tests/support/NonFiles.h).
#ifndef _WIN32
TEST_F(PrefixFileWindows, StartUpNeverWaitsOnWhatStandsInPlaceOfItsFiles) {
  const struct {
    const char* file;
    const char* windowsPath;  // nothing: system.reg
  } files[] = {
      {"system.reg", nullptr},
      {"config.csv", "C:\\Program Files\\Tarvesk's Fairwaydex\\work\\config.csv"},
      {"ident.sig", "C:\\Program Files\\Tarvesk's Fairwaydex\\ident.sig"},
  };
  for (const auto& file : files) {
    for (NonFile kind : test::kEveryNonFile) {
      SCOPED_TRACE(std::string(file.file) + " is " + test::describe(kind));
      SetUp();
      const fs::path place = file.windowsPath ? host(file.windowsPath) : gui->prefixRoot() / "system.reg";
      const Snapshot lists = snapshot(listFolder());
      std::optional<fs::path> pipe;
      ASSERT_TRUE(test::makeNonFile(kind, place, pipe));

      EXPECT_TRUE(test::runsWithoutWaitingOn(pipe, [&] { ASSERT_TRUE(gui->start()); })) << "it waited on the pipe";

      const std::vector<std::string> shown = messages();
      if (std::string(file.file) == "ident.sig") {
        EXPECT_TRUE(gui->windows().namePrompt().isVisible()) << "no name read: the name is asked for";
        EXPECT_TRUE(shown.empty());
      } else {
        EXPECT_TRUE(main().isVisible());
      }
      if (std::string(file.file) == "config.csv") {
        EXPECT_TRUE(shown.empty());
      }
      if (std::string(file.file) == "system.reg") {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(contains(shown[0], place.string())) << shown[0];
        EXPECT_EQ(snapshot(listFolder()), lists) << "no list is written or emptied";
        EXPECT_EQ(part<QListWidget>(main(), "storedLists")->count(), 2) << "Amy and Carl";
      }
      gui.reset();
    }
  }
}
#endif

// A course list that is a pipe or a device: View List and COMPARE say it cannot be read and
// show what they showed before; a course file that is one: the course window says so.
// Pipes, sockets and device links in a file's place are POSIX's (tests/support/NonFiles.h).
#ifndef _WIN32
TEST_F(PrefixFileWindows, ViewListCompareAndTheCourseWindowNeverWaitOnAList) {
  ASSERT_TRUE(gui->start());
  ASSERT_TRUE(messages().empty());
  for (const char* player : {"Amy", "Carl"}) {
    viewList(player);
    click(part<QPushButton>(main(), "addButton"));  // <<ADD
  }
  ASSERT_EQ(part<QListWidget>(main(), "playersInGame")->count(), 2);
  const fs::path amy = host(Workspace{}.playerCourseList("Amy"));
  const fs::path course = host("C:\\Golf\\Dune Links.crs");

  for (NonFile kind : test::kEveryNonFile) {
    SCOPED_TRACE(test::describe(kind));
    std::optional<fs::path> pipe;
    ASSERT_TRUE(test::makeNonFile(kind, amy, pipe));
    viewList("Carl");
    const QStringList shownBefore = test::items(part<QListWidget>(main(), "installedCourses"));
    const QString captionBefore = part<QLabel>(main(), "courseCount")->text();

    EXPECT_TRUE(test::runsWithoutWaitingOn(pipe, [&] { viewList("Amy"); })) << "View List waited on the pipe";
    EXPECT_TRUE(test::runsWithoutWaitingOn(pipe, [&] { click(part<QPushButton>(main(), "compareButton")); }))
        << "COMPARE waited on the pipe";
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 2u);
    for (const auto& text : shown) EXPECT_TRUE(contains(text, "The course list of Amy cannot be read")) << text;
    EXPECT_EQ(test::items(part<QListWidget>(main(), "installedCourses")), shownBefore);
    EXPECT_EQ(part<QLabel>(main(), "courseCount")->text(), captionBefore);
  }

  click(part<QPushButton>(main(), "resetButton"));  // RESET: the installed courses again
  ASSERT_TRUE(messages().empty());
  for (NonFile kind : test::kEveryNonFile) {
    SCOPED_TRACE(test::describe(kind));
    std::optional<fs::path> pipe;
    ASSERT_TRUE(test::makeNonFile(kind, course, pipe));
    EXPECT_TRUE(test::runsWithoutWaitingOn(pipe, [&] {
      test::doubleClick(part<QListWidget>(main(), "installedCourses"), QStringLiteral("Dune Links"));
    })) << "the course window waited on the pipe";
    CourseWindow* window = gui->windows().courseWindow();
    ASSERT_NE(window, nullptr);
    const std::vector<std::string> noted = messages();
    ASSERT_EQ(noted.size(), 1u);
    EXPECT_TRUE(contains(noted[0], "The course file of Dune Links cannot be read")) << noted[0];
    EXPECT_EQ(part<QListWidget>(*window, "requiredLibraries")->count(), 0);
    click(part<QPushButton>(*window, "okButton"));  // OK
    settle();
    EXPECT_TRUE(main().isEnabled());
  }
}
#endif

// A registry file that is not a Wine registry: RESET says so and keeps the own list.
TEST_F(PrefixFileWindows, ResetWithARegistryThatIsNoneKeepsTheOwnList) {
  ASSERT_TRUE(gui->start());
  ASSERT_TRUE(messages().empty());
  const fs::path hive = gui->prefixRoot() / "system.reg";
  const std::string real = [&] {
    std::ifstream in(hive, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"binary", std::string("\0\x01\x02\xff\n[Software]\n", 15)},
      {"a byte-order mark", "\xef\xbb\xbf" + real},
      {"CR-only lines", "WINE REGISTRY Version 2\r\r[Software]\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Snapshot lists = snapshot(listFolder());
    std::ofstream(hive, std::ios::binary | std::ios::trunc) << c.bytes;
    click(part<QPushButton>(main(), "resetButton"));  // RESET
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(contains(shown[0], "is not a Wine registry")) << shown[0];
    EXPECT_EQ(snapshot(listFolder()), lists) << "the own list is kept";
    EXPECT_EQ(part<QListWidget>(main(), "storedLists")->count(), 3);
  }
  std::ofstream(hive, std::ios::binary | std::ios::trunc) << real;
  click(part<QPushButton>(main(), "resetButton"));
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(part<QListWidget>(main(), "installedCourses")->count(), 2);
}

// File names of any bytes are POSIX's.
#ifndef _WIN32
// Stored lists whose names the list cannot hold are left out with one message each; a name in
// Windows-1252 letters opens with View List, <<ADD and COMPARE.
TEST(PrefixFileWindowsNames, EveryStoredListOpensOrIsLeftOutWithAMessage) {
  test::GuiSession gui;
  buildPrefix(gui.prefixRoot(), {{"Caf\xc3\xa9.Course.List.csv", "Dune Links\r\nPebble Cove\r\n"},
                                 {"Smile\xf0\x9f\x98\x80.Course.List.csv", "Dune Links\r\n"},
                                 {"Bad\xff.Course.List.csv", "Dune Links\r\n"},
                                 {"Tab\tName.Course.List.csv", "Dune Links\r\n"}});
  ASSERT_TRUE(gui.start());
  MainWindow& main = gui.windows().mainWindow();
  ASSERT_EQ(gui.messages.shown.size(), 1u) << "one message at start";
  const std::string& message = gui.messages.shown[0].text;
  for (const char* named : {"Smile?.Course.List.csv", "Bad?.Course.List.csv", "Tab?Name.Course.List.csv"}) {
    EXPECT_TRUE(contains(message, named)) << message;
  }
  gui.messages.clear();
  EXPECT_EQ(part<QListWidget>(main, "storedLists")->count(), 4) << "Amy, Bob, Café and Carl";

  select(part<QListWidget>(main, "storedLists"), "Caf\xe9  ");
  click(part<QPushButton>(main, "viewListButton"));  // View List
  EXPECT_TRUE(gui.messages.shown.empty());
  EXPECT_EQ(part<QLabel>(main, "courseCount")->text(), QStringLiteral("2 Courses"));
  click(part<QPushButton>(main, "addButton"));  // <<ADD
  select(part<QListWidget>(main, "storedLists"), "Amy  ");
  click(part<QPushButton>(main, "viewListButton"));
  click(part<QPushButton>(main, "addButton"));
  click(part<QPushButton>(main, "compareButton"));  // COMPARE
  EXPECT_TRUE(gui.messages.shown.empty());
  EXPECT_EQ(part<QLabel>(main, "courseCount")->text(), QStringLiteral("2 Matching"));
}
#endif

}  // namespace
}  // namespace fwx
