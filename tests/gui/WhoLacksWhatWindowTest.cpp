#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "GuiSession.h"
#include "WindowTestHelpers.h"
#include "fixture/PrefixBuilder.h"
#include "lacks/ui/WhoLacksWhatWindow.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/FileContent.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using test::click;
using test::part;

fixture::Course course(const std::string& name) {
  fixture::Course made;
  made.name = name;
  made.filename = "C:\\Golf\\" + name + ".crs";
  return made;
}

// The rows of a table as the view shows them, a cell's text after another.
std::vector<QStringList> rowsOf(const QTableView* table) {
  const QAbstractItemModel* model = table->model();
  std::vector<QStringList> rows;
  for (int row = 0; row < model->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column) {
      cells << model->index(row, column).data().toString();
    }
    rows.push_back(cells);
  }
  return rows;
}

QStringList columnOf(const QTableView* table, int column) {
  QStringList cells;
  for (const auto& row : rowsOf(table)) cells << row[column];
  return cells;
}

QStringList headersOf(const QTableView* table) {
  QStringList headers;
  for (int column = 0; column < table->model()->columnCount(); ++column) {
    headers << table->model()->headerData(column, Qt::Horizontal).toString();
  }
  return headers;
}

void clickHeader(QTableView* table, int column) {
  QHeaderView* header = table->horizontalHeader();
  const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// Waits until the filter box has followed every key typed (it waits for a pause in typing).
bool typingPaused(QWidget& window) {
  const auto* pause = window.findChild<QTimer*>(QStringLiteral("filterPause"));
  return QTest::qWaitFor([pause] { return pause == nullptr || !pause->isActive(); }, 5000);
}

// Waits until the count under the table reads `text`; false when it never does.
bool shownCountBecomes(QWidget& window, const QString& text) {
  return QTest::qWaitFor([&] { return part<QLabel>(window, "shownCount")->text() == text; }, 5000);
}

QStringList texts(std::initializer_list<const char*> lines) {
  QStringList out;
  for (const char* line : lines) out << QString::fromUtf8(line);
  return out;
}

// Bob (the player here) has the four installed courses; amy and Carl sent their lists. amy's
// list repeats a course and has a blank line, and a course name with a letter beyond ASCII.
class WhoLacksWhatWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::PrefixBuilder builder(gui.prefixRoot());
    for (const char* name : {"dune links", "Cedar Hollow", "Amber Ridge", "Birch Flats"})
      builder.addCourse(course(name));
    builder.addPlayerList({"amy", {"Cedar Hollow", "Zulu", "", "Amber Ridge", "Amber Ridge", "Dune Links", "C\xF4te"}});
    builder.addPlayerList({"Carl", {"Amber Ridge", "", "Cedar Hollow", "Birch Flats"}});
    builder.addPlayerList({"Dora", {"Amber Ridge"}});
    builder.setIdentity("Bob");
    builder.setConfig("12");
    builder.write();
    ASSERT_TRUE(gui.start());
    ASSERT_TRUE(main().isVisible());
  }

  MainWindow& main() { return gui.windows().mainWindow(); }

  void addPlayers(std::initializer_list<const char*> players) {
    auto* stored = part<QListWidget>(main(), "storedLists");
    for (const char* player : players) {
      const QString entry = QString::fromLatin1(player) + QStringLiteral("  ");
      bool found = false;
      for (int row = 0; row < stored->count() && !found; ++row) {
        if (stored->item(row)->text().startsWith(entry)) {
          stored->setCurrentRow(row);
          found = true;
        }
      }
      ASSERT_TRUE(found) << player;
      click(part<QPushButton>(main(), "addButton"));
    }
  }

  // Game > Who Lacks What..., as the menu offers it.
  WhoLacksWhatWindow* openFromMenu() {
    auto* game = part<QMenu>(main(), "gameMenu");
    auto* action = part<QAction>(main(), "whoLacksWhatAction");
    EXPECT_TRUE(game->actions().contains(action));
    EXPECT_EQ(action->text(), QStringLiteral("&Who Lacks What..."));
    action->trigger();
    return gui.windows().whoLacksWhatWindow();
  }

  QTableView* table(WhoLacksWhatWindow& window) { return part<QTableView>(window, "lacksTable"); }
  fs::path listFile(const std::string& player) { return gui.host(Workspace{}.playerCourseList(player)); }

  test::GuiSession gui;
};

