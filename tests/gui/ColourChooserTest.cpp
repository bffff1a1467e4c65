/*
 * Drives the text-colour chooser through a real main window started by a GuiSession on a prefix
 * that the fixture builder writes. start builds that prefix with one course, Bob's stored list,
 * the identity Wex and a chosen config line, and then opens the GUI. Each test opens the chooser
 * with the colours button, and the main window stays disabled until the chooser goes away. Clicks
 * on the numbered squares only preview a colour. OK writes config.csv, recolours the main window
 * and empties the players in game, while Cancel, Escape and the frame's close button leave
 * everything as it was. File contents are checked byte for byte through configBytes.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "GuiSession.h"
#include "WindowTestHelpers.h"
#include "appearance/Palette.h"
#include "appearance/ui/ColourChooser.h"
#include "appearance/ui/CreditsWindow.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/files/TextFile.h"
#include "widgets/ListBox.h"

namespace fwx {
namespace {

using test::part;

using test::click;
using test::paletteQColor;
using test::settle;

namespace fs = std::filesystem;

// The baseline the help frame and help text show before any square is clicked, taken from the
// application palette's WindowText role.
QColor defaultTextColour() { return QApplication::palette().color(QPalette::WindowText); }

// A player "Wex" with one course, and another player's stored list "Bob" to put in the game.
class ColourChooserTest : public ::testing::Test {
 protected:
  // The config line is written as the config file's only line. The default "7" is the colour that
  // expectMainWindowColour(7) expects in the tests that do not pass a line of their own.
  void start(const std::string& configLine = "7") {
    // Assigning a new session destroys any earlier one, so a test that calls start more than once
    // gets a fresh prefix and GUI each time.
    session_ = std::make_unique<test::GuiSession>();
    fixture::PrefixBuilder builder(gui().prefixRoot());
    fixture::Course course;
    course.name = "Amber Ridge";
    course.filename = "C:\\Golf\\amber.crs";
    builder.addCourse(course);
    fixture::PlayerList bob;
    bob.player = "Bob";
    bob.courses = {"Amber Ridge"};
    builder.addPlayerList(bob);
    builder.setIdentity("Wex");
    builder.setConfig(configLine);
    builder.write();
    // An ASSERT inside this void helper returns from start only, and the calling test then goes on
    // against a GUI that failed to start.
    ASSERT_TRUE(gui().start());
    ASSERT_TRUE(main().isVisible());
  }

  test::GuiSession& gui() { return *session_; }
  MainWindow& main() { return gui().windows().mainWindow(); }
  // Workspace{}.configFile is a path inside the prefix, and host() turns it into the host path
  // that these helpers read and write.
  fs::path configPath() { return gui().host(Workspace{}.configFile); }
  std::string configBytes() {
    auto bytes = readFileBytes(configPath());
    // A read failure becomes a marker string holding the error message, so an EXPECT_EQ against
    // the expected bytes fails and shows the reason.
    return bytes ? *bytes : std::string("<unreadable: ") + bytes.error().message + ">";
  }

  // CONFIGURE COLOURS, as the user clicks it.
  ColourChooser& openChooser() {
    // The button is clicked the way a user would click it. The checks below hold the rule that an
    // open chooser leaves the main window disabled.
    click(part<QPushButton>(main(), "coloursButton"));
    ColourChooser* chooser = gui().windows().colourChooser();
    EXPECT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_FALSE(main().isEnabled());
    return *chooser;
  }

  // Squares are found by their object names colourSquare1 to colourSquare16, and the result is
  // null when no child has that name.
  QLabel* square(ColourChooser& chooser, int number) {
    return chooser.findChild<QLabel*>(QStringLiteral("colourSquare%1").arg(number));
  }

  // Puts Bob in the game through the stored lists and <<ADD.
  void addBobToGame() {
    // Selects the stored list whose row text starts with "Bob" and two spaces, so a player whose
    // name only begins with Bob cannot match. If several rows match, the last one stays selected.
    for (int row = 0; row < part<QListWidget>(main(), "storedLists")->count(); ++row) {
      if (part<QListWidget>(main(), "storedLists")->item(row)->text().startsWith(QStringLiteral("Bob  ")))
        part<QListWidget>(main(), "storedLists")->setCurrentRow(row);
    }
    // The ASSERT fixes that Bob alone is in the game, the state that the later checks compare
    // against, whether the list was emptied or kept.
    click(part<QPushButton>(main(), "addButton"));
    ASSERT_EQ(part<ListBox>(main(), "playersInGame")->lines(), std::vector<std::string>{"Bob"});
  }

  // Checks every part of the main window that shows the text colour in its WindowText role. The
  // player name edit is checked for the Text role as well, because a line edit draws its typed
  // text in that role.
  void expectMainWindowColour(int colourNumber) {
    const QColor colour = paletteQColor(colourNumber);
    for (QWidget* coloured : {static_cast<QWidget*>(part<QLineEdit>(main(), "playerName")),
                              static_cast<QWidget*>(part<QGroupBox>(main(), "installedCoursesFrame")),
                              static_cast<QWidget*>(part<QGroupBox>(main(), "installedLibrariesFrame")),
                              static_cast<QWidget*>(part<QGroupBox>(main(), "playersInGameFrame")),
                              static_cast<QWidget*>(part<QGroupBox>(main(), "storedListsFrame")),
                              static_cast<QWidget*>(part<QLabel>(main(), "courseCount")),
                              static_cast<QWidget*>(part<QLabel>(main(), "libraryCount"))}) {
      EXPECT_EQ(coloured->palette().color(QPalette::WindowText), colour) << coloured->objectName().toStdString();
    }
    EXPECT_EQ(part<QLineEdit>(main(), "playerName")->palette().color(QPalette::Text), colour);
  }

  std::unique_ptr<test::GuiSession> session_;
};

// Checks the layout: all sixteen squares are the same size as square 1, and squares 1 to 8 share
// square 1's row while squares 9 to 16 share square 9's row. Each square sits to the right of the
// one before it, the second row lies below the first, and the help frame lies below both rows.
TEST_F(ColourChooserTest, ShowsSixteenSquaresInTwoRowsAndTheHelpText) {
  start();
  ColourChooser& chooser = openChooser();
  EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Select your Text Colour"));
  EXPECT_EQ(part<QGroupBox>(chooser, "helpFrame")->title(), QStringLiteral("Frame1"));
  EXPECT_EQ(part<QLabel>(chooser, "help")->text(),
            QStringLiteral("Click on one of the coloured squares above to change the text colour. When you are happy "
                           "with it, click on OK to make the change. Or click on Cancel to leave the text unaltered."));
  EXPECT_TRUE(part<QLabel>(chooser, "help")->wordWrap());
  EXPECT_EQ(part<QLabel>(chooser, "help")->parentWidget(), part<QGroupBox>(chooser, "helpFrame"));
  EXPECT_EQ(part<QPushButton>(chooser, "okButton")->text(), QStringLiteral("OK"));
  EXPECT_EQ(part<QPushButton>(chooser, "cancelButton")->text(), QStringLiteral("Cancel"));

  // Squares 1 to 8 left to right on the first row, 9 to 16 on the second, all alike,
  // each painted in the colour it stands for.
  const QSize size = square(chooser, 1)->size();
  for (int number = 1; number <= 16; ++number) {
    SCOPED_TRACE(number);
    QLabel* label = square(chooser, number);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->size(), size);
    EXPECT_TRUE(label->autoFillBackground());
    // Square 16 is painted in palette colour 0, and squares 1 to 15 each show the palette colour
    // of their own number.
    EXPECT_EQ(label->palette().color(QPalette::Window), paletteQColor(number == 16 ? 0 : number));
    // mapTo brings every square into the chooser's own coordinates, so squares with different
    // parent widgets can be compared on one axis.
    const QPoint at = label->mapTo(&chooser, QPoint(0, 0));
    const QPoint rowStart = square(chooser, number <= 8 ? 1 : 9)->mapTo(&chooser, QPoint(0, 0));
    EXPECT_EQ(at.y(), rowStart.y());
    if (number != 1 && number != 9) {
      EXPECT_GT(at.x(), square(chooser, number - 1)->mapTo(&chooser, QPoint(0, 0)).x());
    }
  }
  EXPECT_GT(square(chooser, 9)->mapTo(&chooser, QPoint(0, 0)).y(),
            square(chooser, 1)->mapTo(&chooser, QPoint(0, 0)).y());
  EXPECT_GT(part<QGroupBox>(chooser, "helpFrame")->mapTo(&chooser, QPoint(0, 0)).y(),
            square(chooser, 9)->mapTo(&chooser, QPoint(0, 0)).y());
}

TEST_F(ColourChooserTest, EachSquareThenOkStoresItsColourNumber) {
  // The square's number is its colour, except the last square, black.
  constexpr std::array<int, 16> kColourOfSquare = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
  start();
  // All sixteen rounds share one session. OK must close and remove the chooser and re-enable the
  // main window, or the next openChooser would not find a fresh chooser.
  for (int number = 1; number <= 16; ++number) {
    SCOPED_TRACE(number);
    const int colour = kColourOfSquare[static_cast<std::size_t>(number - 1)];
    ColourChooser& chooser = openChooser();
    click(square(chooser, number));
    EXPECT_EQ(chooser.chosenColour(), colour);
    click(part<QPushButton>(chooser, "okButton"));
    settle();
    // OK writes the number with one space on each side and a CRLF, so square 16 gives " 0 \r\n".
    // This is not the form "7\r\n" that the fixture wrote.
    EXPECT_EQ(configBytes(), " " + std::to_string(colour) + " \r\n");
    EXPECT_EQ(gui().windows().colourChooser(), nullptr);
    EXPECT_TRUE(main().isEnabled());
    // The windows' record of the last colour number read follows the value that was just stored.
    EXPECT_EQ(gui().windows().textColourLastRead(), colour);
  }
}

// A click recolours the help frame and the help text at once. The file keeps exactly the bytes the
// fixture wrote, and the main window stays disabled because the chooser is still open.
TEST_F(ColourChooserTest, AClickPreviewsTheColourAtOnceAndStoresNothing) {
  start();
  ColourChooser& chooser = openChooser();
  EXPECT_EQ(part<QGroupBox>(chooser, "helpFrame")->palette().color(QPalette::WindowText), defaultTextColour());
  EXPECT_EQ(part<QLabel>(chooser, "help")->palette().color(QPalette::WindowText), defaultTextColour());

  for (int number : {12, 3, 16}) {
    SCOPED_TRACE(number);
    click(square(chooser, number));
    const QColor expected = paletteQColor(number == 16 ? 0 : number);
    EXPECT_EQ(part<QGroupBox>(chooser, "helpFrame")->palette().color(QPalette::WindowText), expected);
    EXPECT_EQ(part<QLabel>(chooser, "help")->palette().color(QPalette::WindowText), expected);
  }
  EXPECT_EQ(configBytes(), "7\r\n");
  EXPECT_FALSE(main().isEnabled());
}

// After three clicks, OK stores only the last one, 12. The main window's frames and labels take
// colour 12, the four lists keep their own text colour, the players in game are emptied, and the
// installed courses stay as they were.
TEST_F(ColourChooserTest, OkColoursTheMainWindowAndEmptiesThePlayersInGame) {
  start();
  expectMainWindowColour(7);
  addBobToGame();
  ColourChooser& chooser = openChooser();
  for (int number : {4, 9, 12}) click(square(chooser, number));  // only the last one counts
  click(part<QPushButton>(chooser, "okButton"));
  settle();

  EXPECT_EQ(configBytes(), " 12 \r\n");
  EXPECT_TRUE(main().isEnabled());
  expectMainWindowColour(12);
  for (QListWidget* list : {static_cast<QListWidget*>(part<QListWidget>(main(), "installedCourses")),
                            static_cast<QListWidget*>(part<QListWidget>(main(), "installedLibraries")),
                            static_cast<QListWidget*>(part<QListWidget>(main(), "playersInGame")),
                            static_cast<QListWidget*>(part<QListWidget>(main(), "storedLists"))}) {
    // The lists are checked with EXPECT_NE: they must not follow the chosen text colour.
    EXPECT_NE(list->palette().color(QPalette::Text), paletteQColor(12)) << list->objectName().toStdString();
  }
  EXPECT_TRUE(part<ListBox>(main(), "playersInGame")->lines().empty());
  EXPECT_EQ(part<ListBox>(main(), "installedCourses")->lines(), std::vector<std::string>{"Amber Ridge"});
}

// The chooser's starting number is the last one a window read: the credits window reads the file
// as it opens. The chooser does not read the file again when it opens itself.
TEST_F(ColourChooserTest, StartsFromTheNumberTheLastWindowReadAndReadsNoFileItself) {
  start("7");
  // Edited behind the program's back: the credits window reads it as it opens...
  ASSERT_TRUE(writeTextLines(configPath(), {"14"}));
  click(part<QPushButton>(main(), "creditsButton"));
  ASSERT_NE(gui().windows().creditsWindow(), nullptr);
  click(part<QPushButton>(*gui().windows().creditsWindow(), "closeButton"));
  settle();
  // ...and the chooser starts from that number, not from the file as it stands now.
  ASSERT_TRUE(writeTextLines(configPath(), {"5"}));
  ColourChooser& chooser = openChooser();
  // 14 comes from the credits window's read, not from the 5 now in the file.
  EXPECT_EQ(chooser.chosenColour(), 14);
  // Opening the chooser leaves the file untouched.
  EXPECT_EQ(configBytes(), "5\r\n");
  click(part<QPushButton>(chooser, "okButton"));
  settle();
  // OK with no click rewrites the number in force, 14, over the 5 that was in the file.
  EXPECT_EQ(configBytes(), " 14 \r\n");
  expectMainWindowColour(14);
}

// OK with no click rewrites the number in force in the " n " form. "12" and "0" are kept, and "  3
// extra" loses its leading spaces and the trailing word. "23" and "blue" both give " 7 ".
TEST_F(ColourChooserTest, OkWithoutAClickRewritesTheNumberInForce) {
  struct Case {
    const char* configLine;
    const char* written;
  };
  for (const Case& c : {Case{"12", " 12 \r\n"}, Case{"  3 extra", " 3 \r\n"}, Case{"0", " 0 \r\n"},
                        Case{"23", " 7 \r\n"}, Case{"blue", " 7 \r\n"}}) {
    SCOPED_TRACE(c.configLine);
    // Each case starts again, so each reads a config line of its own.
    start(c.configLine);  // each case on a prefix of its own
    ColourChooser& chooser = openChooser();
    click(part<QPushButton>(chooser, "okButton"));
    settle();
    EXPECT_EQ(configBytes(), c.written);
    EXPECT_TRUE(main().isEnabled());
  }
}

// Three ways of closing without OK. Each comes after a click on square 12, and each must leave the
// file at the fixture's " 5 \r\n", the colour at 5, Bob in the game and the main window enabled.
TEST_F(ColourChooserTest, CancelEscapeAndFrameCloseChangeNothing) {
  const std::vector<std::pair<const char*, std::function<void(ColourChooser&)>>> ways = {
      {"Cancel", [](ColourChooser& chooser) { click(part<QPushButton>(chooser, "cancelButton")); }},
      {"Escape",
       [](ColourChooser& chooser) {
         // Key events go to the focused widget, so Escape is sent there. The chooser itself is the
         // fallback when nothing inside it has focus.
         QWidget* focus = chooser.focusWidget();
         QTest::keyClick(focus != nullptr ? focus : &chooser, Qt::Key_Escape);
       }},
      {"frame close", [](ColourChooser& chooser) { chooser.close(); }},
  };
  // The spaces around 5 still read as colour 5, as the colour check after each close shows.
  start(" 5 ");
  addBobToGame();
  // The loop opens a new chooser in each round, so each round also checks that the closed chooser
  // was removed.
  for (const auto& [way, closeChooser] : ways) {
    SCOPED_TRACE(way);
    ColourChooser& chooser = openChooser();
    click(square(chooser, 12));
    closeChooser(chooser);
    settle();
    EXPECT_EQ(gui().windows().colourChooser(), nullptr);
    EXPECT_EQ(configBytes(), " 5 \r\n");
    EXPECT_TRUE(main().isEnabled());
    expectMainWindowColour(5);
    EXPECT_EQ(part<ListBox>(main(), "playersInGame")->lines(), std::vector<std::string>{"Bob"});
  }
}

// Makes the write fail by putting a folder where config.csv belongs. OK must then show one message
// that names config.csv, keep the same chooser open with the main window disabled, and leave the
// main window in colour 7. Cancel then re-enables the main window.
TEST_F(ColourChooserTest, AConfigFileThatCannotBeWrittenIsReportedAndTheChooserStaysOpen) {
  start();
  ColourChooser& chooser = openChooser();
  click(square(chooser, 12));
  // A folder where config.csv should be: it cannot be replaced by a file.
  fs::remove(configPath());
  // create_directories makes config.csv a folder that holds another folder, so the path is not
  // empty.
  fs::create_directories(configPath() / "blocked");
  click(part<QPushButton>(chooser, "okButton"));
  settle();

  ASSERT_EQ(gui().messages.shown.size(), 1u);
  EXPECT_NE(gui().messages.shown[0].text.find("config.csv"), std::string::npos) << gui().messages.shown[0].text;
  // The very same chooser object is still registered, not a reopened one.
  EXPECT_EQ(gui().windows().colourChooser(), &chooser);
  EXPECT_FALSE(main().isEnabled());
  expectMainWindowColour(7);

  click(part<QPushButton>(chooser, "cancelButton"));
  settle();
  EXPECT_TRUE(main().isEnabled());
}

}  // namespace
}  // namespace fwx
