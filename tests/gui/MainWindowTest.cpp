#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>
#include <fstream>

#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/Palette.h"
#include "startup/ui/NamePrompt.h"
#include "support/FileContent.h"
#include "support/TempFolder.h"
#include "GuiSession.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using fixture::PlayerList;
using test::fileContent;

QStringList items(const QListWidget* list) {
  QStringList out;
  for (int row = 0; row < list->count(); ++row) out << list->item(row)->text();
  return out;
}

void select(QListWidget* list, const QString& startsWith) {
  for (int row = 0; row < list->count(); ++row) {
    if (list->item(row)->text().startsWith(startsWith)) {
      list->setCurrentRow(row);
      return;
    }
  }
  FAIL() << "no item starting with " << startsWith.toStdString();
}

void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

QStringList texts(std::initializer_list<const char*> lines) {
  QStringList out;
  for (const char* line : lines) out << QString::fromUtf8(line);
  return out;
}

fixture::Course course(const std::string& name) {
  fixture::Course course;
  course.name = name;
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

class MainWindow : public ::testing::Test {
 protected:
  // A game with a handful of courses, and two other players' lists.
  void buildPrefix(std::optional<std::string> identity = "Bob", std::optional<std::string> config = {}) {
    fixture::PrefixBuilder builder(gui.prefixRoot());
    for (const char* name : {"dune links", "Cedar Hollow", "Amber Ridge", "Birch Flats"}) builder.addCourse(course(name));
    builder.addLibrary(library("walls & fences", "C:\\Golf\\walls.clb"));
    builder.addLibrary(library("Arbor", "C:\\Golf\\arbor.clb"));
    builder.addPlayerList(playerList("amy", {"Cedar Hollow", "Zulu", "", "Amber Ridge", "Amber Ridge"}));
    builder.addPlayerList(playerList("Carl", {"Amber Ridge", "", "Cedar Hollow"}));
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
  Form1& main() { return gui.windows().mainWindow(); }
  login& prompt() { return gui.windows().loginWindow(); }
  fs::path listFile(const std::string& player) { return gui.host(Workspace{}.playerCourseList(player)); }

  test::GuiSession gui;
};

TEST_F(MainWindow, FirstStartAsksForANameAndChecksIt) {
  buildPrefix(std::nullopt);
  ASSERT_TRUE(gui.start());
  EXPECT_TRUE(prompt().isVisible());
  EXPECT_EQ(prompt().windowTitle(), QStringLiteral("Tarvesk's Fairwaydex V4"));
  EXPECT_EQ(prompt().Label1->text(), QStringLiteral("Type in User Name and click on OK"));
  EXPECT_TRUE(prompt().Text1->text().isEmpty());

  for (const char* rejected : {"Bob Smith", "Bob_1", "Bob.1"}) {
    SCOPED_TRACE(rejected);
    gui.messages.clear();
    QTest::keyClicks(prompt().Text1, QString::fromLatin1(rejected));
    click(prompt().Command1);
    EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"You may only use Letters\ror Numbers and only a single word."});
    EXPECT_TRUE(prompt().Text1->text().isEmpty());
    EXPECT_FALSE(fs::exists(gui.host(Workspace{}.identityFile)));
  }
  gui.messages.clear();
  click(prompt().Command1);  // empty: silently ignored
  EXPECT_TRUE(gui.messages.shown.empty());

  QTest::keyClicks(prompt().Text1, QStringLiteral("bob42"));
  QTest::keyClick(prompt().Text1, Qt::Key_Return);  // Enter does what OK does
  EXPECT_EQ(fileContent(gui.host(Workspace{}.identityFile)), "bob42\r\n");
  EXPECT_FALSE(prompt().isVisible());
  EXPECT_TRUE(main().isVisible());
  EXPECT_EQ(main().Text1->text(), QStringLiteral("bob42"));
  EXPECT_EQ(fileContent(listFile("bob42")), "Amber Ridge\r\nBirch Flats\r\nCedar Hollow\r\ndune links\r\n");
  EXPECT_TRUE(items(main().List4).filter(QStringLiteral("bob42  ")).size() == 1);
}