TEST_F(WhoLacksWhatWindowTest, ShowsARowPerCourseSomeHaveAndOthersLackWithTheSummaryAbove) {
  addPlayers({"Carl", "amy", "Bob"});
  WhoLacksWhatWindow* window = openFromMenu();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(gui.messages.shown.empty());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Who Lacks What"));
  EXPECT_FALSE(main().isEnabled()) << "held over the main window like the other windows";

  // Players as the Players In Game box holds them; rows in the sorted list boxes' order.
  EXPECT_EQ(headersOf(table(*window)), texts({"Course", "amy", "Bob", "Carl", "Players lacking"}));
  const std::vector<QStringList> expected = {
      texts({"Birch Flats", "LACKS", "has", "has", "1"}),  texts({"C\u00f4te", "has", "LACKS", "LACKS", "2"}),
      texts({"Dune Links", "has", "LACKS", "LACKS", "2"}), texts({"dune links", "LACKS", "has", "LACKS", "2"}),
      texts({"Zulu", "has", "LACKS", "LACKS", "2"}),
  };
  EXPECT_EQ(rowsOf(table(*window)), expected);
  EXPECT_EQ(part<QLabel>(*window, "playerLines")->text(),
            QStringLiteral("amy lacks 2 of the courses the others have\n"
                           "Bob lacks 3 of the courses the others have\n"
                           "Carl lacks 4 of the courses the others have"));
  // COMPARE says "3 Matching" here: amy's list, which comes first, holds Amber Ridge twice.
  EXPECT_EQ(part<QLabel>(*window, "commonLine")->text(), QStringLiteral("2 courses in common"));
  // How the count differs from COMPARE's is for the curious: on hover and with What's This on
  // the count, on no label of the window's face.
  for (const QLabel* shown : window->findChildren<QLabel*>()) {
    EXPECT_FALSE(shown->text().contains(QStringLiteral("COMPARE"))) << shown->objectName().toStdString();
    EXPECT_FALSE(shown->text().contains(QStringLiteral("Blank lines"))) << shown->objectName().toStdString();
  }
  for (const QString& help :
       {part<QLabel>(*window, "commonLine")->toolTip(), part<QLabel>(*window, "commonLine")->whatsThis()}) {
    EXPECT_TRUE(help.contains(QStringLiteral("\"Matching\" count of COMPARE"))) << help.toStdString();
    EXPECT_TRUE(help.contains(QStringLiteral("Blank lines"))) << help.toStdString();
  }
  EXPECT_FALSE(part<QLabel>(*window, "allAlike")->isVisible());
  EXPECT_EQ(part<QLabel>(*window, "shownCount")->text(), QStringLiteral("5 courses"));
  // The text colour of config.csv, as in every window.
  EXPECT_EQ(part<QGroupBox>(*window, "summaryFrame")->palette().color(QPalette::WindowText), test::paletteQColor(12));
  EXPECT_EQ(part<QLabel>(*window, "playerLines")->palette().color(QPalette::WindowText), test::paletteQColor(12));

  click(part<QPushButton>(*window, "closeButton"));
  test::settle();
  EXPECT_EQ(gui.windows().whoLacksWhatWindow(), nullptr);
  EXPECT_TRUE(main().isEnabled());
}

