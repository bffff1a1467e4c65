#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "courses/ui/CourseWindow.h"
#include "filetime/ui/DateChangerDialog.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/FileDates.h"
#include "platform/ui/QtText.h"
#include "platform/Palette.h"
#include "support/TimeZoneForTest.h"
#include "GuiSession.h"
#include "ListClicks.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

constexpr const char* kTreesPath = "C:\\Golf\\Libs\\Trees.clb";

void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Deleting a closed window happens on the next turn of the event loop.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Clicks into a box (which empties it) and types.
void type(QLineEdit* box, const char* text) {
  click(box);
  QTest::keyClicks(box, QString::fromLatin1(text));
}

std::time_t writtenSeconds(const fs::path& file) {
  struct stat status {};
  EXPECT_EQ(::stat(file.c_str(), &status), 0);
  return status.st_mtim.tv_sec;
}

std::time_t utcSeconds(year_month_day date, int hour, int minute, int second) {
  return (sys_days{date} + hours{hour} + minutes{minute} + seconds{second}).time_since_epoch().count();
}

// Player Wex with colour 12 and one library file, opened in the date changer as the course
// window opens it.
class DateChanger : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::PrefixBuilder builder(gui.prefixRoot());
    fixture::Library trees;
    trees.name = "Trees";
    trees.filename = kTreesPath;
    trees.modified = fixture::utcTime(2002, 3, 14, 15, 9, 26);
    builder.addLibrary(trees);
    builder.setIdentity("Wex");
    builder.setConfig("12");
    builder.write();
    ASSERT_TRUE(gui.start());
    libraryFile = gui.host(kTreesPath);
    writtenBefore = writtenSeconds(libraryFile);
  }

  newdate& open(const std::string& path = kTreesPath) {
    newdate& dialog = gui.windows().dateChanger();
    dialog.Label8->setText(QStringLiteral("Trees.clb"));
    dialog.Label9->setText(toQt(dateTimeText(fixture::utcTime(2002, 3, 14, 15, 9, 26))));
    dialog.pthstore->setText(toQt(path));
    dialog.show();
    return dialog;
  }

  void typeDate(newdate& dialog, const std::vector<const char*>& texts) {
    const std::vector<QLineEdit*> boxes{dialog.newday, dialog.newmonth, dialog.newyear,
                                        dialog.newhour, dialog.newmin,   dialog.newsec};
    for (std::size_t i = 0; i < boxes.size(); ++i) type(boxes[i], texts[i]);
  }

  std::vector<QString> boxTexts(newdate& dialog) {
    return {dialog.newday->text(), dialog.newmonth->text(), dialog.newyear->text(),
            dialog.newhour->text(), dialog.newmin->text(),   dialog.newsec->text()};
  }

  bool dialogClosed() {
    settle();
    return gui.windows().loadedDateChanger() == nullptr;
  }

  test::GuiSession gui;
  fs::path libraryFile;
  std::time_t writtenBefore = 0;
};