TEST_F(MainWindow, ClickingIntoTheNameBoxEmptiesItButTabbingDoesNot) {
  buildPrefix(std::nullopt);
  ASSERT_TRUE(gui.start());
  QTest::keyClicks(prompt().Text1, QStringLiteral("Bob"));
  prompt().Command1->setFocus();
  QTest::keyClick(prompt().Command1, Qt::Key_Backtab);
  EXPECT_EQ(prompt().Text1->text(), QStringLiteral("Bob"));
  QTest::mouseClick(prompt().Text1, Qt::LeftButton);
  EXPECT_TRUE(prompt().Text1->text().isEmpty());
}

TEST_F(MainWindow, LoadShowsTheInventorySortedAndColouredOnce) {
  buildPrefix("Bob", " 12 ");  // the colour as the colour chooser writes it
  ASSERT_TRUE(gui.start());
  main().Form_Load();  // a second run leaves one copy of everything
  EXPECT_FALSE(prompt().isVisible());
  EXPECT_EQ(main().windowTitle(), QStringLiteral("Tarvesk's Fairwaydex V4.0"));
  EXPECT_EQ(items(main().List1), texts({"Amber Ridge", "Birch Flats", "Cedar Hollow", "dune links"}));
  EXPECT_EQ(main().Label2->text(), QStringLiteral("4 Installed"));
  EXPECT_EQ(items(main().List2), texts({"Arbor", "walls & fences"}));
  EXPECT_EQ(main().Label3->text(), QStringLiteral("2 Installed"));
  ASSERT_EQ(main().List4->count(), 4);
  EXPECT_TRUE(main().List4->item(0)->text().startsWith(QStringLiteral("Amy  ")));
  EXPECT_TRUE(main().List4->item(1)->text().startsWith(QStringLiteral("amy  ")));
  EXPECT_TRUE(main().List4->item(2)->text().startsWith(QStringLiteral("Bob  ")));
  EXPECT_TRUE(main().List4->item(3)->text().startsWith(QStringLiteral("Carl  ")));

  const Rgb red = paletteColour(12);
  for (QWidget* coloured : std::initializer_list<QWidget*>{main().Frame1, main().Frame2, main().Frame3, main().Frame4,
                                                            main().Label2, main().Label3}) {
    EXPECT_EQ(coloured->palette().color(QPalette::WindowText), QColor(red.red, red.green, red.blue))
        << coloured->objectName().toStdString();
  }
  EXPECT_EQ(main().Text1->palette().color(QPalette::Text), QColor(red.red, red.green, red.blue));
  EXPECT_NE(main().List1->palette().color(QPalette::Text), QColor(red.red, red.green, red.blue));
  EXPECT_TRUE(gui.messages.shown.empty());
}

TEST_F(MainWindow, ViewListShowsAPlayersCoursesSortedAndCounted) {
  startWithPlayer();
  click(main().Command1);  // nothing selected: nothing changes
  EXPECT_EQ(main().Frame1->title(), QStringLiteral("Installed Courses"));

  select(main().List4, QStringLiteral("amy  "));
  click(main().Command1);
  EXPECT_EQ(main().Frame1->title(), QStringLiteral("amy"));
  EXPECT_EQ(items(main().List1), texts({"", "Amber Ridge", "Amber Ridge", "Cedar Hollow", "Zulu"}));
  EXPECT_EQ(main().Label2->text(), QStringLiteral("5 Courses"));

  select(main().List4, QStringLiteral("Amy  "));
  click(main().Command1);
  EXPECT_EQ(main().Frame1->title(), QStringLiteral("Amy"));
  EXPECT_EQ(main().List1->count(), 0);
  EXPECT_EQ(main().Label2->text(), QStringLiteral("0 Courses"));

  // A viewed list is not the installed courses: a double-click opens nothing.
  select(main().List4, QStringLiteral("amy  "));
  click(main().Command1);
  main().List1->setCurrentRow(1);
  main().List1_DblClick();
  EXPECT_EQ(gui.windows().loadedCourseWindow(), nullptr);
  EXPECT_TRUE(main().isEnabled());
}