TEST_F(WhoLacksWhatWindowTest, SortsByAnyColumnAndFiltersOnTheCourseName) {
  addPlayers({"amy", "Bob", "Carl"});
  WhoLacksWhatWindow* window = openFromMenu();
  ASSERT_NE(window, nullptr);
  QTableView* view = table(*window);
  const int carl = 3;
  const int lacking = 4;

  // Each sort keeps the course names in order among equal cells, in either direction.
  clickHeader(view, carl);
  const bool ascending = view->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder;
  const QStringList hasFirst = texts({"Birch Flats", "C\u00f4te", "Dune Links", "dune links", "Zulu"});
  const QStringList lacksFirst = texts({"C\u00f4te", "Dune Links", "dune links", "Zulu", "Birch Flats"});
  EXPECT_EQ(columnOf(view, 0), ascending ? hasFirst : lacksFirst);
  clickHeader(view, carl);
  EXPECT_EQ(columnOf(view, 0), ascending ? lacksFirst : hasFirst);
  EXPECT_EQ(columnOf(view, carl), ascending ? texts({"LACKS", "LACKS", "LACKS", "LACKS", "has"})
                                            : texts({"has", "LACKS", "LACKS", "LACKS", "LACKS"}));

  view->sortByColumn(lacking, Qt::AscendingOrder);
  EXPECT_EQ(columnOf(view, lacking), texts({"1", "2", "2", "2", "2"}));
  EXPECT_EQ(columnOf(view, 0).first(), QStringLiteral("Birch Flats"));
  view->sortByColumn(0, Qt::DescendingOrder);
  EXPECT_EQ(columnOf(view, 0), texts({"Zulu", "dune links", "Dune Links", "C\u00f4te", "Birch Flats"}));

  // Any letter case; the count below says how many are shown. Keys typed close together are
  // followed once typing pauses.
  auto* filter = part<QLineEdit>(*window, "filterBox");
  QTest::keyClicks(filter, QStringLiteral("DUNE"));
  EXPECT_TRUE(shownCountBecomes(*window, QStringLiteral("2 of 5 courses shown")));
  EXPECT_EQ(columnOf(view, 0), texts({"dune links", "Dune Links"}));
  filter->clear();
  EXPECT_TRUE(shownCountBecomes(*window, QStringLiteral("5 courses")));
  QTest::keyClicks(filter, QStringLiteral("\u00d4"));
  EXPECT_TRUE(shownCountBecomes(*window, QStringLiteral("1 of 5 courses shown")));
  EXPECT_EQ(columnOf(view, 0), texts({"C\u00f4te"}));
  filter->clear();
  EXPECT_TRUE(shownCountBecomes(*window, QStringLiteral("5 courses")));
  EXPECT_EQ(view->model()->rowCount(), 5);
}

// A key in the filter box changes the table in one go, however many rows it hides or brings
// back: one reset of the rows, no row removed or inserted apart. The sort, the selected courses
// and the current one stay. The first key answers at once; the keys typed right after it are
// followed together once typing pauses.
TEST_F(WhoLacksWhatWindowTest, AKeyInTheFilterChangesTheTableInOneGoAndKeepsSortAndSelection) {
  addPlayers({"amy", "Bob", "Carl"});
  WhoLacksWhatWindow* window = openFromMenu();
  ASSERT_NE(window, nullptr);
  QTableView* view = table(*window);
  const int carl = 3;
  view->sortByColumn(carl, Qt::DescendingOrder);
  ASSERT_EQ(columnOf(view, 0), texts({"C\u00f4te", "Dune Links", "dune links", "Zulu", "Birch Flats"}));
  view->selectRow(2);  // dune links
  view->selectionModel()->select(view->model()->index(4, 0),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);  // Birch Flats

  int resets = 0;
  int rowsApart = 0;
  QAbstractItemModel* shown = view->model();
  QObject::connect(shown, &QAbstractItemModel::modelReset, window, [&] { ++resets; });
  for (auto signal : {&QAbstractItemModel::rowsRemoved, &QAbstractItemModel::rowsInserted}) {
    QObject::connect(shown, signal, window, [&] { ++rowsApart; });
  }
  const auto selectedCourses = [view] {
    QStringList courses;
    for (const QModelIndex& row : view->selectionModel()->selectedRows()) courses << row.data().toString();
    courses.sort();
    return courses;
  };

  const struct {
    const char* keys;
    QStringList rows;  // the course column, as shown
    QStringList selected;
    const char* current;  // nothing: none
    int resets;
  } steps[] = {
      {"e", texts({"C\u00f4te", "Dune Links", "dune links"}), texts({"dune links"}), "dune links", 1},
      {"\b", texts({"C\u00f4te", "Dune Links", "dune links", "Zulu", "Birch Flats"}), texts({"dune links"}),
       "dune links", 1},
      {"DUNE", texts({"Dune Links", "dune links"}), texts({"dune links"}), "dune links", 2},
      {"\b\b\b\bz", texts({"Zulu"}), {}, nullptr, 2},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.keys);
    EXPECT_TRUE(typingPaused(*window));
    resets = 0;
    const std::string keys = step.keys;
    for (std::size_t key = 0; key < keys.size(); ++key) {
      if (keys[key] == '\b') {
        QTest::keyClick(part<QLineEdit>(*window, "filterBox"), Qt::Key_Backspace);
      } else {
        QTest::keyClicks(part<QLineEdit>(*window, "filterBox"), QString(QLatin1Char(keys[key])));
      }
      if (key == 0) {
        EXPECT_EQ(resets, 1) << "the first key answers at once";
      }
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return columnOf(view, 0) == step.rows; }, 5000))
        << columnOf(view, 0).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(typingPaused(*window));
    EXPECT_EQ(resets, step.resets) << "the keys after the first, together";
    EXPECT_EQ(rowsApart, 0);
    EXPECT_EQ(selectedCourses(), step.selected);
    if (step.current != nullptr) {
      EXPECT_EQ(view->currentIndex().data().toString(), QString::fromLatin1(step.current));
    }
    EXPECT_EQ(view->horizontalHeader()->sortIndicatorSection(), carl);
  }
}