TEST_F(DateChanger, ShowsItsControlsWithCaptionsAndPlaceholders) {
  newdate& dialog = open();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tarvesk's Date Changer."));
  EXPECT_EQ(dialog.Frame1->title(), QStringLiteral("Library Name."));
  EXPECT_EQ(dialog.Frame4->title(), QStringLiteral("File Path"));
  EXPECT_EQ(dialog.Frame2->title(), QStringLiteral("Current File Date."));
  EXPECT_EQ(dialog.Frame3->title(), QStringLiteral("ENTER THE NEW DATE AND TIME HERE"));
  EXPECT_EQ(dialog.Label7->text(), QStringLiteral("Enter the new Date in the windows below here in the format shown"));
  EXPECT_EQ(dialog.Label10->text(), QStringLiteral("The new time must be in 24 hour notation. For example 6pm would "
                                                   "be entered as 18, midnight is entered as 00."));
  EXPECT_EQ(dialog.Command1->text(), QStringLiteral("CANCEL"));
  EXPECT_EQ(dialog.Command2->text(), QStringLiteral("Change Date"));

  const struct {
    QLabel* caption;
    const char* captionText;
    QLineEdit* box;
    const char* placeholder;
    int maxLength;
  } columns[] = {
      {dialog.Label1, "DAY", dialog.newday, "DD", 2},     {dialog.Label2, "MONTH", dialog.newmonth, "MM", 2},
      {dialog.Label3, "YEAR", dialog.newyear, "YYYY", 4}, {dialog.Label4, "HOUR", dialog.newhour, "HH", 2},
      {dialog.Label5, "MINS", dialog.newmin, "MM", 2},    {dialog.Label6, "SECS", dialog.newsec, "SS", 2},
  };
  int previousX = -1;
  for (const auto& column : columns) {
    SCOPED_TRACE(column.captionText);
    EXPECT_EQ(column.caption->text(), QString::fromLatin1(column.captionText));
    EXPECT_EQ(column.box->text(), QString::fromLatin1(column.placeholder));
    EXPECT_EQ(column.box->maxLength(), column.maxLength);
    EXPECT_EQ(column.box->parentWidget(), dialog.Frame3);
    // One row, left to right, each caption above its box.
    const QPoint at = column.box->mapTo(&dialog, QPoint(0, 0));
    EXPECT_GT(at.x(), previousX);
    EXPECT_EQ(at.y(), dialog.newday->mapTo(&dialog, QPoint(0, 0)).y());
    EXPECT_LT(column.caption->mapTo(&dialog, QPoint(0, 0)).y(), at.y());
    previousX = at.x();
  }
  for (QLabel* separator : {dialog.Label11, dialog.Label12}) EXPECT_EQ(separator->text(), QStringLiteral("/"));
  for (QLabel* separator : {dialog.Label13, dialog.Label14}) EXPECT_EQ(separator->text(), QStringLiteral(":"));

  // Frames from top to bottom, then the buttons, CANCEL on the left.
  const auto top = [&](QWidget* widget) { return widget->mapTo(&dialog, QPoint(0, 0)).y(); };
  EXPECT_LT(top(dialog.Frame1), top(dialog.Frame4));
  EXPECT_LT(top(dialog.Frame4), top(dialog.Frame2));
  EXPECT_LT(top(dialog.Frame2), top(dialog.Frame3));
  EXPECT_LT(top(dialog.Frame3), top(dialog.Command1));
  EXPECT_LT(dialog.Command1->x(), dialog.Command2->x());
  EXPECT_EQ(dialog.focusWidget(), dialog.newday);
}

TEST_F(DateChanger, LoadingDisablesTheMainWindowAndPaintsTheCaptions) {
  newdate& dialog = open();
  EXPECT_FALSE(gui.windows().mainWindow().isEnabled());
  const Rgb rgb = paletteColour(12);
  const QColor colour(rgb.red, rgb.green, rgb.blue);
  for (QWidget* coloured : std::initializer_list<QWidget*>{
           dialog.Frame1, dialog.Frame2, dialog.Frame3, dialog.Frame4, dialog.Label1, dialog.Label2, dialog.Label3,
           dialog.Label4, dialog.Label5, dialog.Label6, dialog.Label7, dialog.Label8, dialog.Label9, dialog.Label10,
           dialog.pthstore}) {
    EXPECT_EQ(coloured->palette().color(QPalette::WindowText), colour) << coloured->objectName().toStdString();
  }
  const QColor standard = QApplication::palette().color(QPalette::WindowText);
  for (QLabel* separator : {dialog.Label11, dialog.Label12, dialog.Label13, dialog.Label14}) {
    EXPECT_EQ(separator->palette().color(QPalette::WindowText), standard) << separator->objectName().toStdString();
  }
  EXPECT_EQ(dialog.newday->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));
  EXPECT_EQ(gui.session().textColourIndex, 12);
}

TEST_F(DateChanger, TabOrderRunsThroughTheBoxesThenTheButtons) {
  newdate& dialog = open();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  ASSERT_EQ(QApplication::focusWidget(), dialog.newday);
  const std::vector<QWidget*> order{dialog.newmonth, dialog.newyear,  dialog.newhour,  dialog.newmin,
                                    dialog.newsec,   dialog.Command1, dialog.Command2, dialog.newday};
  for (QWidget* next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
}

TEST_F(DateChanger, AClickEmptiesABoxButTabbingIntoItDoesNot) {
  newdate& dialog = open();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

  click(dialog.newyear);
  EXPECT_EQ(dialog.newyear->text(), QString());
  QTest::keyClicks(dialog.newyear, QStringLiteral("20245"));
  EXPECT_EQ(dialog.newyear->text(), QStringLiteral("2024"));  // four characters at most
  click(dialog.newyear);
  EXPECT_EQ(dialog.newyear->text(), QString());

  type(dialog.newmonth, "07");
  dialog.newday->setFocus();
  QTest::keyClick(dialog.newday, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), dialog.newmonth);
  EXPECT_EQ(dialog.newmonth->text(), QStringLiteral("07"));
  EXPECT_EQ(dialog.newday->text(), QStringLiteral("DD"));
}

