/*
 * Drives the main window over a prefix with the player Bob, three installed courses and lists from
 * other players. It checks how the window copes with lists of odd shapes, a full or read-only list
 * folder, a broken registry or work folder, and spoilt settings files while running. build writes
 * the prefix and must run before start, which requires a visible main window and no messages. The
 * tests act through button clicks and read results back through messages(), which also clears the
 * record, so each step sees only its own messages. Snapshots of the list folder taken before and
 * after actions show that no list is touched.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>

#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "startup/ui/NamePrompt.h"
#include "support/FileSnapshot.h"
#include "widgets/QtText.h"
#ifndef _WIN32
#include "support/SmallDisk.h"
#endif
#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"

namespace fwx {
namespace {

using test::part;

namespace fs = std::filesystem;
using test::items;
using test::Snapshot;
using test::snapshot;

void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Sets the current row to the first item whose text begins with the given game text, without
// clicking it. If no item matches, a failure is recorded and the selection is left as it was.
void select(QListWidget* list, const std::string& startsWith) {
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->text().startsWith(toQt(GameText{startsWith}))) {
      list->setCurrentRow(row);
      return;
    }
  }
  ADD_FAILURE() << "no item starting with " << startsWith;
}

// Lines "Course 0" to "Course 99999", each ending in CR LF, then two installed names: 100,002
// lines, the "100002 Courses" expected below.
std::string hundredThousandLines() {
  std::string bytes;
  for (int n = 0; n < 100000; ++n) bytes += "Course " + std::to_string(n) + "\r\n";
  return bytes + "Pebble Cove\r\nDune Links\r\n";
}

// A player "Bob" with three courses, and the lists other players sent, in every shape a list
// arrives in: CR LF, LF or CR line ends, NUL bytes and a 1 MB line, 100,000 lines.
class MainWindowFaults : public ::testing::Test {
 protected:
  void build(bool bigLists) {
    fixture::PrefixBuilder builder(gui.prefixRoot());
    for (const char* name : {"Dune Links", "Pebble Cove", "Harbour Point"}) {
      fixture::Course course;
      course.name = name;
      course.filename = std::string("C:\\Golf\\") + name + ".crs";
      course.region = fixture::libraryRegion({"buildings"});
      builder.addCourse(course);
    }
    // Amy's list holds Zulu, which is not installed. Carl's list ends lines with LF, and Dee's
    // with CR and holds an empty line.
    builder.addPlayerList({"Amy", {"Dune Links", "Pebble Cove", "Zulu"}});
    builder.addPlayerList({"Carl", {"Pebble Cove", "Dune Links"}, fixture::LineEnd::Lf});
    builder.addPlayerList({"Dee", {"Dune Links", "", "Pebble Cove"}, fixture::LineEnd::Cr});
    if (bigLists) {
      // The explicit length of 7 keeps the NUL inside "Pe\0bble". Together with a 1 MiB line of x,
      // Eve's list has 4 lines, the "4 Courses" expected below.
      builder.addListFolderFile("Eve.Course.List.csv", "Dune Links\r\n" + std::string("Pe\0bble", 7) + "\r\n" +
                                                           std::string(1u << 20, 'x') + "\r\nPebble Cove\r\n");
      builder.addListFolderFile("Fay.Course.List.csv", hundredThousandLines());
    }
    builder.setIdentity("Bob");
    builder.write();
  }
  void start() {
    ASSERT_TRUE(gui.start());
    ASSERT_TRUE(main().isVisible());
    ASSERT_TRUE(gui.messages.shown.empty());
  }
  MainWindow& main() { return gui.windows().mainWindow(); }
  fs::path listFolder() { return gui.host(Workspace{}.listFolder); }
  fs::path ownList() { return gui.host(Workspace{}.playerCourseList("Bob")); }
  // Every list in the list folder but the player's own.
  Snapshot othersLists() {
    Snapshot lists = snapshot(listFolder());
    // Keyed by the path's string. The own list is left out because the program itself writes it.
    lists.erase(ownList().string());
    return lists;
  }
  void viewList(const std::string& player) {
    // Stored list entries start with the player's name followed by two spaces.
    select(part<QListWidget>(main(), "storedLists"), player + "  ");
    click(part<QPushButton>(main(), "viewListButton"));
  }
  // Returns the texts recorded since the last call and clears the record.
  std::vector<std::string> messages() {
    std::vector<std::string> texts = gui.messages.texts();
    gui.messages.clear();
    return texts;
  }

  test::GuiSession gui;
};

TEST_F(MainWindowFaults, ReceivedListsOfEveryShapeReadAsLines) {
  build(true);
  start();
  const struct {
    const char* player;
    const char* count;
    std::string someLine;
  } cases[] = {
      {"Amy", "3 Courses", "Zulu"},
      {"Carl", "2 Courses", "Dune Links"},
      {"Dee", "3 Courses", ""},
      {"Eve", "4 Courses", std::string("Pe\0bble", 7)},
      {"Fay", "100002 Courses", "Course 99999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player);
    viewList(c.player);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(part<QGroupBox>(main(), "installedCoursesFrame")->title(), QString::fromLatin1(c.player));
    EXPECT_EQ(part<QLabel>(main(), "courseCount")->text(), QString::fromLatin1(c.count));
    // toQt over GameText converts the bytes the way the window shows them, so the empty and
    // NUL-bearing names compare as displayed.
    EXPECT_TRUE(items(part<QListWidget>(main(), "installedCourses")).contains(toQt(GameText{c.someLine})));
  }
}

TEST_F(MainWindowFaults, OtherPlayersListsKeepTheirBytesAndDatesThroughEveryAction) {
  build(true);
  const Snapshot before = othersLists();
  start();
  // Starting the program alone must leave the other lists unchanged.
  EXPECT_EQ(othersLists(), before);

  for (const char* player : {"Amy", "Carl", "Dee", "Eve", "Fay"}) {
    viewList(player);
    click(part<QPushButton>(main(), "addButton"));  // <<ADD
  }
  EXPECT_EQ(othersLists(), before) << "View List and ADD";

  click(part<QPushButton>(main(), "compareButton"));  // COMPARE
  // Dune Links and Pebble Cove are the only courses in all five added lists.
  EXPECT_EQ(part<QLabel>(main(), "courseCount")->text(), QStringLiteral("2 Matching"));
  EXPECT_EQ(othersLists(), before) << "COMPARE";

  select(part<QListWidget>(main(), "playersInGame"), "Dee");
  click(part<QPushButton>(main(), "removeButton"));     // DEL>>
  click(part<QPushButton>(main(), "clearListButton"));  // Clear List
  click(part<QPushButton>(main(), "resetButton"));      // RESET
  EXPECT_TRUE(messages().empty());
  EXPECT_EQ(othersLists(), before) << "DEL, Clear List and RESET";

  // A new name: the own list goes with the old name and comes back under the new one.
  QTest::mouseDClick(part<QLineEdit>(main(), "playerName"), Qt::LeftButton);
  NamePrompt& prompt = gui.windows().namePrompt();
  ASSERT_TRUE(prompt.isVisible());
  QTest::keyClicks(part<QLineEdit>(prompt, "nameBox"), QStringLiteral("Zed"));
  click(part<QPushButton>(prompt, "okButton"));
  ASSERT_TRUE(main().isVisible());
  // The own list moves from Bob's name to Zed's. With Zed's list erased, the folder must match the
  // other lists as they were.
  EXPECT_FALSE(fs::exists(ownList()));
  EXPECT_TRUE(fs::exists(gui.host(Workspace{}.playerCourseList("Zed"))));
  Snapshot after = snapshot(listFolder());
  after.erase(gui.host(Workspace{}.playerCourseList("Zed")).string());
  EXPECT_EQ(after, before) << "the rename";
  EXPECT_TRUE(messages().empty());
}

// A disk of its own is mounted the POSIX way (tests/support/SmallDisk.h).
#ifndef _WIN32
TEST_F(MainWindowFaults, AReadOnlyOrFullListFolderKeepsTheOwnListWholeAndSaysSo) {
  build(false);
  // The list folder on a small disk of its own, with the lists it held.
  const fs::path aside = gui.prefixRoot() / "lists-aside";
  fs::rename(listFolder(), aside);
  test::SmallDisk disk(listFolder(), 64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small file system here (needs root)";
  for (const auto& entry : fs::directory_iterator(aside)) {
    fs::copy(entry.path(), listFolder() / entry.path().filename(), fs::copy_options::copy_symlinks);
  }
  start();
  const std::string ownBefore = test::fileContent(ownList());
  const Snapshot before = snapshot(listFolder());

  const struct {
    const char* what;
    std::string reason;
  } cases[] = {
      {"full", std::make_error_code(std::errc::no_space_on_device).message()},
      {"read-only", std::make_error_code(std::errc::read_only_file_system).message()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases run in order: first the disk is filled, then the filler is removed and the disk
    // made read-only.
    if (std::string(c.what) == "full") {
      test::fillDisk(listFolder());
    } else {
      fs::remove(listFolder() / "filler");
      ASSERT_TRUE(disk.makeReadOnly());
    }
    // Exactly one message is expected, naming the own list and the system's text for the error,
    // for example the message of no_space_on_device.
    click(part<QPushButton>(main(), "resetButton"));  // RESET: the inventory writes the own list again
    const std::vector<std::string> shown = messages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("Bob.Course.List.csv"), std::string::npos) << shown[0];
    EXPECT_NE(shown[0].find(c.reason), std::string::npos) << shown[0];
    EXPECT_EQ(test::fileContent(ownList()), ownBefore);
    Snapshot now = snapshot(listFolder());
    // The filler is the test's own file, so it is left out of the comparison.
    now.erase((listFolder() / "filler").string());
    EXPECT_EQ(now, before) << "nothing written, half written or left behind";
    EXPECT_EQ(part<QListWidget>(main(), "installedCourses")->count(), 3)
        << "the window still shows the installed courses";
    // 4 stored lists: Amy, Carl, Dee and Bob's own, since build(false) adds no big lists.
    EXPECT_EQ(part<QListWidget>(main(), "storedLists")->count(), 4) << "and the stored lists";
  }
}
#endif

TEST_F(MainWindowFaults, AnUnreadableRegistryOrAWorkFolderThatIsAFileIsReported) {
  build(false);
  start();
  const fs::path hive = gui.prefixRoot() / "system.reg";
  const fs::path work = gui.host(Workspace{}.workFolder);
  const struct {
    const char* what;
    fs::path broken;
    const char* named;
  } cases[] = {
      {"system.reg is a folder", hive, "system.reg"},
      {"the work folder is a file", work, "work"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Snapshot lists = snapshot(listFolder());
    // The real file or folder is moved aside and the wrong kind of entry put in its place; both
    // are swapped back after the checks.
    fs::rename(c.broken, gui.prefixRoot() / "aside");
    if (c.broken == hive) {
      fs::create_directory(hive);
    } else {
      std::ofstream(work) << "a file";
    }
    click(part<QPushButton>(main(), "resetButton"));  // RESET
    const std::vector<std::string> shown = messages();
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown[0].find(c.named), std::string::npos) << shown[0];
    EXPECT_EQ(snapshot(listFolder()), lists) << "the own list is not emptied, no other list is touched";
    // A failed RESET keeps the stored lists shown: Amy, Carl, Dee and Bob.
    EXPECT_EQ(part<QListWidget>(main(), "storedLists")->count(), 4);

    // fs::remove deletes the empty folder or the small file put in place. After that, RESET must
    // again run without messages and list the three courses.
    fs::remove(c.broken);
    fs::rename(gui.prefixRoot() / "aside", c.broken);
    click(part<QPushButton>(main(), "resetButton"));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(part<QListWidget>(main(), "installedCourses")->count(), 3);
  }
}

TEST_F(MainWindowFaults, SpoiltSettingsFilesWhileTheProgramRuns) {
  build(false);
  start();
  const fs::path config = gui.host(Workspace{}.configFile);
  const fs::path identity = gui.host(Workspace{}.identityFile);
  struct Spoilt {
    const char* what;
    // A missing bytes value with folder false means no file at all.
    std::optional<std::string> bytes;  // nothing: missing
    bool folder = false;
  };
  // 50 MiB of the character 1.
  const std::string fifty(50u << 20, '1');
  const Spoilt spoilt[] = {
      {"empty", ""},          {"binary", std::string("\0\xff\x01\r\n", 5)}, {"50 MB", fifty}, {"missing", {}},
      {"a folder", {}, true},
  };
  // Removes whatever stands at the path first, so each spoilt case starts from nothing.
  const auto lay = [](const fs::path& file, const Spoilt& s) {
    fs::remove_all(file);
    if (s.folder) fs::create_directory(file);
    if (s.bytes) std::ofstream(file, std::ios::binary) << *s.bytes;
  };

  for (const auto& s : spoilt) {
    SCOPED_TRACE(std::string("config.csv ") + s.what);
    // Colour 3 in force first, so that the 7 below is read afresh.
    fs::remove_all(config);
    std::ofstream(config, std::ios::binary) << "3\r\n";
    click(part<QPushButton>(main(), "resetButton"));
    // Reading 3 here proves the file was read, so the 7 after a spoilt file is a fresh read rather
    // than a stale value.
    ASSERT_EQ(gui.windows().textColourLastRead(), 3);
    lay(config, s);
    click(part<QPushButton>(main(), "resetButton"));  // RESET reads the colour afresh
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(gui.windows().textColourLastRead(), 7);
    EXPECT_TRUE(main().isVisible());
  }
  // The last spoilt case is a folder, so the config path is left as one.
  EXPECT_TRUE(fs::is_directory(config)) << "a folder stays a folder";
  fs::remove_all(config);

  const std::string ownList = test::fileContent(this->ownList());
  for (const auto& s : spoilt) {
    SCOPED_TRACE(std::string("ident.sig ") + s.what);
    lay(identity, s);
    // Every spoilt identity file leads to the name prompt. The main window is hidden, and the own
    // list of the last good name keeps its bytes.
    click(part<QPushButton>(main(), "resetButton"));  // RESET reads the name afresh: none is valid, so it is asked for
    NamePrompt& prompt = gui.windows().namePrompt();
    ASSERT_TRUE(prompt.isVisible());
    EXPECT_FALSE(main().isVisible());
    EXPECT_EQ(test::fileContent(this->ownList()), ownList) << "the list of the last good name stays";

    // The spoilt identity is removed before Bob is typed again, so the next case starts with the
    // name restored and no messages.
    fs::remove_all(identity);
    QTest::keyClicks(part<QLineEdit>(prompt, "nameBox"), QStringLiteral("Bob"));
    click(part<QPushButton>(prompt, "okButton"));
    ASSERT_TRUE(main().isVisible());
    EXPECT_TRUE(messages().empty());
  }
}

}  // namespace
}  // namespace fwx