TEST_F(WhoLacksWhatWindowTest, CopiesAndSavesTheCoursesTheChosenPlayerLacks) {
  addPlayers({"amy", "Bob", "Carl"});
  WhoLacksWhatWindow* window = openFromMenu();
  ASSERT_NE(window, nullptr);
  test::TempFolder folder;
  QString askedTitle;
  QString suggested;
  QString answer;
  window->askWhereToSaveWith([&](QWidget*, const QString& title, const QString& suggestion) {
    askedTitle = title;
    suggested = suggestion;
    return answer;
  });

  auto* choice = part<QComboBox>(*window, "playerChoice");
  EXPECT_EQ(choice->count(), 3);
  choice->setCurrentIndex(choice->findText(QStringLiteral("Carl")));
  EXPECT_EQ(part<QLabel>(*window, "chosenLacks")->text(),
            QStringLiteral("Carl lacks 4 of the courses the others have"));

  QApplication::clipboard()->clear();
  click(part<QPushButton>(*window, "copyButton"));
  // In the order of the course names, as the table first shows them.
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("C\u00f4te\nDune Links\ndune links\nZulu"));
  EXPECT_EQ(part<QLabel>(*window, "savedNote")->text(), QStringLiteral("Copied 4 courses."));

  // Cancelled: nothing written.
  click(part<QPushButton>(*window, "saveButton"));
  EXPECT_EQ(askedTitle, QStringLiteral("Save the courses Carl lacks"));
  EXPECT_EQ(part<QPushButton>(*window, "saveButton")->text(), QStringLiteral("Save..."));
  EXPECT_EQ(suggested, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                           .filePath(QStringLiteral("Courses Carl lacks.csv")));
  EXPECT_TRUE(fs::is_empty(folder.path()));

  // The courses as the lists hold them (8-bit text), a line each with CR LF, and the message
  // says where they went.
  const fs::path saved = folder.path() / "for the others.csv";
  answer = QString::fromStdString(saved.string());
  click(part<QPushButton>(*window, "saveButton"));
  EXPECT_EQ(test::fileContent(saved), "C\xF4te\r\nDune Links\r\ndune links\r\nZulu\r\n");
  EXPECT_EQ(part<QLabel>(*window, "savedNote")->text(),
            QStringLiteral("Saved 4 courses to ") + QDir::toNativeSeparators(answer));
  EXPECT_TRUE(gui.messages.shown.empty());

  choice->setCurrentIndex(choice->findText(QStringLiteral("amy")));
  click(part<QPushButton>(*window, "saveButton"));
  EXPECT_EQ(test::fileContent(saved), "Birch Flats\r\ndune links\r\n") << "an earlier file is replaced whole";

  // A folder that is not there: the message says so and no file is left.
  answer = QString::fromStdString((folder.path() / "gone" / "list.csv").string());
  click(part<QPushButton>(*window, "saveButton"));
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_EQ(gui.messages.shown[0].text, "The courses amy lacks cannot be saved.");
  EXPECT_FALSE(gui.messages.shown[0].detail.empty());
  EXPECT_FALSE(fs::exists(folder.path() / "gone"));
}