TEST_F(DateChanger, RefusedEntriesShowTheirMessagesInOrderAndResetOneBox) {
  newdate& dialog = open();
  struct Attempt {
    const char* name;
    std::vector<std::pair<QLineEdit*, const char*>> typed;
    const char* message;
    std::vector<QString> boxesAfter;
  };
  const auto q = [](const char* text) { return QString::fromLatin1(text); };
  const std::vector<Attempt> attempts{
      {"nothing typed", {}, "You have not entered a day number", {q("DD"), q("MM"), q("YYYY"), q("HH"), q("MM"), q("SS")}},
      {"seconds emptied, a letter in the year",
       {{dialog.newday, "5"}, {dialog.newmonth, "13"}, {dialog.newyear, "19x6"}, {dialog.newhour, "24"},
        {dialog.newmin, "60"}, {dialog.newsec, ""}},
       "You have not entered a seconds number",
       {q("5"), q("13"), q("19x6"), q("24"), q("60"), q("SS")}},
      {"one-digit day", {{dialog.newsec, "60"}}, "Day must have 2 numbers in it",
       {q("DD"), q("13"), q("19x6"), q("24"), q("60"), q("60")}},
      {"letter in the year", {{dialog.newday, "dd"}}, "Invalid Characters in Year Box, use only numbers",
       {q("dd"), q("13"), q("YYYY"), q("24"), q("60"), q("60")}},
      {"lower-case dd", {{dialog.newyear, "1996"}}, "Invalid Characters in Day Box, use only numbers",
       {q("DD"), q("13"), q("1996"), q("24"), q("60"), q("60")}},
      {"1996", {{dialog.newday, "29"}}, "ERROR the games not that old, put a real date in",
       {q("29"), q("13"), q("YYYY"), q("24"), q("60"), q("60")}},
      {"month 13", {{dialog.newyear, "2100"}}, "We play this game on Earth, here we have up to 12 months in a year",
       {q("29"), q("MM"), q("2100"), q("24"), q("60"), q("60")}},
      {"29 February 2100", {{dialog.newmonth, "02"}}, "Here on Earth we only have 28 days in a February",
       {q("DD"), q("02"), q("2100"), q("24"), q("60"), q("60")}},
      {"hour 24", {{dialog.newday, "28"}}, "Use the 24 Earth Hours please ! 00 to 23",
       {q("28"), q("02"), q("2100"), q("HH"), q("60"), q("60")}},
      {"minutes 60", {{dialog.newhour, "00"}}, "60 minutes in every hour on this planet ! 00 to 59",
       {q("28"), q("02"), q("2100"), q("00"), q("MM"), q("60")}},
      {"seconds 60", {{dialog.newmin, "00"}}, "60 seconds in every minute on this planet ! 00 to 59",
       {q("28"), q("02"), q("2100"), q("00"), q("00"), q("SS")}},
  };
  for (const Attempt& attempt : attempts) {
    SCOPED_TRACE(attempt.name);
    gui.messages.clear();
    for (const auto& [box, text] : attempt.typed) type(box, text);
    click(dialog.Command2);
    EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{attempt.message});
    EXPECT_EQ(boxTexts(dialog), attempt.boxesAfter);
    EXPECT_TRUE(dialog.isVisible());
  }

  // CANCEL after all that: nothing on disk has changed, and the main window stays disabled.
  gui.messages.clear();
  click(dialog.Command1);
  EXPECT_TRUE(dialogClosed());
  EXPECT_TRUE(gui.messages.shown.empty());
  EXPECT_EQ(writtenSeconds(libraryFile), writtenBefore);
  EXPECT_FALSE(gui.windows().mainWindow().isEnabled());
}

TEST_F(DateChanger, ChangeDateWritesTheTypedLocalTimeAndCloses) {
  const test::TimeZoneForTest zone(test::kCentralEuropeanZone);
  const struct {
    const char* name;
    std::vector<const char*> typed;
    std::time_t utc;
  } cases[] = {
      {"summer", {"15", "07", "2024", "12", "00", "00"}, utcSeconds(2024y / 7 / 15, 10, 0, 0)},
      {"winter", {"29", "02", "2000", "23", "59", "59"}, utcSeconds(2000y / 2 / 29, 22, 59, 59)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gui.messages.clear();
    newdate& dialog = open();
    typeDate(dialog, c.typed);
    click(dialog.Command2);
    EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"Date changed"});
    EXPECT_EQ(writtenSeconds(libraryFile), c.utc);
    EXPECT_TRUE(dialogClosed());
  }
}

