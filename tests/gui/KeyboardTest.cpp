/*
 * Drives every window of the program by keyboard, with keys sent to whichever control has focus in
 * the active window. The Keyboard fixture writes a prefix with Wex and Pine Valley. It counts
 * quits instead of quitting and swaps in exchange dialogs that answer at once. WindowCase lists
 * each window over the main window with the window it disables, so one loop can test Escape and
 * Enter on all of them. Separate tests cover the main window's shortcuts, the focus mark drawn on
 * buttons, the prefix-choice dialogs, and Enter in the course window and library check, each
 * checked against the message box texts recorded in the session.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <functional>
#include <memory>

#include "GuiSession.h"
#include "ListClicks.h"
#include "WexPrefix.h"
#include "WindowTestHelpers.h"
#include "appearance/ui/ColourChooser.h"
#include "appearance/ui/CreditsWindow.h"
#include "courses/ui/CourseWindow.h"
#include "courses/ui/LibraryCheckWindow.h"
#include "courses/ui/LibraryPropertiesWindow.h"
#include "filetime/ui/DateChangerDialog.h"
#include "fixture/PrefixBuilder.h"
#include "lacks/ui/WhoLacksWhatWindow.h"
#include "mainwindow/ui/MainWindow.h"
#include "prefixes/ui/NoGameFound.h"
#include "prefixes/ui/PrefixChooser.h"

// The keyboard: Escape and Enter in every window over the main window, the main window's
// shortcuts and Enter on its lists, and the focus mark on the buttons.
namespace fwx {
namespace {

using test::click;
using test::part;
using test::settle;

// Each wait returns as soon as its condition holds, so a passing run never uses the full deadline.
constexpr int kWait = 10000;  // ms: a deadline for what comes a moment later, never a pause

// The window in front, as the player has it: active, its focus where it is.
bool activate(QWidget& window) {
  // Offscreen, activation still happens through the event loop, so the wait gives it time; false
  // means the window never became active in time.
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window, kWait);
}

// A key as the player types it: to the control with the focus in the active window.
void type(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* focused = window.focusWidget();
  // A window with no focused control gets the key itself, as the window would when nothing in it
  // has focus.
  QTest::keyClick(focused != nullptr ? focused : &window, key, modifiers);
}

// Player Wex with a course that needs a dated library, and Amy's list (test::writeWexWithPineValley).
class Keyboard : public ::testing::Test {
 public:
  void SetUp() override {
    test::writeWexWithPineValley(gui.prefixRoot());
    // Counting quits keeps Ctrl+Q from ending the test process, and shows how many times QUIT ran.
    gui.windows().setQuitHandler([this] { ++quits; });
    // The exchange dialogs (files chosen, save path, a name, a replace question) answer empty,
    // none or no at once, so no file dialog blocks a test.
    gui.windows().setExchangeDialogs({[](QWidget*) { return QStringList(); },
                                      [](QWidget*, const QString&, const QString&) { return QString(); },
                                      [](QWidget*, const NameQuestion&) { return std::optional<QString>(); },
                                      [](QWidget*, const ReplaceQuestion&) { return false; }});
    ASSERT_TRUE(gui.start());
    ASSERT_TRUE(main().isVisible());
  }

  MainWindow& main() { return gui.windows().mainWindow(); }
  CourseWindow* openCourseWindow() {
    test::doubleClick(part<QListWidget>(main(), "installedCourses"), QStringLiteral("Pine Valley"));
    return gui.windows().courseWindow();
  }
  // Returns nullptr if the course window did not open, so the callers' null check fails the case
  // cleanly.
  DateChangerDialog* openDateChanger() {
    CourseWindow* course = openCourseWindow();
    if (course == nullptr) return nullptr;
    // The "Trees - " entry is the dated library; its double-click opens the date changer over the
    // course window.
    test::doubleClick(part<QListWidget>(*course, "requiredLibraries"), QStringLiteral("Trees - "));
    return gui.windows().dateChanger();
  }
  LibraryCheckWindow* openLibraryCheck() {
    part<QAction>(main(), "libraryCheckAction")->trigger();
    LibraryCheckWindow* check = gui.windows().libraryCheckWindow();
    if (check != nullptr) {
      // Tests that press keys in the check window need its check finished first.
      EXPECT_TRUE(QTest::qWaitFor([check] { return !check->isChecking(); }, kWait));
    }
    return check;
  }

  test::GuiSession gui;
  int quits = 0;
};

// Each window over the main window opened as the player opens it, and the window it gives
// back when it closes.
struct WindowCase {
  // Case name, passed to SCOPED_TRACE.
  const char* what;
  // Opens the window as the player does; nullptr if it did not open.
  std::function<QWidget*(Keyboard&)> open;
  // The window that must be disabled while this one is open and enabled again once it closes.
  std::function<QWidget&(Keyboard&)> opener;
};

std::vector<WindowCase> windowsOverTheMainWindow() {
  const auto main = [](Keyboard& t) -> QWidget& { return t.main(); };
  return {
      {"course window", [](Keyboard& t) -> QWidget* { return t.openCourseWindow(); }, main},
      {"library properties",
       [](Keyboard& t) -> QWidget* {
         test::doubleClick(part<QListWidget>(t.main(), "installedLibraries"), QStringLiteral("Trees"));
         return t.gui.windows().libraryPropertiesWindow();
       },
       main},
      {"credits", [](Keyboard& t) -> QWidget* { return t.gui.windows().openCreditsWindow(); }, main},
      {"colour chooser", [](Keyboard& t) -> QWidget* { return t.gui.windows().openColourChooser(); }, main},
      {"date changer", [](Keyboard& t) -> QWidget* { return t.openDateChanger(); },
       [](Keyboard& t) -> QWidget& { return *t.gui.windows().courseWindow(); }},
      {"who lacks what",
       [](Keyboard& t) -> QWidget* {
         return t.gui.windows().openWhoLacksWhatWindow({"Amy", "Wex"});
       },
       main},
      {"library check", [](Keyboard& t) -> QWidget* { return t.openLibraryCheck(); }, main},
  };
}

TEST_F(Keyboard, EscapeClosesEveryWindowAsItsCloseOrCancelDoes) {
  for (const WindowCase& c : windowsOverTheMainWindow()) {
    SCOPED_TRACE(c.what);
    // QPointer turns null when the window is deleted, which is how closing is observed.
    QPointer<QWidget> window = c.open(*this);
    ASSERT_FALSE(window.isNull());
    QWidget& opener = c.opener(*this);
    ASSERT_TRUE(activate(*window));
    EXPECT_FALSE(opener.isEnabled());

    type(*window, Qt::Key_Escape);
    settle();
    EXPECT_TRUE(window.isNull());
    EXPECT_TRUE(opener.isEnabled()) << "given back as by its own button";
    // The date changer case leaves its course window open; OK closes it so the main window is free
    // for the next case.
    if (gui.windows().courseWindow() != nullptr) click(part<QPushButton>(*gui.windows().courseWindow(), "okButton"));
    settle();
    ASSERT_TRUE(main().isEnabled());
  }
  EXPECT_TRUE(gui.messages.shown.empty());
  EXPECT_TRUE(main().isVisible());
  // Escape closes only the window over the main window; quits at zero shows it never reached QUIT.
  EXPECT_EQ(quits, 0);
}

TEST_F(Keyboard, EnterPressesTheDefaultButtonOrTheFocusedOne) {
  // Windows with one button to close: Return and the keypad's Enter press it.
  for (const WindowCase& c : windowsOverTheMainWindow()) {
    // The date changer is skipped because Enter there presses Change Date, which does not close
    // it; it is tested below.
    if (std::string(c.what) == "date changer") continue;  // below: its default button is Change Date
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)},
                                         std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
      SCOPED_TRACE(std::string(c.what) + (key == Qt::Key_Return ? " Return" : " keypad Enter"));
      // Each key gets its own freshly opened window, since the previous key closed it.
      QPointer<QWidget> window = c.open(*this);
      ASSERT_FALSE(window.isNull());
      ASSERT_TRUE(activate(*window));
      type(*window, key, modifiers);
      settle();
      EXPECT_TRUE(window.isNull());
      EXPECT_TRUE(main().isEnabled());
    }
  }
  EXPECT_TRUE(gui.messages.shown.empty());

  // The date changer: Enter in a date box presses Change Date, whose first check answers.
  QPointer<DateChangerDialog> dateChanger = openDateChanger();
  ASSERT_FALSE(dateChanger.isNull());
  ASSERT_TRUE(activate(*dateChanger));
  // Focus starts in the day box, so Return there goes to the default button.
  EXPECT_EQ(dateChanger->focusWidget(), part<QLineEdit>(*dateChanger, "dayBox"));
  type(*dateChanger, Qt::Key_Return);
  // An empty day box makes Change Date refuse the entry with this message and keep the dialog
  // open.
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"You have not entered a day number"});
  settle();
  ASSERT_FALSE(dateChanger.isNull()) << "a refused entry keeps the dialog open";

  // With the focus on CANCEL, Enter presses CANCEL: nothing is changed.
  ASSERT_TRUE(activate(*dateChanger));
  // A focused push button takes Return before the default button does.
  part<QPushButton>(*dateChanger, "cancelButton")->setFocus(Qt::TabFocusReason);
  type(*dateChanger, Qt::Key_Return);
  settle();
  EXPECT_TRUE(dateChanger.isNull());
  // Still only the day-box message: Cancel shows nothing.
  EXPECT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_TRUE(gui.windows().courseWindow()->isEnabled());
}

TEST_F(Keyboard, TheMainWindowsKeys) {
  // Each key typed into the main window with the focus on a control, and what it does.
  QListWidget* courses = part<QListWidget>(main(), "installedCourses");
  QListWidget* libraries = part<QListWidget>(main(), "installedLibraries");
  // The spies see the requests the keys raise; their counts are cumulative across cases, so each
  // check is exactly one.
  QSignalSpy imports(&main(), &MainWindow::receivedListsImportRequested);
  QSignalSpy saves(&main(), &MainWindow::ownListSaveRequested);
  QSignalSpy resets(&main(), &MainWindow::reloadRequested);
  const auto selectFirst = [](QListWidget* list) {
    list->setCurrentRow(0);
    list->setFocus(Qt::OtherFocusReason);
  };
  const struct {
    const char* what;
    std::function<void()> before;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::function<bool()> done;
  } cases[] = {
      {"Return on an installed course opens its window", [&] { selectFirst(courses); }, Qt::Key_Return, Qt::NoModifier,
       [&] { return gui.windows().courseWindow() != nullptr; }},
      {"keypad Enter on an installed course too", [&] { selectFirst(courses); }, Qt::Key_Enter, Qt::KeypadModifier,
       [&] { return gui.windows().courseWindow() != nullptr; }},
      {"Return on an installed library opens its properties", [&] { selectFirst(libraries); }, Qt::Key_Return,
       Qt::NoModifier, [&] { return gui.windows().libraryPropertiesWindow() != nullptr; }},
      {"Ctrl+I imports received lists", [&] { selectFirst(courses); }, Qt::Key_I, Qt::ControlModifier,
       [&] { return imports.count() == 1; }},
      {"Ctrl+S saves the own course list", [&] { selectFirst(libraries); }, Qt::Key_S, Qt::ControlModifier,
       [&] { return saves.count() == 1; }},
      {"F5 is RESET", [&] { selectFirst(courses); }, Qt::Key_F5, Qt::NoModifier, [&] { return resets.count() == 1; }},
      {"Ctrl+Q is QUIT", [&] { selectFirst(courses); }, Qt::Key_Q, Qt::ControlModifier, [&] { return quits == 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Ctrl+Q hides the main window, so it is shown again before each case; Ctrl+Q comes last so no
    // case runs after it.
    main().show();
    ASSERT_TRUE(activate(main()));
    c.before();
    // Checking done() false before the key proves that the key, not an earlier case, caused the
    // result.
    EXPECT_FALSE(c.done());
    type(main(), c.key, c.modifiers);
    EXPECT_TRUE(c.done());
    // What the key opened is closed again with its OK.
    for (QWidget* opened :
         std::initializer_list<QWidget*>{gui.windows().courseWindow(), gui.windows().libraryPropertiesWindow()}) {
      // Only Return and Enter open these windows; OK closes them so the main window is enabled for
      // the next key.
      if (opened != nullptr) click(part<QPushButton>(*opened, "okButton"));
    }
    settle();
    ASSERT_TRUE(main().isEnabled());
  }
  EXPECT_FALSE(main().isVisible()) << "Ctrl+Q, as QUIT, hides the windows";
  EXPECT_TRUE(gui.messages.shown.empty());
}

// After VIEW, installedCourses shows Amy's stored list, whose entries are not installed courses.
TEST_F(Keyboard, EnterOnACourseOfAStoredListOpensNothing) {
  // As a double-click there: only the installed courses have a course window.
  auto* stored = part<QListWidget>(main(), "storedLists");
  const auto amy = stored->findItems(QStringLiteral("Amy"), Qt::MatchStartsWith);
  ASSERT_EQ(amy.size(), 1);
  stored->setCurrentItem(amy.front());
  click(part<QPushButton>(main(), "viewListButton"));
  // Confirms the list now shows the stored list, so Return lands on a stored course.
  ASSERT_EQ(main().firstListShows(), MainWindow::FirstListShows::StoredList);
  ASSERT_TRUE(activate(main()));
  QListWidget* courses = part<QListWidget>(main(), "installedCourses");
  courses->setCurrentRow(0);
  courses->setFocus(Qt::OtherFocusReason);
  type(main(), Qt::Key_Return);
  EXPECT_EQ(gui.windows().courseWindow(), nullptr);
  EXPECT_TRUE(main().isEnabled());
}

// The number of pixels of `colour` in an image.
int pixelsOf(const QImage& image, const QColor& colour) {
  // Counts exact colour matches only; any anti-aliased pixel of a nearby shade is left out.
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour ? 1 : 0;
  }
  return count;
}

TEST_F(Keyboard, TheFocusedButtonWearsAMarkInItsTextColourOnTheProgramsBackground) {
  // The date changer over the course window, on the desktop background; its two buttons, one
  // the default. However the focus came to a button, it shows: a frame all round the button.
  QPointer<DateChangerDialog> dateChanger = openDateChanger();
  ASSERT_FALSE(dateChanger.isNull());
  ASSERT_TRUE(activate(*dateChanger));
  for (const char* name : {"cancelButton", "changeDateButton"}) {
    for (Qt::FocusReason reason : {Qt::TabFocusReason, Qt::OtherFocusReason}) {
      SCOPED_TRACE(std::string(name) + (reason == Qt::TabFocusReason ? " by Tab" : " otherwise"));
      auto* button = part<QPushButton>(*dateChanger, name);
      const QColor text = button->palette().color(QPalette::ButtonText);
      // The day box takes the focus first, so the "without" grab has no mark whichever button was
      // focused before.
      part<QLineEdit>(*dateChanger, "dayBox")->setFocus(Qt::TabFocusReason);
      const QImage without = button->grab().toImage();
      button->setFocus(reason);
      ASSERT_TRUE(button->hasFocus());
      const QImage with = button->grab().toImage();
      // A dotted frame round the inside of the button: about its perimeter in marked pixels.
      const int added = pixelsOf(with, text) - pixelsOf(without, text);
      // A dotted frame marks about half the pixels of its perimeter, so the threshold is width
      // plus height: a 75 × 23 button needs at least 98 added pixels.
      EXPECT_GE(added, button->width() + button->height()) << "added " << added;
    }
  }
}

// The windows of choosing a prefix are dialogs: Escape leaves, Enter opens.
TEST(KeyboardInTheChoiceOfAPrefix, EscapeLeavesAndEnterOpensOnce) {
  test::RecordingMessages messages;
  int folderQuestions = 0;
  // Counts folder questions and answers empty, as if the player cancelled the folder dialog.
  const FolderQuestion askFolder = [&](QWidget*) {
    ++folderQuestions;
    return QString();
  };
  const struct {
    const char* what;
    Qt::Key key;
    // Expected counts of rejected signals, prefixChosen signals and folder questions for one key.
    int rejected, chosen, asked;
  } cases[] = {
      {"chooser: Escape", Qt::Key_Escape, 1, 0, 0},
      {"chooser: Return on the list", Qt::Key_Return, 0, 1, 0},
      {"no game found: Escape", Qt::Key_Escape, 1, 0, 0},
      {"no game found: Return", Qt::Key_Return, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folderQuestions = 0;
    std::unique_ptr<QDialog> window;
    std::unique_ptr<QSignalSpy> chosen;
    // The chooser's list holds two prefixes, so Return on its current entry can choose;
    // NoGameFound has no list and no prefixChosen signal.
    if (std::string(c.what).starts_with("chooser")) {
      ChooserContent content;
      content.entries.push_back({{"/games/one", QStringLiteral("Lutris")}, std::nullopt});
      content.entries.push_back({{"/games/two", QStringLiteral("Bottles")}, std::nullopt});
      auto* chooser = new PrefixChooser(content, messages, askFolder, QStringLiteral("Quit"));
      chosen = std::make_unique<QSignalSpy>(chooser, &PrefixChooser::prefixChosen);
      window.reset(chooser);
    } else {
      // Here Return presses the button that asks for a folder, so asked is 1 and nothing is
      // rejected.
      window =
          std::make_unique<NoGameFound>(messages, askFolder, QStringLiteral("Quit"), std::vector<PassedOverPrefix>{});
    }
    // Each case builds a fresh dialog owned by `window`, so spies and counts start at zero.
    QSignalSpy rejected(window.get(), &QDialog::rejected);
    window->show();
    ASSERT_TRUE(activate(*window));
    type(*window, c.key);
    EXPECT_EQ(rejected.count(), c.rejected);
    // A count of 2 would mean Return chose through both the list and the default button.
    EXPECT_EQ(chosen ? chosen->count() : 0, c.chosen) << "chosen once, not twice";
    EXPECT_EQ(folderQuestions, c.asked);
  }
  EXPECT_TRUE(messages.shown.empty());
}

TEST(KeyboardInTheCourseWindow, EnterOnALibraryDoesWhatItsDoubleClickDoes) {
  // Pine Valley needs a dated library, a stock one and one installed nowhere.
  test::GuiSession gui;
  fixture::PrefixBuilder builder(gui.prefixRoot());
  fixture::Library trees;
  trees.name = "Trees";
  trees.filename = R"(C:\Golf\Libs\Trees.clb)";
  builder.addLibrary(trees);
  fixture::Course course;
  course.name = "Pine Valley";
  course.filename = R"(C:\Golf\Courses\pine.crs)";
  // Trees is installed, Monterey is expected to show as a stock library, and Sea Grass is
  // installed nowhere: the three kinds of entries.
  course.region = fixture::libraryRegion({"Trees", "Monterey", "Sea Grass"});
  builder.addCourse(course);
  builder.setIdentity("Wex");
  builder.write();
  ASSERT_TRUE(gui.start());
  MainWindow& main = gui.windows().mainWindow();

  const struct {
    const char* entry;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> told;
    bool dateChangerOpens;
  } cases[] = {
      {"Trees - ", Qt::Key_Return, Qt::NoModifier, {}, true},
      {"Trees - ", Qt::Key_Enter, Qt::KeypadModifier, {}, true},
      {"Monterey <STOCK>", Qt::Key_Return, Qt::NoModifier, {"SORRY YOU CANT ALTER DATES ON A STOCK LIBRARY"}, false},
      {"Sea Grass   (--> MISSING <--)",
       Qt::Key_Return,
       Qt::NoModifier,
       {"YOU DONT HAVE THE LIBRARY, CLUELESS !!"},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.entry) + (c.key == Qt::Key_Return ? " Return" : " keypad Enter"));
    gui.messages.clear();
    // Each case opens the course window anew and closes it with OK at the end, so cases do not
    // share state.
    test::doubleClick(part<QListWidget>(main, "installedCourses"), QStringLiteral("Pine Valley"));
    QPointer<CourseWindow> window = gui.windows().courseWindow();
    ASSERT_FALSE(window.isNull());
    ASSERT_TRUE(activate(*window));
    auto* libraries = part<QListWidget>(*window, "requiredLibraries");
    // Entries carry a suffix after the name; matching the start picks the one entry whose text
    // begins that way.
    const auto entry = libraries->findItems(QString::fromLatin1(c.entry), Qt::MatchStartsWith);
    ASSERT_EQ(entry.size(), 1);
    libraries->setCurrentItem(entry.front());
    libraries->setFocus(Qt::OtherFocusReason);

    type(*window, c.key, c.modifiers);
    settle();
    // If Return had reached OK instead of the list, the window would be gone.
    ASSERT_FALSE(window.isNull()) << "the key went to OK and closed the window";
    EXPECT_EQ(gui.messages.texts(), c.told);
    QPointer<DateChangerDialog> dateChanger = gui.windows().dateChanger();
    EXPECT_EQ(!dateChanger.isNull(), c.dateChangerOpens);
    if (!dateChanger.isNull()) {
      // While the date changer is open the course window is disabled; Cancel gives it back.
      EXPECT_FALSE(window->isEnabled()) << "held by the date changer";
      click(part<QPushButton>(*dateChanger, "cancelButton"));
      settle();
    }
    EXPECT_TRUE(window->isEnabled());
    click(part<QPushButton>(*window, "okButton"));
    settle();
    ASSERT_TRUE(main.isEnabled());
  }
}

TEST(KeyboardInTheLibraryCheck, EnterOnACourseLackingALibraryOpensItsWindowOverTheCheck) {
  test::GuiSession gui;
  fixture::PrefixBuilder builder(gui.prefixRoot());
  fixture::Course course;
  course.name = "Dune Links";
  course.filename = R"(C:\Golf\Courses\dune.crs)";
  // The only course, lacking a library no one has, gives the courses table one row.
  course.region = fixture::libraryRegion({"Sea Grass"});  // installed nowhere
  builder.addCourse(course);
  builder.setIdentity("Wex");
  builder.write();
  ASSERT_TRUE(gui.start());
  part<QAction>(gui.windows().mainWindow(), "libraryCheckAction")->trigger();
  QPointer<LibraryCheckWindow> check = gui.windows().libraryCheckWindow();
  ASSERT_FALSE(check.isNull());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !check->isChecking(); }, kWait));
  ASSERT_TRUE(activate(*check));
  auto* courses = part<QTableView>(*check, "coursesTable");
  ASSERT_EQ(courses->model()->rowCount(), 1);
  // The current index makes Return act on that row, as its double-click would.
  courses->setCurrentIndex(courses->model()->index(0, 0));
  courses->setFocus(Qt::OtherFocusReason);

  type(*check, Qt::Key_Return);
  QPointer<CourseWindow> opened = gui.windows().courseWindow();
  ASSERT_FALSE(opened.isNull());
  EXPECT_TRUE(opened->isVisible());
  EXPECT_FALSE(check.isNull()) << "the check stays open behind, Close not pressed";
  // The course window over the check disables it, as each held window is.
  EXPECT_FALSE(check->isEnabled());

  // In the course window opened so, Enter on the library is its double-click too.
  ASSERT_TRUE(activate(*opened));
  auto* libraries = part<QListWidget>(*opened, "requiredLibraries");
  ASSERT_EQ(libraries->count(), 1);
  libraries->setCurrentRow(0);
  libraries->setFocus(Qt::OtherFocusReason);
  gui.messages.clear();
  type(*opened, Qt::Key_Return);
  settle();
  EXPECT_FALSE(opened.isNull()) << "OK not pressed";
  // Sea Grass is missing, so Enter on it gives the missing-library message and opens no date
  // changer.
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"YOU DONT HAVE THE LIBRARY, CLUELESS !!"});
}

}  // namespace
}  // namespace fwx