// Who can give the chosen player what: each course he lacks with the players who have it, and
// per friend a message asking for what that friend has, copied as Unicode text or saved as
// the program writes its text files (Windows-1252, CR LF).
TEST_F(WhoLacksWhatWindowTest, ShowsWhoCanGiveTheChosenPlayerWhatAndAsksEachFriend) {
  addPlayers({"amy", "Bob", "Carl"});
  WhoLacksWhatWindow* window = openFromMenu();
  ASSERT_NE(window, nullptr);
  test::TempFolder folder;
  QString askedTitle;
  QString suggested;
  QString answer;
  window->askWhereToSaveWith([&](QWidget*, const QString& title, const QString& suggestion) {
    askedTitle = title;
    suggested = suggestion;
    return answer;
  });
  auto* choice = part<QComboBox>(*window, "playerChoice");
  auto* givers = part<QPlainTextEdit>(*window, "giversView");
  auto* friends = part<QComboBox>(*window, "friendChoice");
  auto* copyMessage = part<QPushButton>(*window, "copyMessageButton");

  const struct {
    const char* player;
    const char* frame;
    QString givers;
    QStringList friends;
  } views[] = {
      {"Carl", "Who can give Carl what",
       QStringLiteral("C\u00f4te: amy has it\nDune Links: amy has it\ndune links: Bob has it\nZulu: amy has it"),
       texts({"amy", "Bob"})},
      {"amy", "Who can give amy what", QStringLiteral("Birch Flats: Bob and Carl have it\ndune links: Bob has it"),
       texts({"Bob", "Carl"})},
      {"Bob", "Who can give Bob what",
       QStringLiteral("C\u00f4te: amy has it\nDune Links: amy has it\nZulu: amy has it"), texts({"amy"})},
  };
  for (const auto& view : views) {
    SCOPED_TRACE(view.player);
    choice->setCurrentIndex(choice->findText(QString::fromLatin1(view.player)));
    EXPECT_EQ(part<QGroupBox>(*window, "whoCanGiveFrame")->title(), QString::fromLatin1(view.frame));
    EXPECT_EQ(givers->toPlainText(), view.givers);
    QStringList offered;
    for (int at = 0; at < friends->count(); ++at) offered << friends->itemText(at);
    EXPECT_EQ(offered, view.friends);
    EXPECT_EQ(friends->currentIndex(), 0);
  }

  // Carl asks amy, then Bob: the clipboard holds Unicode text, the message says what was copied.
  choice->setCurrentIndex(choice->findText(QStringLiteral("Carl")));
  EXPECT_EQ(copyMessage->text(), QStringLiteral("Copy Message for amy"));
  QApplication::clipboard()->clear();
  click(copyMessage);
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("Hi amy,\nCould you send me:\nC\u00f4te\nDune Links\nZulu\nThanks, Carl"));
  EXPECT_EQ(part<QLabel>(*window, "askNote")->text(),
            QStringLiteral("Copied the message for amy (3 courses): paste it where you write to amy."));
  friends->setCurrentIndex(friends->findText(QStringLiteral("Bob")));
  EXPECT_EQ(copyMessage->text(), QStringLiteral("Copy Message for Bob"));
  EXPECT_TRUE(part<QLabel>(*window, "askNote")->text().isEmpty()) << "a new friend, no old note";
  click(copyMessage);
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Hi Bob,\nCould you send me:\ndune links\nThanks, Carl"));

  // Saved: the same Save... wording, Documents first, the file as the lists are written, and a
  // message saying where it went. Cancelled: nothing written.
  auto* saveMessage = part<QPushButton>(*window, "saveMessageButton");
  EXPECT_EQ(saveMessage->text(), QStringLiteral("Save..."));
  friends->setCurrentIndex(friends->findText(QStringLiteral("amy")));
  click(saveMessage);
  EXPECT_EQ(askedTitle, QStringLiteral("Save the message for amy"));
  EXPECT_EQ(suggested, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                           .filePath(QStringLiteral("Message for amy.txt")));
  EXPECT_TRUE(fs::is_empty(folder.path()));
  const fs::path saved = folder.path() / "to amy.txt";
  answer = QString::fromStdString(saved.string());
  click(saveMessage);
  EXPECT_EQ(test::fileContent(saved),
            "Hi amy,\r\nCould you send me:\r\nC\xF4te\r\nDune Links\r\nZulu\r\nThanks, Carl\r\n");
  EXPECT_EQ(part<QLabel>(*window, "askNote")->text(),
            QStringLiteral("Saved the message for amy to ") + QDir::toNativeSeparators(answer));

  // A folder that is not there: the message says so, no file is left and the message is cleared.
  answer = QString::fromStdString((folder.path() / "gone" / "to amy.txt").string());
  click(saveMessage);
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_EQ(gui.messages.shown[0].text, "The message for amy cannot be saved.");
  EXPECT_FALSE(fs::exists(folder.path() / "gone"));
  EXPECT_TRUE(part<QLabel>(*window, "askNote")->text().isEmpty());
}

