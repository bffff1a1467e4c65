/*
 * Exercises the main window and the name prompt through real widgets and events: first-start
 * naming, loading the inventory of courses, libraries and stored lists, View List, Players in
 * Game, Compare, RESET, renaming, a missing game and closing. buildPrefix writes a game prefix
 * with four courses, two libraries and lists for amy and Carl, with an optional identity and
 * colour setting, plus an empty Amy list beside amy. startWithPlayer builds it with the identity
 * Bob and starts the session. Tests click widgets found by object name, then check list rows,
 * captions, counts, messages and host files.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <fstream>

#include "GuiSession.h"
#include "WindowTestHelpers.h"
#include "appearance/Palette.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "startup/ui/NamePrompt.h"
#include "support/FileContent.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

using test::part;

namespace fs = std::filesystem;
using fixture::PlayerList;
using test::fileContent;

QStringList items(const QListWidget* list) {
  QStringList out;
  for (int row = 0; row < list->count(); ++row) out << list->item(row)->text();
  return out;
}

// Picks the first row whose text starts with the given prefix, case-sensitively. Tests pass the
// name with its two trailing spaces, so "amy  " and "Amy  " pick different rows and "Carl  "
// cannot match a longer name. With no match the test fails and the selection is left as it was.
void select(QListWidget* list, const QString& startsWith) {
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->text().startsWith(startsWith)) {
      list->setCurrentRow(row);
      return;
    }
  }
  FAIL() << "no item starting with " << startsWith.toStdString();
}

// A real mouse click through QTest, so the widget's own mouse handling runs.
void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Only the tests of lists whose names differ in letter case alone use it, and Windows has none.
[[maybe_unused]] QStringList texts(std::initializer_list<const char*> lines) {
  QStringList out;
  for (const char* line : lines) out << QString::fromUtf8(line);
  return out;
}

fixture::Course course(const std::string& name) {
  fixture::Course course;
  course.name = name;
  // A game-side Windows path under C:\Golf, named after the course.
  course.filename = "C:\\Golf\\" + name + ".crs";
  return course;
}

fixture::Library library(const std::string& name, const std::string& file) {
  fixture::Library library;
  library.name = name;
  library.filename = file;
  return library;
}

PlayerList playerList(const std::string& player, std::vector<std::string> courses) {
  PlayerList list;
  list.player = player;
  list.courses = std::move(courses);
  return list;
}

class MainWindowTest : public ::testing::Test {
 protected:
  // A game with a handful of courses, and two other players' lists.
  void buildPrefix(std::optional<std::string> identity = "Bob", std::optional<std::string> config = {}) {
    fixture::PrefixBuilder builder(gui.prefixRoot());
    for (const char* name : {"dune links", "Cedar Hollow", "Amber Ridge", "Birch Flats"})
      builder.addCourse(course(name));
    // The ampersand checks that library names are listed as written.
    builder.addLibrary(library("walls & fences", "C:\\Golf\\walls.clb"));
    builder.addLibrary(library("Arbor", "C:\\Golf\\arbor.clb"));
    // amy's list holds an uninstalled course, a blank line and a repeated course, which View and
    // Compare must keep as they are.
    builder.addPlayerList(playerList("amy", {"Cedar Hollow", "Zulu", "", "Amber Ridge", "Amber Ridge"}));
    builder.addPlayerList(playerList("Carl", {"Amber Ridge", "", "Cedar Hollow"}));
    // Without an identity the start shows the name prompt instead of the main window.
    if (identity) builder.setIdentity(*identity);
    if (config) builder.setConfig(*config);
    builder.write();
    // Windows would take "Amy" and "amy" for one file, but a Linux folder can hold both, as
    // when a list was copied in with the host's own tools.
    std::ofstream(gui.host("C:\\Tarvesk PGA List\\").string() + "/Amy.Course.List.csv", std::ios::binary);
  }
  void startWithPlayer() {
    buildPrefix();
    ASSERT_TRUE(gui.start());
    ASSERT_TRUE(main().isVisible());
  }
  MainWindow& main() { return gui.windows().mainWindow(); }
  NamePrompt& prompt() { return gui.windows().namePrompt(); }
  // The host path of a player's list, as the workspace names it in the game.
  fs::path listFile(const std::string& player) { return gui.host(Workspace{}.playerCourseList(player)); }

  test::GuiSession gui;
};

TEST_F(MainWindowTest, FirstStartAsksForANameAndChecksIt) {
  buildPrefix(std::nullopt);
  ASSERT_TRUE(gui.start());
  EXPECT_TRUE(prompt().isVisible());
  EXPECT_EQ(prompt().windowTitle(), QStringLiteral("Tarvesk's Fairwaydex V4"));
  EXPECT_EQ(part<QLabel>(prompt(), "instruction")->text(), QStringLiteral("Type in User Name and click on OK"));
  EXPECT_TRUE(part<QLineEdit>(prompt(), "nameBox")->text().isEmpty());

  // A space, an underscore and a dot each break the single-word rule. Each one shows the rule
  // message, empties the box and writes no identity.
  for (const char* rejected : {"Bob Smith", "Bob_1", "Bob.1"}) {
    SCOPED_TRACE(rejected);
    gui.messages.clear();
    QTest::keyClicks(part<QLineEdit>(prompt(), "nameBox"), QString::fromLatin1(rejected));
    click(part<QPushButton>(prompt(), "okButton"));
    EXPECT_EQ(gui.messages.texts(),
              std::vector<std::string>{"You may only use Letters\ror Numbers and only a single word."});
    EXPECT_TRUE(part<QLineEdit>(prompt(), "nameBox")->text().isEmpty());
    EXPECT_FALSE(fs::exists(gui.host(Workspace{}.identityFile)));
  }
  gui.messages.clear();
  click(part<QPushButton>(prompt(), "okButton"));  // empty: silently ignored
  EXPECT_TRUE(gui.messages.shown.empty());

  QTest::keyClicks(part<QLineEdit>(prompt(), "nameBox"), QStringLiteral("bob42"));
  // Return in the box works as OK.
  QTest::keyClick(part<QLineEdit>(prompt(), "nameBox"), Qt::Key_Return);  // Enter does what OK does
  EXPECT_EQ(fileContent(gui.host(Workspace{}.identityFile)), "bob42\r\n");
  EXPECT_FALSE(prompt().isVisible());
  EXPECT_TRUE(main().isVisible());
  EXPECT_EQ(part<QLineEdit>(main(), "playerName")->text(), QStringLiteral("bob42"));
  // Sorted without regard to case, so the lower-case "dune links" comes after Cedar Hollow.
  EXPECT_EQ(fileContent(listFile("bob42")), "Amber Ridge\r\nBirch Flats\r\nCedar Hollow\r\ndune links\r\n");
  EXPECT_TRUE(items(part<QListWidget>(main(), "storedLists")).filter(QStringLiteral("bob42  ")).size() == 1);
}

TEST_F(MainWindowTest, ClickingIntoTheNameBoxEmptiesItButTabbingDoesNot) {
  buildPrefix(std::nullopt);
  ASSERT_TRUE(gui.start());
  QTest::keyClicks(part<QLineEdit>(prompt(), "nameBox"), QStringLiteral("Bob"));
  part<QPushButton>(prompt(), "okButton")->setFocus();
  // Tabbing back into the name box keeps what was typed.
  QTest::keyClick(part<QPushButton>(prompt(), "okButton"), Qt::Key_Backtab);
  EXPECT_EQ(part<QLineEdit>(prompt(), "nameBox")->text(), QStringLiteral("Bob"));
  QTest::mouseClick(part<QLineEdit>(prompt(), "nameBox"), Qt::LeftButton);
  EXPECT_TRUE(part<QLineEdit>(prompt(), "nameBox")->text().isEmpty());
}

// Lists whose names differ in letter case alone: a Windows folder cannot hold them.
#ifndef _WIN32
TEST_F(MainWindowTest, LoadShowsTheInventorySortedAndColouredOnce) {
  // The colour is written with spaces around the number, and still reads as palette entry 12.
  buildPrefix("Bob", " 12 ");  // the colour as the colour chooser writes it
  ASSERT_TRUE(gui.start());
  gui.windows().loadMainWindow();  // a second run leaves one copy of everything
  EXPECT_FALSE(prompt().isVisible());
  EXPECT_EQ(main().windowTitle(), QStringLiteral("Tarvesk's Fairwaydex V4.0"));
  EXPECT_EQ(items(part<QListWidget>(main(), "installedCourses")),
            texts({"Amber Ridge", "Birch Flats", "Cedar Hollow", "dune links"}));
  EXPECT_EQ(part<QLabel>(main(), "courseCount")->text(), QStringLiteral("4 Installed"));
  EXPECT_EQ(items(part<QListWidget>(main(), "installedLibraries")), texts({"Arbor", "walls & fences"}));
  EXPECT_EQ(part<QLabel>(main(), "libraryCount")->text(), QStringLiteral("2 Installed"));
  // Four lists, sorted ignoring case; the checks below show Amy before amy.
  ASSERT_EQ(part<QListWidget>(main(), "storedLists")->count(), 4);
  EXPECT_TRUE(part<QListWidget>(main(), "storedLists")->item(0)->text().startsWith(QStringLiteral("Amy  ")));
  EXPECT_TRUE(part<QListWidget>(main(), "storedLists")->item(1)->text().startsWith(QStringLiteral("amy  ")));
  EXPECT_TRUE(part<QListWidget>(main(), "storedLists")->item(2)->text().startsWith(QStringLiteral("Bob  ")));
  EXPECT_TRUE(part<QListWidget>(main(), "storedLists")->item(3)->text().startsWith(QStringLiteral("Carl  ")));

  const Rgb red = paletteColour(12);
  for (QWidget* coloured : std::initializer_list<QWidget*>{
           part<QGroupBox>(main(), "installedCoursesFrame"), part<QGroupBox>(main(), "installedLibrariesFrame"),
           part<QGroupBox>(main(), "playersInGameFrame"), part<QGroupBox>(main(), "storedListsFrame"),
           part<QLabel>(main(), "courseCount"), part<QLabel>(main(), "libraryCount")}) {
    EXPECT_EQ(coloured->palette().color(QPalette::WindowText), QColor(red.red, red.green, red.blue))
        << coloured->objectName().toStdString();
  }
  EXPECT_EQ(part<QLineEdit>(main(), "playerName")->palette().color(QPalette::Text),
            QColor(red.red, red.green, red.blue));
  // The course rows keep their normal text colour; only the frames, the counts and the name box
  // take the chosen colour.
  EXPECT_NE(part<QListWidget>(main(), "installedCourses")->palette().color(QPalette::Text),
            QColor(red.red, red.green, red.blue));
  EXPECT_TRUE(gui.messages.shown.empty());
}
#endif

// Lists whose names differ in letter case alone: a Windows folder cannot hold them.
#ifndef _WIN32
TEST_F(MainWindowTest, ViewListShowsAPlayersCoursesSortedAndCounted) {
  startWithPlayer();
  click(part<QPushButton>(main(), "viewListButton"));  // nothing selected: nothing changes
  EXPECT_EQ(part<QGroupBox>(main(), "installedCoursesFrame")->title(), QStringLiteral("Installed Courses"));

  select(part<QListWidget>(main(), "storedLists"), QStringLiteral("amy  "));
  click(part<QPushButton>(main(), "viewListButton"));
  EXPECT_EQ(part<QGroupBox>(main(), "installedCoursesFrame")->title(), QStringLiteral("amy"));
  // Sorted, with the blank line first; the duplicate and the uninstalled Zulu are kept.
  EXPECT_EQ(items(part<QListWidget>(main(), "installedCourses")),
            texts({"", "Amber Ridge", "Amber Ridge", "Cedar Hollow", "Zulu"}));
  EXPECT_EQ(part<QLabel>(main(), "courseCount")->text(), QStringLiteral("5 Courses"));

  select(part<QListWidget>(main(), "storedLists"), QStringLiteral("Amy  "));
  click(part<QPushButton>(main(), "viewListButton"));
  EXPECT_EQ(part<QGroupBox>(main(), "installedCoursesFrame")->title(), QStringLiteral("Amy"));
  // An empty list file shows as zero courses, not as an error.
  EXPECT_EQ(part<QListWidget>(main(), "installedCourses")->count(), 0);
  EXPECT_EQ(part<QLabel>(main(), "courseCount")->text(), QStringLiteral("0 Courses"));

  // A viewed list is not the installed courses: a double-click opens nothing.
  select(part<QListWidget>(main(), "storedLists"), QStringLiteral("amy  "));
  click(part<QPushButton>(main(), "viewListButton"));
  part<QListWidget>(main(), "installedCourses")->setCurrentRow(1);
  // The signal is emitted directly; with a stored list shown, a double-click opens no course
  // window.
  Q_EMIT part<QListWidget>(main(), "installedCourses")
      ->itemDoubleClicked(part<QListWidget>(main(), "installedCourses")->currentItem());
  EXPECT_EQ(gui.windows().courseWindow(), nullptr);
  // The main window stays enabled, which it would not be with a course window open.
  EXPECT_TRUE(main().isEnabled());
}
#endif

// Views "Amy", which the prefix holds beside "amy": a Windows folder cannot hold both.
#ifndef _WIN32
TEST_F(MainWindowTest, TheFirstListsCaptionSaysWhatItShowsThroughEveryStep) {
  using Shows = MainWindow::FirstListShows;
  startWithPlayer();
  const auto expectShows = [&](Shows shows, const QString& caption) {
    EXPECT_EQ(main().firstListShows(), shows);
    EXPECT_EQ(part<QGroupBox>(main(), "installedCoursesFrame")->title(), caption);
  };
  expectShows(Shows::InstalledCourses, QStringLiteral("Installed Courses"));

  select(part<QListWidget>(main(), "storedLists"), QStringLiteral("Amy  "));
  click(part<QPushButton>(main(), "viewListButton"));
  expectShows(Shows::StoredList, QStringLiteral("Amy"));
  // A load (as after a colour change) refills the installed courses but keeps what the caption
  // says, and with it the double-click that opens nothing.
  gui.windows().loadMainWindow();
  expectShows(Shows::StoredList, QStringLiteral("Amy"));
  part<QListWidget>(main(), "installedCourses")->setCurrentRow(0);
  Q_EMIT part<QListWidget>(main(), "installedCourses")
      ->itemDoubleClicked(part<QListWidget>(main(), "installedCourses")->currentItem());
  EXPECT_EQ(gui.windows().courseWindow(), nullptr);

  for (const char* player : {"amy  ", "Carl  "}) {
    select(part<QListWidget>(main(), "storedLists"), QString::fromLatin1(player));
    click(part<QPushButton>(main(), "addButton"));
  }
  click(part<QPushButton>(main(), "compareButton"));
  expectShows(Shows::CommonCourses, QStringLiteral("Compared List"));
  // A comparison that cannot read a list leaves the list and its caption as they were.
  fs::remove(listFile("Carl"));
  click(part<QPushButton>(main(), "compareButton"));
  expectShows(Shows::CommonCourses, QStringLiteral("Compared List"));
  EXPECT_EQ(gui.messages.shown.size(), 1u);

  // RESET always returns the first list to the installed courses.
  click(part<QPushButton>(main(), "resetButton"));
  expectShows(Shows::InstalledCourses, QStringLiteral("Installed Courses"));
}
#endif

TEST_F(MainWindowTest, AMissingListIsReportedAndNothingOnScreenChanges) {
  startWithPlayer();
  fs::remove(listFile("Carl"));
  select(part<QListWidget>(main(), "storedLists"), QStringLiteral("Carl  "));
  click(part<QPushButton>(main(), "viewListButton"));
  // A single message naming both the player and the file; the view and its counts stay on the
  // installed courses.
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_NE(gui.messages.shown[0].text.find("Carl"), std::string::npos);
  EXPECT_NE(gui.messages.shown[0].text.find("Carl.Course.List.csv"), std::string::npos);
  EXPECT_EQ(part<QGroupBox>(main(), "installedCoursesFrame")->title(), QStringLiteral("Installed Courses"));
  EXPECT_EQ(part<QLabel>(main(), "courseCount")->text(), QStringLiteral("4 Installed"));
  EXPECT_EQ(part<QListWidget>(main(), "installedCourses")->count(), 4);
}

// Lists whose names differ in letter case alone: a Windows folder cannot hold them.
#ifndef _WIN32
TEST_F(MainWindowTest, PlayersInGameAreUniqueSortedAndRemovable) {
  startWithPlayer();
  click(part<QPushButton>(main(), "addButton"));  // nothing selected
  EXPECT_EQ(part<QListWidget>(main(), "playersInGame")->count(), 0);
  // amy is added twice but kept once; the list sorts with Amy before amy.
  for (const char* player : {"Carl  ", "amy  ", "Bob  ", "amy  ", "Amy  "}) {
    select(part<QListWidget>(main(), "storedLists"), QString::fromLatin1(player));
    click(part<QPushButton>(main(), "addButton"));
  }
  EXPECT_EQ(items(part<QListWidget>(main(), "playersInGame")), texts({"Amy", "amy", "Bob", "Carl"}));
  click(part<QPushButton>(main(), "removeButton"));  // nothing selected
  EXPECT_EQ(part<QListWidget>(main(), "playersInGame")->count(), 4);
  // Row 2 is Bob.
  part<QListWidget>(main(), "playersInGame")->setCurrentRow(2);
  click(part<QPushButton>(main(), "removeButton"));
  EXPECT_EQ(items(part<QListWidget>(main(), "playersInGame")), texts({"Amy", "amy", "Carl"}));
  click(part<QPushButton>(main(), "clearListButton"));
  EXPECT_EQ(part<QListWidget>(main(), "playersInGame")->count(), 0);
}
#endif

// Lists whose names differ in letter case alone: a Windows folder cannot hold them.
#ifndef _WIN32
TEST_F(MainWindowTest, CompareShowsTheCoursesAllPlayersHave) {
  startWithPlayer();
  click(part<QPushButton>(main(), "compareButton"));
  // Zero players in the game is below the two a comparison needs.
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"You need 2 players or more on the list to compare them"});
  EXPECT_EQ(part<QGroupBox>(main(), "installedCoursesFrame")->title(), QStringLiteral("Installed Courses"));

  for (const char* player : {"amy  ", "Carl  "}) {
    select(part<QListWidget>(main(), "storedLists"), QString::fromLatin1(player));
    click(part<QPushButton>(main(), "addButton"));
  }
  click(part<QPushButton>(main(), "compareButton"));
  // amy's list comes first: her repeated course counts twice, the blank line is a course too.
  EXPECT_EQ(items(part<QListWidget>(main(), "installedCourses")),
            texts({"", "Amber Ridge", "Amber Ridge", "Cedar Hollow"}));
  EXPECT_EQ(part<QGroupBox>(main(), "installedCoursesFrame")->title(), QStringLiteral("Compared List"));
  EXPECT_EQ(part<QLabel>(main(), "courseCount")->text(), QStringLiteral("4 Matching"));

  select(part<QListWidget>(main(), "storedLists"), QStringLiteral("Bob  "));
  click(part<QPushButton>(main(), "addButton"));
  click(part<QPushButton>(main(), "compareButton"));
  // Bob's list is the installed courses and has no blank, so the blank drops out and 3 remain.
  EXPECT_EQ(items(part<QListWidget>(main(), "installedCourses")),
            texts({"Amber Ridge", "Amber Ridge", "Cedar Hollow"}));
  EXPECT_EQ(part<QLabel>(main(), "courseCount")->text(), QStringLiteral("3 Matching"));

  part<QListWidget>(main(), "installedCourses")->setCurrentRow(0);
  Q_EMIT part<QListWidget>(main(), "installedCourses")
      ->itemDoubleClicked(part<QListWidget>(main(), "installedCourses")->currentItem());
  // A compared list is not the installed courses either: no course window opens.
  EXPECT_EQ(gui.windows().courseWindow(), nullptr);

  click(part<QPushButton>(main(), "resetButton"));  // RESET
  EXPECT_EQ(part<QGroupBox>(main(), "installedCoursesFrame")->title(), QStringLiteral("Installed Courses"));
  // RESET also empties Players in Game.
  EXPECT_EQ(part<QListWidget>(main(), "playersInGame")->count(), 0);
  EXPECT_EQ(part<QLabel>(main(), "courseCount")->text(), QStringLiteral("4 Installed"));
}
#endif

TEST_F(MainWindowTest, CompareWithAMissingListSaysWhichAndRestoresTheCaptions) {
  startWithPlayer();
  for (const char* player : {"amy  ", "Carl  "}) {
    select(part<QListWidget>(main(), "storedLists"), QString::fromLatin1(player));
    click(part<QPushButton>(main(), "addButton"));
  }
  fs::remove(listFile("Carl"));
  click(part<QPushButton>(main(), "compareButton"));
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_NE(gui.messages.shown[0].text.find("Carl.Course.List.csv"), std::string::npos);
  // A failed comparison puts the caption and the count back to the installed courses.
  EXPECT_EQ(part<QGroupBox>(main(), "installedCoursesFrame")->title(), QStringLiteral("Installed Courses"));
  EXPECT_EQ(part<QLabel>(main(), "courseCount")->text(), QStringLiteral("4 Installed"));
}

TEST_F(MainWindowTest, RenameForgetsThePlayerAndTheNewNameWritesANewList) {
  startWithPlayer();
  select(part<QListWidget>(main(), "storedLists"), QStringLiteral("amy  "));
  click(part<QPushButton>(main(), "addButton"));
  // Typing into the name box renames nothing; the identity file is still there.
  QTest::keyClicks(part<QLineEdit>(main(), "playerName"), QStringLiteral("typing changes nothing"));
  EXPECT_TRUE(fs::exists(gui.host(Workspace{}.identityFile)));

  // A double-click starts the rename: it deletes the own list and the identity, empties the
  // session's name, swaps the main window for the prompt and empties all four lists.
  QTest::mouseDClick(part<QLineEdit>(main(), "playerName"), Qt::LeftButton);
  EXPECT_FALSE(fs::exists(listFile("Bob")));
  EXPECT_FALSE(fs::exists(gui.host(Workspace{}.identityFile)));
  EXPECT_TRUE(gui.session().playerName.empty());
  EXPECT_FALSE(main().isVisible());
  EXPECT_TRUE(prompt().isVisible());
  EXPECT_TRUE(part<QLineEdit>(prompt(), "nameBox")->text().isEmpty());
  for (const QListWidget* list :
       {part<QListWidget>(main(), "installedCourses"), part<QListWidget>(main(), "installedLibraries"),
        part<QListWidget>(main(), "playersInGame"), part<QListWidget>(main(), "storedLists")})
    EXPECT_EQ(list->count(), 0);

  QTest::keyClicks(part<QLineEdit>(prompt(), "nameBox"), QStringLiteral("Robert"));
  click(part<QPushButton>(prompt(), "okButton"));
  EXPECT_TRUE(main().isVisible());
  EXPECT_EQ(part<QLineEdit>(main(), "playerName")->text(), QStringLiteral("Robert"));
  EXPECT_TRUE(fs::exists(listFile("Robert")));
  EXPECT_FALSE(fs::exists(listFile("Bob")));
  // Other players' lists survive a rename.
  EXPECT_TRUE(fs::exists(listFile("amy")));
  EXPECT_EQ(part<QListWidget>(main(), "playersInGame")->count(), 0);
  EXPECT_EQ(items(part<QListWidget>(main(), "storedLists")).filter(QStringLiteral("Robert  ")).size(), 1);
}

TEST_F(MainWindowTest, RenameStopsWhenTheOwnListCannotBeDeleted) {
  startWithPlayer();
  fs::remove(listFile("Bob"));
  // A directory with contents now stands where the own list belongs, so deleting it fails.
  fs::create_directories(listFile("Bob") / "inside");  // exists and will not go
  QTest::mouseDClick(part<QLineEdit>(main(), "playerName"), Qt::LeftButton);
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_NE(gui.messages.shown[0].text.find("Bob.Course.List.csv"), std::string::npos);
  // The rename stops at that failure, with one message: identity, session name and main window are
  // all kept.
  EXPECT_EQ(fileContent(gui.host(Workspace{}.identityFile)), "Bob\r\n");
  EXPECT_TRUE(main().isVisible());
  EXPECT_EQ(gui.session().playerName, "Bob");
}

TEST_F(MainWindowTest, RenameWithoutAnOwnListOnlyRemovesTheIdentity) {
  startWithPlayer();
  fs::remove(listFile("Bob"));
  // With no own list there is nothing to delete, so the rename goes ahead without any message.
  QTest::mouseDClick(part<QLineEdit>(main(), "playerName"), Qt::LeftButton);
  EXPECT_TRUE(gui.messages.shown.empty());
  EXPECT_FALSE(fs::exists(gui.host(Workspace{}.identityFile)));
  EXPECT_TRUE(prompt().isVisible());
}

TEST_F(MainWindowTest, NoGameSaysSoOnceAndListsNothing) {
  // A prefix with an identity but no game installed.
  fixture::PrefixBuilder builder(gui.prefixRoot());
  builder.setIdentity("Bob");
  builder.write();
  ASSERT_TRUE(gui.start());
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_NE(gui.messages.shown[0].text.find("PGAGOLF"), std::string::npos);
  EXPECT_EQ(part<QListWidget>(main(), "installedCourses")->count(), 0);
  EXPECT_EQ(part<QLabel>(main(), "courseCount")->text(), QStringLiteral("0 Installed"));
  // fileContent gives "<missing>" when the file is absent; without the game no own list is
  // written.
  EXPECT_EQ(fileContent(listFile("Bob")), "<missing>");  // no own list without the game
}

TEST_F(MainWindowTest, TheCloseControlQuitsLikeQuit) {
  startWithPlayer();
  // Closing the main window leaves neither window showing.
  main().close();
  EXPECT_FALSE(main().isVisible());
  EXPECT_FALSE(prompt().isVisible());
}

}  // namespace
}  // namespace fwx
