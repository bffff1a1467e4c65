#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "appearance/ui/colors.h"
#include "courses/ui/coursedata.h"
#include "filetime/ui/newdate.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/Form1.h"
#include "startup/ui/login.h"
#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"

// What the windows tell, when, and over what: a message is not repeated by a reload, and a
// window is filled before it is shown.
namespace fwx {
namespace {

namespace fs = std::filesystem;
using test::click;
using test::doubleClick;
using test::paletteQColor;
using test::settle;

// Looks at the main window whenever it is shown.
class ShowWatcher : public QObject {
 public:
  struct Seen {
    QString name;
    QString coursesCount;
    QColor frameColour;
  };
  explicit ShowWatcher(Form1& window) : window_(window) { window.installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Show) {
      seen.push_back({window_.Text1->text(), window_.Label2->text(), window_.Frame1->palette().color(QPalette::WindowText)});
    }
    return false;
  }
  std::vector<Seen> seen;

 private:
  Form1& window_;
};

class MessagesOnce : public ::testing::Test {
 protected:
  Form1& main() { return gui.windows().mainWindow(); }
  login& prompt() { return gui.windows().loginWindow(); }
  void enterName(const char* name) {
    QTest::keyClicks(prompt().Text1, QString::fromLatin1(name));
    click(prompt().Command1);
  }
  std::vector<std::string> takeMessages() {
    std::vector<std::string> texts = gui.messages.texts();
    gui.messages.clear();
    return texts;
  }

  test::GuiSession gui;
};

TEST_F(MessagesOnce, AfterTheNamePromptTheMainWindowIsFilledBeforeItIsShown) {
  fixture::PrefixBuilder builder(gui.prefixRoot());  // no game installed: the load raises a message
  builder.setConfig("12");
  builder.write();
  ASSERT_TRUE(gui.start());
  ASSERT_TRUE(prompt().isVisible());
  ShowWatcher watcher(main());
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
  QTest::mouseDClick(main().Text1, Qt::LeftButton);
  ASSERT_TRUE(prompt().isVisible());
  enterName("Carl");
  ASSERT_TRUE(main().isVisible());
  ASSERT_EQ(watcher.seen.size(), 2u);
  EXPECT_EQ(watcher.seen[1].name, QStringLiteral("Carl"));
  EXPECT_EQ(watcher.seen[1].frameColour, paletteQColor(12));
}

TEST_F(MessagesOnce, TheMissingGameKeyIsToldOncePerRun) {
  fixture::PrefixBuilder builder(gui.prefixRoot());
  builder.setIdentity("Bob");
  builder.write();
  ASSERT_TRUE(gui.start());
  const std::vector<std::string> first = takeMessages();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NE(first[0].find("PGAGOLF"), std::string::npos) << first[0];
  EXPECT_NE(first[0].find(gui.prefixRoot().string()), std::string::npos) << "names the prefix: " << first[0];

  click(main().Command5);  // RESET
  EXPECT_EQ(takeMessages(), std::vector<std::string>{});
  click(main().Command9);  // a colour change
  colors* chooser = gui.windows().loadedColourChooser();
  ASSERT_NE(chooser, nullptr);
  click(chooser->Command2);
  settle();
  EXPECT_EQ(takeMessages(), std::vector<std::string>{});
  QTest::mouseDClick(main().Text1, Qt::LeftButton);  // a rename
  enterName("Carl");
  EXPECT_EQ(takeMessages(), std::vector<std::string>{});

  // The lists show the empty state meanwhile.
  EXPECT_EQ(main().List1->count(), 0);
  EXPECT_EQ(main().Label2->text(), QStringLiteral("0 Installed"));
  EXPECT_EQ(main().List2->count(), 0);

  // Another fault still gets through.
  fs::remove(gui.host("C:\\Tarvesk PGA List\\Carl.Course.List.csv"));
  fs::create_directory(gui.host("C:\\Tarvesk PGA List\\") / "Carl.Course.List.csv");
  click(main().Command5);
  const std::vector<std::string> later = takeMessages();
  ASSERT_EQ(later.size(), 1u);
  EXPECT_TRUE(later[0].starts_with(R"(Your course list C:\Tarvesk PGA List\Carl.Course.List.csv cannot be written.)"))
      << "named as the player knows it, the system's words after it: " << later[0];
  EXPECT_EQ(later[0].find("PGAGOLF"), std::string::npos) << later[0];
}

class CourseWindowNotes : public MessagesOnce {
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

  coursedata& openCourse() {
    doubleClick(main().List1, QStringLiteral("Dune Links"));
    coursedata* window = gui.windows().loadedCourseWindow();
    if (window == nullptr) throw std::runtime_error("no course window");
    return *window;
  }

  // Gives Oak Trees a new date through the date changer; the course window reloads.
  void changeOakDate(coursedata& window) {
    doubleClick(window.List1, QStringLiteral("Oak Trees"));
    newdate* dateChanger = gui.windows().loadedDateChanger();
    ASSERT_NE(dateChanger, nullptr);
    for (auto [box, text] : {std::pair{dateChanger->newday, "05"}, {dateChanger->newmonth, "02"},
                             {dateChanger->newyear, "2007"}, {dateChanger->newhour, "10"},
                             {dateChanger->newmin, "20"}, {dateChanger->newsec, "30"}}) {
      box->clear();
      QTest::keyClicks(box, QString::fromLatin1(text));
    }
    click(dateChanger->Command2);
    settle();
  }
};

TEST_F(CourseWindowNotes, ANoteIsShownOncePerOpenedWindowUnlessSomethingNewGoesWrong) {
  coursedata* window = &openCourse();
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  const auto goneNote = gui.messages.shown[0];
  gui.messages.clear();
  // Named as the player knows the file; the host path follows as detail.
  EXPECT_NE(goneNote.text.find(R"(C:\Golf\Libs\GONE.CLB)"), std::string::npos) << goneNote.text;
  EXPECT_EQ(goneNote.text.find(gui.prefixRoot().string()), std::string::npos) << goneNote.text;
  EXPECT_NE(goneNote.detail.find(gui.prefixRoot().string()), std::string::npos) << goneNote.detail;

  changeOakDate(*window);
  EXPECT_EQ(takeMessages(), std::vector<std::string>{"Date changed"}) << "the reload does not repeat the note";

  fs::remove(gui.host(R"(C:\Golf\Libs\pine.clb)"));
  changeOakDate(*window);
  const std::vector<std::string> afterPineGone = takeMessages();
  ASSERT_EQ(afterPineGone.size(), 2u);
  EXPECT_EQ(afterPineGone[0], "Date changed");
  EXPECT_NE(afterPineGone[1].find(R"(C:\Golf\Libs\pine.clb)"), std::string::npos) << afterPineGone[1];
  EXPECT_EQ(afterPineGone[1].find("GONE.CLB"), std::string::npos) << "only what is new: " << afterPineGone[1];

  click(window->Command1);  // OK
  settle();
  window = &openCourse();  // a window opened anew tells both again
  const std::vector<std::string> reopened = takeMessages();
  ASSERT_EQ(reopened.size(), 1u);
  EXPECT_NE(reopened[0].find("GONE.CLB"), std::string::npos) << reopened[0];
  EXPECT_NE(reopened[0].find("pine.clb"), std::string::npos) << reopened[0];
  click(window->Command1);
  settle();
}

}  // namespace
}  // namespace fwx