TEST_F(MainWindow, AMissingListIsReportedAndNothingOnScreenChanges) {
  startWithPlayer();
  fs::remove(listFile("Carl"));
  select(main().List4, QStringLiteral("Carl  "));
  click(main().Command1);
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_NE(gui.messages.shown[0].text.find("Carl"), std::string::npos);
  EXPECT_NE(gui.messages.shown[0].text.find("Carl.Course.List.csv"), std::string::npos);
  EXPECT_EQ(main().Frame1->title(), QStringLiteral("Installed Courses"));
  EXPECT_EQ(main().Label2->text(), QStringLiteral("4 Installed"));
  EXPECT_EQ(main().List1->count(), 4);
}

TEST_F(MainWindow, PlayersInGameAreUniqueSortedAndRemovable) {
  startWithPlayer();
  click(main().Command2);  // nothing selected
  EXPECT_EQ(main().List3->count(), 0);
  for (const char* player : {"Carl  ", "amy  ", "Bob  ", "amy  ", "Amy  "}) {
    select(main().List4, QString::fromLatin1(player));
    click(main().Command2);
  }
  EXPECT_EQ(items(main().List3), texts({"Amy", "amy", "Bob", "Carl"}));
  click(main().Command3);  // nothing selected
  EXPECT_EQ(main().List3->count(), 4);
  main().List3->setCurrentRow(2);
  click(main().Command3);
  EXPECT_EQ(items(main().List3), texts({"Amy", "amy", "Carl"}));
  click(main().Command6);
  EXPECT_EQ(main().List3->count(), 0);
}

TEST_F(MainWindow, CompareShowsTheCoursesAllPlayersHave) {
  startWithPlayer();
  click(main().Command4);
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"You need 2 players or more on the list to compare them"});
  EXPECT_EQ(main().Frame1->title(), QStringLiteral("Installed Courses"));

  for (const char* player : {"amy  ", "Carl  "}) {
    select(main().List4, QString::fromLatin1(player));
    click(main().Command2);
  }
  click(main().Command4);
  // amy's list comes first: her repeated course counts twice, the blank line is a course too.
  EXPECT_EQ(items(main().List1), texts({"", "Amber Ridge", "Amber Ridge", "Cedar Hollow"}));
  EXPECT_EQ(main().Frame1->title(), QStringLiteral("Compared List"));
  EXPECT_EQ(main().Label2->text(), QStringLiteral("4 Matching"));
  EXPECT_EQ(main().compare1, (std::vector<std::string>{"Cedar Hollow", "", "Amber Ridge", "Amber Ridge"}));
  EXPECT_TRUE(main().compare2.empty());
  EXPECT_TRUE(main().resulting.empty());

  select(main().List4, QStringLiteral("Bob  "));
  click(main().Command2);
  click(main().Command4);
  EXPECT_EQ(items(main().List1), texts({"Amber Ridge", "Amber Ridge", "Cedar Hollow"}));
  EXPECT_EQ(main().Label2->text(), QStringLiteral("3 Matching"));

  main().List1->setCurrentRow(0);
  main().List1_DblClick();
  EXPECT_EQ(gui.windows().loadedCourseWindow(), nullptr);

  click(main().Command5);  // RESET
  EXPECT_EQ(main().Frame1->title(), QStringLiteral("Installed Courses"));
  EXPECT_EQ(main().List3->count(), 0);
  EXPECT_EQ(main().Label2->text(), QStringLiteral("4 Installed"));
  EXPECT_TRUE(main().compare1.empty());
}