TEST_F(WhoLacksWhatWindowTest, OpensOnThePlayersOwnEntryWhenHeIsInTheGame) {
  // Bob is the player here; amy comes first in the game.
  const struct {
    std::initializer_list<const char*> players;
    const char* chosen;
    const char* lacks;
  } games[] = {
      {{"amy", "Bob", "Carl"}, "Bob", "Bob lacks 3 of the courses the others have"},
      {{"Carl", "amy"}, "amy", "amy lacks 1 course the others have"},  // Bob not in it: the first
  };
  for (const auto& game : games) {
    SCOPED_TRACE(game.chosen);
    click(part<QPushButton>(main(), "clearListButton"));
    addPlayers(game.players);
    WhoLacksWhatWindow* window = openFromMenu();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(part<QComboBox>(*window, "playerChoice")->currentText(), QString::fromLatin1(game.chosen));
    EXPECT_EQ(part<QLabel>(*window, "chosenLacks")->text(), QString::fromLatin1(game.lacks));
    EXPECT_EQ(part<QGroupBox>(*window, "whoCanGiveFrame")->title(),
              QStringLiteral("Who can give %1 what").arg(QString::fromLatin1(game.chosen)));
    click(part<QPushButton>(*window, "closeButton"));
    test::settle();
    ASSERT_TRUE(main().isEnabled());
  }
}

TEST_F(WhoLacksWhatWindowTest, PlayersWithTheSameCoursesReadSensibly) {
  // Carl's list cut down to Dora's one course, repeated and with a blank line.
  writeFile(listFile("Carl"), "Amber Ridge\r\n\r\nAmber Ridge\r\n");
  addPlayers({"Carl", "Dora"});
  WhoLacksWhatWindow* window = openFromMenu();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(table(*window)->model()->rowCount(), 0);
  EXPECT_TRUE(part<QLabel>(*window, "allAlike")->isVisible());
  EXPECT_EQ(part<QLabel>(*window, "allAlike")->text(),
            QStringLiteral("Every player has the same courses: nobody lacks anything."));
  EXPECT_EQ(part<QLabel>(*window, "playerLines")->text(),
            QStringLiteral("Carl has every course the others have\nDora has every course the others have"));
  EXPECT_EQ(part<QLabel>(*window, "commonLine")->text(), QStringLiteral("1 course in common"));
  EXPECT_FALSE(part<QPushButton>(*window, "copyButton")->isEnabled());
  EXPECT_FALSE(part<QPushButton>(*window, "saveButton")->isEnabled());
  EXPECT_EQ(part<QPlainTextEdit>(*window, "giversView")->toPlainText(),
            QStringLiteral("Carl lacks nothing the others have."));
  EXPECT_EQ(part<QComboBox>(*window, "friendChoice")->count(), 0);
  EXPECT_FALSE(part<QPushButton>(*window, "copyMessageButton")->isEnabled());
  EXPECT_FALSE(part<QPushButton>(*window, "saveMessageButton")->isEnabled());
}

TEST_F(WhoLacksWhatWindowTest, FewerThanTwoPlayersGetComparesMessageAndNoWindow) {
  for (int players = 0; players < 2; ++players) {
    SCOPED_TRACE(players);
    gui.messages.clear();
    if (players == 1) addPlayers({"amy"});
    EXPECT_EQ(openFromMenu(), nullptr);
    EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"You need 2 players or more on the list to compare them"});
    EXPECT_TRUE(main().isEnabled());
  }
}

// A list removed after the stored lists were read, or a folder in a list's place: COMPARE's
// message, and no window at all.
TEST_F(WhoLacksWhatWindowTest, AListThatCannotBeReadGetsComparesMessageAndNoWindow) {
  for (const bool folderInItsPlace : {false, true}) {
    SCOPED_TRACE(folderInItsPlace ? "a folder in its place" : "removed");
    gui.messages.clear();
    part<QPushButton>(main(), "resetButton")->click();
    addPlayers({"amy", "Carl"});
    fs::remove_all(listFile("Carl"));
    if (folderInItsPlace) fs::create_directory(listFile("Carl"));

    click(part<QPushButton>(main(), "compareButton"));
    ASSERT_EQ(gui.messages.shown.size(), 1u);
    const std::string comparesMessage = gui.messages.shown[0].text;
    EXPECT_NE(comparesMessage.find("Carl.Course.List.csv"), std::string::npos);

    EXPECT_EQ(openFromMenu(), nullptr);
    ASSERT_EQ(gui.messages.shown.size(), 2u);
    EXPECT_EQ(gui.messages.shown[1].text, comparesMessage);
    EXPECT_TRUE(main().isEnabled());
    for (QWidget* window : QApplication::topLevelWidgets())
      EXPECT_EQ(qobject_cast<WhoLacksWhatWindow*>(window), nullptr);
    fs::remove_all(listFile("Carl"));
    writeFile(listFile("Carl"), "Amber Ridge\r\n");
  }
}

}  // namespace
}  // namespace fwx
