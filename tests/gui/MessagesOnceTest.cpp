/*
 * Tests that the program tells the player of a fault once, and shows a window only after it is
 * filled. Each test builds a prefix with PrefixBuilder, starts the GUI session, drives the name
 * prompt and buttons, and reads what the session's message recorder caught. The recorder is read
 * and cleared between steps, so each check sees only what the last step raised. ShowWatcher
 * snapshots the main window each time it is shown. CourseWindowMessages reloads one course window
 * through the date changer to separate repeated messages from new ones.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"
#include "appearance/ui/ColourChooser.h"
#include "courses/ui/CourseWindow.h"
#include "filetime/ui/DateChangerDialog.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "startup/ui/NamePrompt.h"

// What the windows tell, when, and over what: a message is not repeated by a reload, and a
// window is filled before it is shown.
namespace fwx {
namespace {

using test::part;

namespace fs = std::filesystem;
using test::click;
using test::doubleClick;
using test::paletteQColor;
using test::settle;

// Looks at the main window whenever it is shown.
class ShowWatcher : public QObject {
 public:
  // The three values read from the main window at the moment of one Show event.
  struct Seen {
    QString name;
    QString coursesCount;
    QColor frameColour;
  };
  // The filter is installed when the watcher is built, so shows before that are not recorded.
  explicit ShowWatcher(MainWindow& window) : window_(window) { window.installEventFilter(this); }
  // Returns false so the Show event still reaches the window. The snapshot is taken while Show is
  // delivered, so it holds what the window had before it appeared.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) {
      seen.push_back({part<QLineEdit>(window_, "playerName")->text(), part<QLabel>(window_, "courseCount")->text(),
                      part<QGroupBox>(window_, "installedCoursesFrame")->palette().color(QPalette::WindowText)});
    }
    return false;
  }
  std::vector<Seen> seen;

 private:
  MainWindow& window_;
};

// Has no SetUp: each test writes its own prefix, then calls gui.start().
class MessagesOnce : public ::testing::Test {
 protected:
  MainWindow& main() { return gui.windows().mainWindow(); }
  NamePrompt& prompt() { return gui.windows().namePrompt(); }
  // Types the name into the prompt's name box, then presses OK, the way a player does.
  void enterName(const char* name) {
    QTest::keyClicks(part<QLineEdit>(prompt(), "nameBox"), QString::fromLatin1(name));
    click(part<QPushButton>(prompt(), "okButton"));
  }
  // Gives the texts recorded since the last clear and clears them. An empty result therefore means
  // the last step showed nothing new.
  std::vector<std::string> takeMessages() {
    std::vector<std::string> texts = gui.messages.texts();
    gui.messages.clear();
    return texts;
  }

  test::GuiSession gui;
};

TEST_F(MessagesOnce, AfterTheNamePromptTheMainWindowIsFilledBeforeItIsShown) {
  // The config value written here is expected back as palette colour 12 on the installed-courses
  // frame.
  fixture::PrefixBuilder builder(gui.prefixRoot());  // no game installed: the load raises a message
  builder.setConfig("12");
  builder.write();
  ASSERT_TRUE(gui.start());
  ASSERT_TRUE(prompt().isVisible());
  ShowWatcher watcher(main());
  // Records whether the main window was visible each time a message appeared. Expecting {false}
  // means exactly one message, shown while the main window was still hidden.
  std::vector<bool> mainShownAtMessage;
  gui.messages.onShow = [&] { mainShownAtMessage.push_back(main().isVisible()); };

  enterName("Bob");
  ASSERT_TRUE(main().isVisible());
  EXPECT_FALSE(prompt().isVisible());
  EXPECT_EQ(mainShownAtMessage, std::vector<bool>{false}) << "the message comes before the window, not over it";
  ASSERT_EQ(watcher.seen.size(), 1u);
  EXPECT_EQ(watcher.seen[0].name, QStringLiteral("Bob"));
  EXPECT_EQ(watcher.seen[0].coursesCount, QStringLiteral("0 Installed"));
  EXPECT_EQ(watcher.seen[0].frameColour, paletteQColor(12));

  // A rename shows the window again the same way, under the new name.
  QTest::mouseDClick(part<QLineEdit>(main(), "playerName"), Qt::LeftButton);
  // Double-clicking the player name brings the prompt back for a rename.
  ASSERT_TRUE(prompt().isVisible());
  enterName("Carl");
  ASSERT_TRUE(main().isVisible());
  ASSERT_EQ(watcher.seen.size(), 2u);
  EXPECT_EQ(watcher.seen[1].name, QStringLiteral("Carl"));
  EXPECT_EQ(watcher.seen[1].frameColour, paletteQColor(12));
}

// The prefix has a player but no game. The single startup message must name PGAGOLF and the prefix
// root. RESET, a colour change and a rename each reload the window, and none of them may repeat
// that message.
TEST_F(MessagesOnce, TheMissingGameKeyIsToldOncePerRun) {
  fixture::PrefixBuilder builder(gui.prefixRoot());
  builder.setIdentity("Bob");
  builder.write();
  ASSERT_TRUE(gui.start());
  // Clearing here makes each later takeMessages show only what that step raised.
  const std::vector<std::string> first = takeMessages();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NE(first[0].find("PGAGOLF"), std::string::npos) << first[0];
  EXPECT_NE(first[0].find(gui.prefixRoot().string()), std::string::npos) << "names the prefix: " << first[0];

  click(part<QPushButton>(main(), "resetButton"));  // RESET
  EXPECT_EQ(takeMessages(), std::vector<std::string>{});
  click(part<QPushButton>(main(), "coloursButton"));  // a colour change
  ColourChooser* chooser = gui.windows().colourChooser();
  ASSERT_NE(chooser, nullptr);
  click(part<QPushButton>(*chooser, "okButton"));
  settle();
  EXPECT_EQ(takeMessages(), std::vector<std::string>{});
  QTest::mouseDClick(part<QLineEdit>(main(), "playerName"), Qt::LeftButton);  // a rename
  enterName("Carl");
  EXPECT_EQ(takeMessages(), std::vector<std::string>{});

  // The lists show the empty state meanwhile.
  EXPECT_EQ(part<QListWidget>(main(), "installedCourses")->count(), 0);
  EXPECT_EQ(part<QLabel>(main(), "courseCount")->text(), QStringLiteral("0 Installed"));
  EXPECT_EQ(part<QListWidget>(main(), "installedLibraries")->count(), 0);

  // Without the game no own list is written (it would say "no courses").
  EXPECT_FALSE(fs::exists(gui.host("C:\\Tarvesk PGA List\\Carl.Course.List.csv")));

  // Another fault still gets through.
  const fs::path libraryList = gui.host("C:\\Program Files\\Tarvesk's Fairwaydex\\work\\L.List.csv");
  // A directory in place of the library list file makes its write fail. This fault differs from
  // the missing game, so it must still be reported.
  fs::remove(libraryList);
  fs::create_directory(libraryList);
  click(part<QPushButton>(main(), "resetButton"));
  const std::vector<std::string> later = takeMessages();
  ASSERT_EQ(later.size(), 1u);
  EXPECT_TRUE(later[0].starts_with(
      R"(The library list C:\Program Files\Tarvesk's Fairwaydex\work\L.List.csv cannot be written.)"))
      << "named as the player knows it, the system's words after it: " << later[0];
  EXPECT_EQ(later[0].find("PGAGOLF"), std::string::npos) << later[0];
}

// Dune Links needs three libraries, but Gone Lib's file is never created. Startup must raise
// nothing, so the missing file is first told when the course window opens.
class CourseWindowMessages : public MessagesOnce {
 protected:
  void SetUp() override {
    fixture::PrefixBuilder builder(gui.prefixRoot());
    for (const auto& [name, file, present] : {std::tuple{"Oak Trees", R"(C:\Golf\Libs\oak.clb)", true},
                                              {"Pine Trees", R"(C:\Golf\Libs\pine.clb)", true},
                                              {"Gone Lib", R"(C:\Golf\Libs\GONE.CLB)", false}}) {
      fixture::Library library;
      library.name = name;
      library.filename = file;
      library.createFile = present;
      builder.addLibrary(library);
    }
    fixture::Course course;
    course.name = "Dune Links";
    course.filename = R"(C:\Golf\Courses\dune.crs)";
    course.region = fixture::libraryRegion({"Oak Trees", "Pine Trees", "Gone Lib"});
    builder.addCourse(course);
    builder.setIdentity("Bob");
    builder.write();
    ASSERT_TRUE(gui.start());
    ASSERT_EQ(takeMessages(), std::vector<std::string>{});
  }

  // Throws instead of using ASSERT, because gtest's ASSERT macros only work in functions returning
  // void, and this one returns a reference.
  CourseWindow& openCourse() {
    doubleClick(part<QListWidget>(main(), "installedCourses"), QStringLiteral("Dune Links"));
    CourseWindow* window = gui.windows().courseWindow();
    if (window == nullptr) throw std::runtime_error("no course window");
    return *window;
  }

  // Gives Oak Trees a new date through the date changer; the course window reloads.
  void changeOakDate(CourseWindow& window) {
    // Opens the date changer on Oak Trees. The ASSERT below returns only from this helper, so the
    // test itself carries on.
    doubleClick(part<QListWidget>(window, "requiredLibraries"), QStringLiteral("Oak Trees"));
    DateChangerDialog* dateChanger = gui.windows().dateChanger();
    ASSERT_NE(dateChanger, nullptr);
    for (auto [box, text] : {std::pair{part<QLineEdit>(*dateChanger, "dayBox"), "05"},
                             {part<QLineEdit>(*dateChanger, "monthBox"), "02"},
                             {part<QLineEdit>(*dateChanger, "yearBox"), "2007"},
                             {part<QLineEdit>(*dateChanger, "hourBox"), "10"},
                             {part<QLineEdit>(*dateChanger, "minuteBox"), "20"},
                             {part<QLineEdit>(*dateChanger, "secondBox"), "30"}}) {
      // Each box is cleared first, so the typed digits replace its contents and the date becomes
      // 05/02/2007 10:20:30.
      box->clear();
      QTest::keyClicks(box, QString::fromLatin1(text));
    }
    click(part<QPushButton>(*dateChanger, "changeDateButton"));
    // Lets the reload after the change finish before the messages are read.
    settle();
  }
};

TEST_F(CourseWindowMessages, AMessageIsShownOncePerOpenedWindowUnlessSomethingNewGoesWrong) {
  CourseWindow* window = &openCourse();
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  // Copied before the clear, because clear empties shown.
  const auto goneMessage = gui.messages.shown[0];
  gui.messages.clear();
  // Named as the player knows the file; the host path follows as detail.
  EXPECT_NE(goneMessage.text.find(R"(C:\Golf\Libs\GONE.CLB)"), std::string::npos) << goneMessage.text;
  EXPECT_EQ(goneMessage.text.find(gui.prefixRoot().string()), std::string::npos) << goneMessage.text;
  EXPECT_NE(goneMessage.detail.find(gui.prefixRoot().string()), std::string::npos) << goneMessage.detail;

  // The reload still finds Gone Lib missing, but only the date change's own note may appear.
  changeOakDate(*window);
  EXPECT_EQ(takeMessages(), std::vector<std::string>{"Date changed"}) << "the reload does not repeat the note";

  // Deleting pine.clb after the window opened gives the next reload a second missing file. That
  // reload must tell of pine alone, after the date note.
  fs::remove(gui.host(R"(C:\Golf\Libs\pine.clb)"));
  changeOakDate(*window);
  const std::vector<std::string> afterPineGone = takeMessages();
  ASSERT_EQ(afterPineGone.size(), 2u);
  EXPECT_EQ(afterPineGone[0], "Date changed");
  EXPECT_NE(afterPineGone[1].find(R"(C:\Golf\Libs\pine.clb)"), std::string::npos) << afterPineGone[1];
  EXPECT_EQ(afterPineGone[1].find("GONE.CLB"), std::string::npos) << "only what is new: " << afterPineGone[1];

  click(part<QPushButton>(*window, "okButton"));  // OK
  settle();
  window = &openCourse();  // a window opened anew tells both again
  // The new window reports both missing files together in one message.
  const std::vector<std::string> reopened = takeMessages();
  ASSERT_EQ(reopened.size(), 1u);
  EXPECT_NE(reopened[0].find("GONE.CLB"), std::string::npos) << reopened[0];
  EXPECT_NE(reopened[0].find("pine.clb"), std::string::npos) << reopened[0];
  click(part<QPushButton>(*window, "okButton"));
  settle();
}

}  // namespace
}  // namespace fwx