TEST_F(DateChanger, AFailedChangeTellsTheSystemsReasonAndStillCloses) {
  fs::permissions(libraryFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  newdate& dialog = open();
  typeDate(dialog, {"01", "01", "2020", "10", "00", "00"});
  click(dialog.Command2);
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_EQ(gui.messages.shown[0].text, "An error occurred, blame Wex");
  EXPECT_EQ(gui.messages.shown[0].detail, "Permission denied");
  EXPECT_EQ(writtenSeconds(libraryFile), writtenBefore);
  EXPECT_TRUE(dialogClosed());
}

TEST_F(DateChanger, AFileThatIsGoneIsReportedTwice) {
  for (const std::string path : {"C:\\Golf\\Libs\\Gone.clb", "", "Q:\\No drive\\Trees.clb"}) {
    SCOPED_TRACE(path);
    gui.messages.clear();
    newdate& dialog = open(path);
    typeDate(dialog, {"01", "01", "2020", "10", "00", "00"});
    click(dialog.Command2);
    EXPECT_EQ(gui.messages.texts(), (std::vector<std::string>{"File doesnt exist", "An error occurred, blame Wex"}));
    EXPECT_TRUE(dialogClosed());
  }
  EXPECT_FALSE(fs::exists(gui.host("C:\\Golf\\Libs\\Gone.clb")));
}

TEST_F(DateChanger, ClosingByTheFrameIsCancel) {
  newdate& dialog = open();
  typeDate(dialog, {"01", "01", "2020", "10", "00", "00"});
  EXPECT_TRUE(dialog.close());
  EXPECT_TRUE(dialogClosed());
  EXPECT_TRUE(gui.messages.shown.empty());
  EXPECT_EQ(writtenSeconds(libraryFile), writtenBefore);
}

// From the main window to the course window, into the date changer and back.
class DateChangerFromCourseWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::PrefixBuilder builder(gui.prefixRoot());
    fixture::Library trees;
    trees.name = "Trees";
    trees.filename = kTreesPath;
    trees.modified = fixture::utcTime(2002, 3, 14, 15, 9, 26);
    builder.addLibrary(trees);
    fixture::Course course;
    course.name = "Pine Valley";
    course.filename = R"(C:\Golf\Courses\pine.crs)";
    course.region = fixture::libraryRegion({"Trees"});
    builder.addCourse(course);
    builder.setIdentity("Wex");
    builder.write();
    ASSERT_TRUE(gui.start());
  }

  coursedata& openCourseWindow() {
    Form1& main = gui.windows().mainWindow();
    test::doubleClick(main.List1, QStringLiteral("Pine Valley"));
    coursedata* window = gui.windows().loadedCourseWindow();
    if (window == nullptr) throw std::runtime_error("the course window did not open");
    return *window;
  }

  newdate& openDateChanger(coursedata& window) {
    test::doubleClick(window.List1, QStringLiteral("Trees - "));
    newdate* dialog = gui.windows().loadedDateChanger();
    if (dialog == nullptr) throw std::runtime_error("the date changer did not open");
    return *dialog;
  }

  test::GuiSession gui;
};

TEST_F(DateChangerFromCourseWindow, TheCourseWindowShowsTheDateTyped) {
  const test::TimeZoneForTest zone(test::kCentralEuropeanZone);
  coursedata& window = openCourseWindow();
  newdate& dialog = openDateChanger(window);
  EXPECT_EQ(dialog.pthstore->text(), QString::fromLatin1(kTreesPath));
  EXPECT_FALSE(window.isEnabled());

  // Typed in summer: two hours ahead of UTC on that date, whenever the test runs.
  for (auto [box, text] : {std::pair{dialog.newday, "15"}, {dialog.newmonth, "07"}, {dialog.newyear, "2024"},
                           {dialog.newhour, "12"}, {dialog.newmin, "34"}, {dialog.newsec, "56"}}) {
    type(box, text);
  }
  click(dialog.Command2);
  settle();
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"Date changed"});
  EXPECT_EQ(gui.windows().loadedDateChanger(), nullptr);
  EXPECT_TRUE(window.isEnabled());

  const auto typed = system_clock::from_time_t(utcSeconds(2024y / 7 / 15, 10, 34, 56));
  EXPECT_EQ(window.List1->lines(), std::vector<std::string>{"Trees - " + dateTimeText(typed)});
}

TEST_F(DateChangerFromCourseWindow, CancelAndTheFrameCloseGiveTheCourseWindowBack) {
  coursedata& window = openCourseWindow();
  const std::vector<std::string> listed = window.List1->lines();
  for (const bool byFrame : {false, true}) {
    SCOPED_TRACE(byFrame ? "frame close" : "CANCEL");
    newdate& dialog = openDateChanger(window);
    type(dialog.newday, "01");
    if (byFrame) {
      dialog.close();
    } else {
      click(dialog.Command1);
    }
    settle();
    EXPECT_EQ(gui.windows().loadedDateChanger(), nullptr);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(gui.windows().mainWindow().isEnabled());
    EXPECT_EQ(window.List1->lines(), listed);
  }
  EXPECT_TRUE(gui.messages.shown.empty());
}

}  // namespace
}  // namespace fwx