TEST_F(MainWindow, CompareWithAMissingListSaysWhichAndRestoresTheCaptions) {
  startWithPlayer();
  for (const char* player : {"amy  ", "Carl  "}) {
    select(main().List4, QString::fromLatin1(player));
    click(main().Command2);
  }
  fs::remove(listFile("Carl"));
  click(main().Command4);
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_NE(gui.messages.shown[0].text.find("Carl.Course.List.csv"), std::string::npos);
  EXPECT_EQ(main().Frame1->title(), QStringLiteral("Installed Courses"));
  EXPECT_EQ(main().Label2->text(), QStringLiteral("4 Installed"));
}

TEST_F(MainWindow, RenameForgetsThePlayerAndTheNewNameWritesANewList) {
  startWithPlayer();
  select(main().List4, QStringLiteral("amy  "));
  click(main().Command2);
  QTest::keyClicks(main().Text1, QStringLiteral("typing changes nothing"));
  EXPECT_TRUE(fs::exists(gui.host(Workspace{}.identityFile)));

  QTest::mouseDClick(main().Text1, Qt::LeftButton);
  EXPECT_FALSE(fs::exists(listFile("Bob")));
  EXPECT_FALSE(fs::exists(gui.host(Workspace{}.identityFile)));
  EXPECT_TRUE(gui.session().playerName.empty());
  EXPECT_FALSE(main().isVisible());
  EXPECT_TRUE(prompt().isVisible());
  EXPECT_TRUE(prompt().Text1->text().isEmpty());
  for (const QListWidget* list : {main().List1, main().List2, main().List3, main().List4}) EXPECT_EQ(list->count(), 0);

  QTest::keyClicks(prompt().Text1, QStringLiteral("Robert"));
  click(prompt().Command1);
  EXPECT_TRUE(main().isVisible());
  EXPECT_EQ(main().Text1->text(), QStringLiteral("Robert"));
  EXPECT_TRUE(fs::exists(listFile("Robert")));
  EXPECT_FALSE(fs::exists(listFile("Bob")));
  EXPECT_TRUE(fs::exists(listFile("amy")));
  EXPECT_EQ(main().List3->count(), 0);
  EXPECT_EQ(items(main().List4).filter(QStringLiteral("Robert  ")).size(), 1);
}

TEST_F(MainWindow, RenameStopsWhenTheOwnListCannotBeDeleted) {
  startWithPlayer();
  fs::remove(listFile("Bob"));
  fs::create_directories(listFile("Bob") / "inside");  // exists and will not go
  main().Text1_DblClick();
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_NE(gui.messages.shown[0].text.find("Bob.Course.List.csv"), std::string::npos);
  EXPECT_EQ(fileContent(gui.host(Workspace{}.identityFile)), "Bob\r\n");
  EXPECT_TRUE(main().isVisible());
  EXPECT_EQ(gui.session().playerName, "Bob");
}

TEST_F(MainWindow, RenameWithoutAnOwnListOnlyRemovesTheIdentity) {
  startWithPlayer();
  fs::remove(listFile("Bob"));
  main().Text1_DblClick();
  EXPECT_TRUE(gui.messages.shown.empty());
  EXPECT_FALSE(fs::exists(gui.host(Workspace{}.identityFile)));
  EXPECT_TRUE(prompt().isVisible());
}

TEST_F(MainWindow, NoGameSaysSoOnceAndListsNothing) {
  fixture::PrefixBuilder builder(gui.prefixRoot());
  builder.setIdentity("Bob");
  builder.write();
  ASSERT_TRUE(gui.start());
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_NE(gui.messages.shown[0].text.find("PGAGOLF"), std::string::npos);
  EXPECT_EQ(main().List1->count(), 0);
  EXPECT_EQ(main().Label2->text(), QStringLiteral("0 Installed"));
  EXPECT_EQ(fileContent(listFile("Bob")), "");
}

TEST_F(MainWindow, TheCloseControlQuitsLikeQuit) {
  startWithPlayer();
  main().close();
  EXPECT_FALSE(main().isVisible());
  EXPECT_FALSE(prompt().isVisible());
}

}  // namespace
}  // namespace fwx
