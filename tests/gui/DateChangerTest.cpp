/*
 * Tests the library date-changer dialog end to end over a GUI session whose prefix has one library
 * and one course that needs it. The first fixture opens the dialog over the course window by
 * handing it a request directly. The tests check captions, placeholders and layout, colouring from
 * config colour 12, and tab order. They also cover boxes that empty on a click, the order of
 * validation messages, writing the typed local time as the file's modification time, failure
 * messages and cancelling. The second fixture reaches the dialog by double-clicking in the course
 * window and checks the course window's list afterwards. Tests that need a time zone set through
 * TZ build only off Windows.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"
#include "appearance/Palette.h"
#include "courses/ui/CourseWindow.h"
#include "filetime/ui/DateChangerDialog.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/files/FileDates.h"
#include "widgets/ListBox.h"
#include "widgets/QtText.h"
#ifndef _WIN32
#include "support/TimeZoneForTest.h"
#endif

namespace fwx {
namespace {

using test::part;

namespace fs = std::filesystem;
using namespace std::chrono;

// A Windows-style path as the prefix records it. gui.host turns it into the file on the host.
constexpr const char* kTreesPath = "C:\\Golf\\Libs\\Trees.clb";

// A left click through QTest. On a date box this also empties it, as the tests below rely on.
void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

// Deleting a closed window happens on the next turn of the event loop.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Clicks into a box (which empties it) and types.
void type(QLineEdit* box, const char* text) {
  // The click comes first, so whatever the box held, placeholder or earlier entry, is gone before
  // the keys arrive. An empty text leaves the box empty.
  click(box);
  QTest::keyClicks(box, QString::fromLatin1(text));
}

// Returns the file's last write time in whole seconds since the epoch, so it can be compared with
// writtenBefore or with values from utcSeconds.
std::time_t writtenSeconds(const fs::path& file) {
  std::error_code error;
  const fs::file_time_type written = fs::last_write_time(file, error);
  EXPECT_FALSE(error) << error.message();
  // file_clock::to_sys may give a duration other than system_clock's, so it is cast before
  // to_time_t.
  return system_clock::to_time_t(time_point_cast<system_clock::duration>(file_clock::to_sys(written)));
}

// Used by the tests in a zone set through TZ, which Windows leaves to the system.
[[maybe_unused]] std::time_t utcSeconds(year_month_day date, int hour, int minute, int second) {
  // sys_days counts UTC days, so no zone applies. For example, 15 July 2024 at 10:00:00 gives the
  // UTC instant that the summer case expects after typing 12:00 in a zone two hours ahead.
  return (sys_days{date} + hours{hour} + minutes{minute} + seconds{second}).time_since_epoch().count();
}

// Player Wex with colour 12 and one library file, opened in the date changer as the course
// window opens it.
class DateChanger : public ::testing::Test {
 protected:
  // The library's recorded date and the request built in open use the same UTC time. Config "12"
  // sets the text colour.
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
    builder.setConfig("12");
    builder.write();
    ASSERT_TRUE(gui.start());
    libraryFile = gui.host(kTreesPath);
    // Recorded after start, so any later write to the library by the dialog shows up as a
    // different value.
    writtenBefore = writtenSeconds(libraryFile);
  }

  // Opened over the course window of a course that needs the library, with what that window
  // hands over for it (the path as given).
  DateChangerDialog& open(const std::string& path = kTreesPath) {
    // Opens the course window by double-clicking its row in the main window. The dialog is then
    // opened directly with a request rather than through the course window's list. A throw is used
    // because a reference must be returned, and gtest reports the uncaught exception as a failure.
    test::doubleClick(part<QListWidget>(gui.windows().mainWindow(), "installedCourses"), QStringLiteral("Pine Valley"));
    CourseWindow* course = gui.windows().courseWindow();
    if (course == nullptr) throw std::runtime_error("the course window did not open");
    // Library name, current date text and path. The path parameter lets tests pass a missing or
    // empty path.
    const DateChangeRequest request{"Trees.clb", dateTimeText(fixture::utcTime(2002, 3, 14, 15, 9, 26)), path};
    return *gui.windows().openDateChanger(request, *course);
  }

  // texts must hold at least six entries in box order: day, month, year, hour, minute, second.
  void typeDate(DateChangerDialog& dialog, const std::vector<const char*>& texts) {
    const std::vector<QLineEdit*> boxes{part<QLineEdit>(dialog, "dayBox"),    part<QLineEdit>(dialog, "monthBox"),
                                        part<QLineEdit>(dialog, "yearBox"),   part<QLineEdit>(dialog, "hourBox"),
                                        part<QLineEdit>(dialog, "minuteBox"), part<QLineEdit>(dialog, "secondBox")};
    for (std::size_t i = 0; i < boxes.size(); ++i) type(boxes[i], texts[i]);
  }

  // Same box order as typeDate, so the result can be compared with an Attempt's boxesAfter.
  std::vector<QString> boxTexts(DateChangerDialog& dialog) {
    return {part<QLineEdit>(dialog, "dayBox")->text(),    part<QLineEdit>(dialog, "monthBox")->text(),
            part<QLineEdit>(dialog, "yearBox")->text(),   part<QLineEdit>(dialog, "hourBox")->text(),
            part<QLineEdit>(dialog, "minuteBox")->text(), part<QLineEdit>(dialog, "secondBox")->text()};
  }

  bool dialogClosed() {
    // A closed dialog is deleted on the next deferred delete, so settle must run before the
    // pointer can be null.
    settle();
    return gui.windows().dateChanger() == nullptr;
  }

  // Built fresh for each test, with SetUp then writing its prefix and starting it.
  test::GuiSession gui;
  fs::path libraryFile;
  std::time_t writtenBefore = 0;
};

TEST_F(DateChanger, ShowsItsControlsWithCaptionsAndPlaceholders) {
  DateChangerDialog& dialog = open();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tarvesk's Date Changer."));
  EXPECT_EQ(part<QGroupBox>(dialog, "libraryNameFrame")->title(), QStringLiteral("Library Name."));
  EXPECT_EQ(part<QGroupBox>(dialog, "filePathFrame")->title(), QStringLiteral("File Path"));
  EXPECT_EQ(part<QGroupBox>(dialog, "currentDateFrame")->title(), QStringLiteral("Current File Date."));
  EXPECT_EQ(part<QGroupBox>(dialog, "newDateFrame")->title(), QStringLiteral("ENTER THE NEW DATE AND TIME HERE"));
  EXPECT_EQ(part<QLabel>(dialog, "dateHelp")->text(),
            QStringLiteral("Enter the new Date in the windows below here in the format shown"));
  EXPECT_EQ(part<QLabel>(dialog, "timeHelp")->text(),
            QStringLiteral("The new time must be in 24 hour notation. For example 6pm would "
                           "be entered as 18, midnight is entered as 00."));
  EXPECT_EQ(part<QPushButton>(dialog, "cancelButton")->text(), QStringLiteral("CANCEL"));
  EXPECT_EQ(part<QPushButton>(dialog, "changeDateButton")->text(), QStringLiteral("Change Date"));

  const struct {
    QLabel* caption;
    const char* captionText;
    QLineEdit* box;
    const char* placeholder;
    int maxLength;
  } columns[] = {
      {part<QLabel>(dialog, "dayCaption"), "DAY", part<QLineEdit>(dialog, "dayBox"), "DD", 2},
      {part<QLabel>(dialog, "monthCaption"), "MONTH", part<QLineEdit>(dialog, "monthBox"), "MM", 2},
      {part<QLabel>(dialog, "yearCaption"), "YEAR", part<QLineEdit>(dialog, "yearBox"), "YYYY", 4},
      {part<QLabel>(dialog, "hourCaption"), "HOUR", part<QLineEdit>(dialog, "hourBox"), "HH", 2},
      {part<QLabel>(dialog, "minuteCaption"), "MINS", part<QLineEdit>(dialog, "minuteBox"), "MM", 2},
      {part<QLabel>(dialog, "secondCaption"), "SECS", part<QLineEdit>(dialog, "secondBox"), "SS", 2},
  };
  // Starts below any real x, so the first box always passes and each later box must lie to the
  // right of the one before.
  int previousX = -1;
  for (const auto& column : columns) {
    SCOPED_TRACE(column.captionText);
    EXPECT_EQ(column.caption->text(), QString::fromLatin1(column.captionText));
    EXPECT_EQ(column.box->text(), QString::fromLatin1(column.placeholder));
    EXPECT_EQ(column.box->maxLength(), column.maxLength);
    EXPECT_EQ(column.box->parentWidget(), part<QGroupBox>(dialog, "newDateFrame"));
    // One row, left to right, each caption above its box.
    const QPoint at = column.box->mapTo(&dialog, QPoint(0, 0));
    EXPECT_GT(at.x(), previousX);
    EXPECT_EQ(at.y(), part<QLineEdit>(dialog, "dayBox")->mapTo(&dialog, QPoint(0, 0)).y());
    EXPECT_LT(column.caption->mapTo(&dialog, QPoint(0, 0)).y(), at.y());
    previousX = at.x();
  }
  for (QLabel* separator : {part<QLabel>(dialog, "daySeparator"), part<QLabel>(dialog, "monthSeparator")})
    EXPECT_EQ(separator->text(), QStringLiteral("/"));
  for (QLabel* separator : {part<QLabel>(dialog, "hourSeparator"), part<QLabel>(dialog, "minuteSeparator")})
    EXPECT_EQ(separator->text(), QStringLiteral(":"));

  // Frames from top to bottom, then the buttons, CANCEL on the left.
  const auto top = [&](QWidget* widget) { return widget->mapTo(&dialog, QPoint(0, 0)).y(); };
  EXPECT_LT(top(part<QGroupBox>(dialog, "libraryNameFrame")), top(part<QGroupBox>(dialog, "filePathFrame")));
  EXPECT_LT(top(part<QGroupBox>(dialog, "filePathFrame")), top(part<QGroupBox>(dialog, "currentDateFrame")));
  EXPECT_LT(top(part<QGroupBox>(dialog, "currentDateFrame")), top(part<QGroupBox>(dialog, "newDateFrame")));
  EXPECT_LT(top(part<QGroupBox>(dialog, "newDateFrame")), top(part<QPushButton>(dialog, "cancelButton")));
  EXPECT_LT(part<QPushButton>(dialog, "cancelButton")->x(), part<QPushButton>(dialog, "changeDateButton")->x());
  // The day box holds focus as the dialog opens. The keyboard tests below start typing from it.
  EXPECT_EQ(dialog.focusWidget(), part<QLineEdit>(dialog, "dayBox"));
}

TEST_F(DateChanger, OpeningDisablesItsOpenerAndPaintsTheCaptions) {
  DateChangerDialog& dialog = open();
  // The dialog disables both the course window that opened it and the main window beneath.
  EXPECT_FALSE(gui.windows().courseWindow()->isEnabled());
  EXPECT_FALSE(gui.windows().mainWindow().isEnabled());
  const Rgb rgb = paletteColour(12);
  const QColor colour(rgb.red, rgb.green, rgb.blue);
  for (QWidget* coloured : std::initializer_list<QWidget*>{
           part<QGroupBox>(dialog, "libraryNameFrame"), part<QGroupBox>(dialog, "currentDateFrame"),
           part<QGroupBox>(dialog, "newDateFrame"), part<QGroupBox>(dialog, "filePathFrame"),
           part<QLabel>(dialog, "dayCaption"), part<QLabel>(dialog, "monthCaption"),
           part<QLabel>(dialog, "yearCaption"), part<QLabel>(dialog, "hourCaption"),
           part<QLabel>(dialog, "minuteCaption"), part<QLabel>(dialog, "secondCaption"),
           part<QLabel>(dialog, "dateHelp"), part<QLabel>(dialog, "libraryName"), part<QLabel>(dialog, "currentDate"),
           part<QLabel>(dialog, "timeHelp"), part<QLabel>(dialog, "filePath")}) {
    EXPECT_EQ(coloured->palette().color(QPalette::WindowText), colour) << coloured->objectName().toStdString();
  }
  // The separators keep the application's text colour, and the boxes keep its Text colour: only
  // captions, frames and labels take colour 12.
  const QColor standard = QApplication::palette().color(QPalette::WindowText);
  for (QLabel* separator : {part<QLabel>(dialog, "daySeparator"), part<QLabel>(dialog, "monthSeparator"),
                            part<QLabel>(dialog, "hourSeparator"), part<QLabel>(dialog, "minuteSeparator")}) {
    EXPECT_EQ(separator->palette().color(QPalette::WindowText), standard) << separator->objectName().toStdString();
  }
  EXPECT_EQ(part<QLineEdit>(dialog, "dayBox")->palette().color(QPalette::Text),
            QApplication::palette().color(QPalette::Text));
  EXPECT_EQ(gui.windows().textColourLastRead(), 12);
}

TEST_F(DateChanger, TabOrderRunsThroughTheBoxesThenTheButtons) {
  DateChangerDialog& dialog = open();
  dialog.activateWindow();
  // Keyboard events and Tab moves need the dialog to be the active window, so the test waits for
  // that first.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  ASSERT_EQ(QApplication::focusWidget(), part<QLineEdit>(dialog, "dayBox"));
  // After Change Date, Tab wraps round to the day box.
  const std::vector<QWidget*> order{part<QLineEdit>(dialog, "monthBox"),
                                    part<QLineEdit>(dialog, "yearBox"),
                                    part<QLineEdit>(dialog, "hourBox"),
                                    part<QLineEdit>(dialog, "minuteBox"),
                                    part<QLineEdit>(dialog, "secondBox"),
                                    part<QPushButton>(dialog, "cancelButton"),
                                    part<QPushButton>(dialog, "changeDateButton"),
                                    part<QLineEdit>(dialog, "dayBox")};
  for (QWidget* next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
  }
}

TEST_F(DateChanger, AClickEmptiesABoxButTabbingIntoItDoesNot) {
  DateChangerDialog& dialog = open();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

  click(part<QLineEdit>(dialog, "yearBox"));
  EXPECT_EQ(part<QLineEdit>(dialog, "yearBox")->text(), QString());
  QTest::keyClicks(part<QLineEdit>(dialog, "yearBox"), QStringLiteral("20245"));
  // maxLength 4 drops the fifth digit.
  EXPECT_EQ(part<QLineEdit>(dialog, "yearBox")->text(), QStringLiteral("2024"));  // four characters at most
  // A second click empties the box again, even when it holds typed digits rather than its
  // placeholder.
  click(part<QLineEdit>(dialog, "yearBox"));
  EXPECT_EQ(part<QLineEdit>(dialog, "yearBox")->text(), QString());

  type(part<QLineEdit>(dialog, "monthBox"), "07");
  // Focus is given with setFocus rather than a click, so the day box keeps DD. Tabbing on into the
  // month box must not empty its 07.
  part<QLineEdit>(dialog, "dayBox")->setFocus();
  QTest::keyClick(part<QLineEdit>(dialog, "dayBox"), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), part<QLineEdit>(dialog, "monthBox"));
  EXPECT_EQ(part<QLineEdit>(dialog, "monthBox")->text(), QStringLiteral("07"));
  EXPECT_EQ(part<QLineEdit>(dialog, "dayBox")->text(), QStringLiteral("DD"));
}

TEST_F(DateChanger, TheKeyboardAloneEntersADateOverThePlaceholders) {
  DateChangerDialog& dialog = open();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  // From the day box the dialog opens on, then each box reached by Tab: a box full with its
  // placeholder takes what is typed in its place.
  const struct {
    const char* box;
    const char* typed;
  } boxes[] = {{"dayBox", "25"},  {"monthBox", "12"},  {"yearBox", "2023"},
               {"hourBox", "18"}, {"minuteBox", "30"}, {"secondBox", "05"}};
  for (const auto& box : boxes) {
    SCOPED_TRACE(box.box);
    auto* typedInto = part<QLineEdit>(dialog, box.box);
    ASSERT_EQ(QApplication::focusWidget(), typedInto);
    QTest::keyClicks(typedInto, QString::fromLatin1(box.typed));
    EXPECT_EQ(typedInto->text(), QString::fromLatin1(box.typed));
    QTest::keyClick(typedInto, Qt::Key_Tab);
  }
  // Shift+Tab from CANCEL back into the seconds: typed over as well.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  ASSERT_EQ(QApplication::focusWidget(), part<QLineEdit>(dialog, "secondBox"));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("59"));
  EXPECT_EQ(part<QLineEdit>(dialog, "secondBox")->text(), QStringLiteral("59"));

  // Enter presses Change Date, which takes the date.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"Date changed"});
  EXPECT_NE(writtenSeconds(libraryFile), writtenBefore);
  EXPECT_TRUE(dialogClosed());
}

TEST_F(DateChanger, RefusedEntriesShowTheirMessagesInOrderAndResetOneBox) {
  DateChangerDialog& dialog = open();
  // Attempts run in order on one dialog, so each starts from the boxes the previous one left.
  struct Attempt {
    const char* name;
    std::vector<std::pair<QLineEdit*, const char*>> typed;
    const char* message;
    std::vector<QString> boxesAfter;
  };
  const auto q = [](const char* text) { return QString::fromLatin1(text); };
  // Traced order: with all placeholders, the day is reported first. With seconds empty, that
  // missing box is reported before any length or character problem. The one-digit day comes next,
  // then the letter in the year ahead of the dd in the day. Then come the too-old year, month 13,
  // 29 February 2100 (not a leap year), hour 24, minutes 60 and seconds 60. Each refusal resets
  // only its own box to the placeholder.
  const std::vector<Attempt> attempts{
      {"nothing typed",
       {},
       "You have not entered a day number",
       {q("DD"), q("MM"), q("YYYY"), q("HH"), q("MM"), q("SS")}},
      {"seconds emptied, a letter in the year",
       {{part<QLineEdit>(dialog, "dayBox"), "5"},
        {part<QLineEdit>(dialog, "monthBox"), "13"},
        {part<QLineEdit>(dialog, "yearBox"), "19x6"},
        {part<QLineEdit>(dialog, "hourBox"), "24"},
        {part<QLineEdit>(dialog, "minuteBox"), "60"},
        {part<QLineEdit>(dialog, "secondBox"), ""}},
       "You have not entered a seconds number",
       {q("5"), q("13"), q("19x6"), q("24"), q("60"), q("SS")}},
      {"one-digit day",
       {{part<QLineEdit>(dialog, "secondBox"), "60"}},
       "Day must have 2 numbers in it",
       {q("DD"), q("13"), q("19x6"), q("24"), q("60"), q("60")}},
      {"letter in the year",
       {{part<QLineEdit>(dialog, "dayBox"), "dd"}},
       "Invalid Characters in Year Box, use only numbers",
       {q("dd"), q("13"), q("YYYY"), q("24"), q("60"), q("60")}},
      {"lower-case dd",
       {{part<QLineEdit>(dialog, "yearBox"), "1996"}},
       "Invalid Characters in Day Box, use only numbers",
       {q("DD"), q("13"), q("1996"), q("24"), q("60"), q("60")}},
      {"1996",
       {{part<QLineEdit>(dialog, "dayBox"), "29"}},
       "ERROR the games not that old, put a real date in",
       {q("29"), q("13"), q("YYYY"), q("24"), q("60"), q("60")}},
      {"month 13",
       {{part<QLineEdit>(dialog, "yearBox"), "2100"}},
       "We play this game on Earth, here we have up to 12 months in a year",
       {q("29"), q("MM"), q("2100"), q("24"), q("60"), q("60")}},
      {"29 February 2100",
       {{part<QLineEdit>(dialog, "monthBox"), "02"}},
       "Here on Earth we only have 28 days in a February",
       {q("DD"), q("02"), q("2100"), q("24"), q("60"), q("60")}},
      {"hour 24",
       {{part<QLineEdit>(dialog, "dayBox"), "28"}},
       "Use the 24 Earth Hours please ! 00 to 23",
       {q("28"), q("02"), q("2100"), q("HH"), q("60"), q("60")}},
      {"minutes 60",
       {{part<QLineEdit>(dialog, "hourBox"), "00"}},
       "60 minutes in every hour on this planet ! 00 to 59",
       {q("28"), q("02"), q("2100"), q("00"), q("MM"), q("60")}},
      {"seconds 60",
       {{part<QLineEdit>(dialog, "minuteBox"), "00"}},
       "60 seconds in every minute on this planet ! 00 to 59",
       {q("28"), q("02"), q("2100"), q("00"), q("00"), q("SS")}},
  };
  for (const Attempt& attempt : attempts) {
    SCOPED_TRACE(attempt.name);
    gui.messages.clear();
    // An empty text only clicks, so the box is left empty.
    for (const auto& [box, text] : attempt.typed) type(box, text);
    click(part<QPushButton>(dialog, "changeDateButton"));
    EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{attempt.message});
    EXPECT_EQ(boxTexts(dialog), attempt.boxesAfter);
    // A refused entry shows exactly one message and keeps the dialog open.
    EXPECT_TRUE(dialog.isVisible());
  }

  // CANCEL after all that: nothing on disk has changed, and the main window stays disabled.
  gui.messages.clear();
  // The course window is still open over the main window, so the main window stays disabled after
  // CANCEL.
  click(part<QPushButton>(dialog, "cancelButton"));
  EXPECT_TRUE(dialogClosed());
  EXPECT_TRUE(gui.messages.shown.empty());
  EXPECT_EQ(writtenSeconds(libraryFile), writtenBefore);
  EXPECT_FALSE(gui.windows().mainWindow().isEnabled());
}

// The process's time zone is set through TZ, which is POSIX's: on Windows it is the system's
// (tests/win32 check the date conversions there, in the zone ctest gives Wine).
#ifndef _WIN32
TEST_F(DateChanger, ChangeDateWritesTheTypedLocalTimeAndCloses) {
  // Sets TZ for this scope only. In July the zone is two hours ahead of UTC and in February one,
  // as the expected values show.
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
    // A fresh dialog is opened per case, because a successful change closes the one before.
    DateChangerDialog& dialog = open();
    typeDate(dialog, c.typed);
    click(part<QPushButton>(dialog, "changeDateButton"));
    EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"Date changed"});
    EXPECT_EQ(writtenSeconds(libraryFile), c.utc);
    EXPECT_TRUE(dialogClosed());
  }
}
#endif

// The reason is the system's own words: POSIX's here.
#ifndef _WIN32
TEST_F(DateChanger, AFailedChangeTellsTheSystemsReasonAndStillCloses) {
  // Removes every write permission from the library file. The change is then expected to fail with
  // the system's reason as the message detail.
  fs::permissions(libraryFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  DateChangerDialog& dialog = open();
  typeDate(dialog, {"01", "01", "2020", "10", "00", "00"});
  click(part<QPushButton>(dialog, "changeDateButton"));
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_EQ(gui.messages.shown[0].text, "An error occurred, blame Wex");
  EXPECT_EQ(gui.messages.shown[0].detail, "Permission denied");
  EXPECT_EQ(writtenSeconds(libraryFile), writtenBefore);
  // The dialog closes after a failure as well as after success.
  EXPECT_TRUE(dialogClosed());
}
#endif

TEST_F(DateChanger, AFileThatIsGoneIsReportedTwice) {
  // A missing file in a known folder, an empty path, and a path under another drive letter. Each
  // yields the missing-file notice and then the general error, in that order.
  for (const std::string path : {"C:\\Golf\\Libs\\Gone.clb", "", "Q:\\No drive\\Trees.clb"}) {
    SCOPED_TRACE(path);
    gui.messages.clear();
    DateChangerDialog& dialog = open(path);
    typeDate(dialog, {"01", "01", "2020", "10", "00", "00"});
    click(part<QPushButton>(dialog, "changeDateButton"));
    EXPECT_EQ(gui.messages.texts(), (std::vector<std::string>{"File doesnt exist", "An error occurred, blame Wex"}));
    EXPECT_TRUE(dialogClosed());
  }
  // The failed attempt must not have created the missing file.
  EXPECT_FALSE(fs::exists(gui.host("C:\\Golf\\Libs\\Gone.clb")));
}

TEST_F(DateChanger, ClosingByTheFrameIsCancel) {
  DateChangerDialog& dialog = open();
  typeDate(dialog, {"01", "01", "2020", "10", "00", "00"});
  // close() returning true means the close was accepted. A frame close behaves as CANCEL: no
  // messages and no write.
  EXPECT_TRUE(dialog.close());
  EXPECT_TRUE(dialogClosed());
  EXPECT_TRUE(gui.messages.shown.empty());
  EXPECT_EQ(writtenSeconds(libraryFile), writtenBefore);
}

// From the main window to the course window, into the date changer and back.
class DateChangerFromCourseWindow : public ::testing::Test {
 protected:
  // Same prefix as the first fixture, but without setConfig.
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

  CourseWindow& openCourseWindow() {
    MainWindow& main = gui.windows().mainWindow();
    test::doubleClick(part<QListWidget>(main, "installedCourses"), QStringLiteral("Pine Valley"));
    CourseWindow* window = gui.windows().courseWindow();
    if (window == nullptr) throw std::runtime_error("the course window did not open");
    return *window;
  }

  DateChangerDialog& openDateChanger(CourseWindow& window) {
    // Double-clicking the library's row is the way the course window opens the date changer
    // itself. The dialog is then fetched from the session's windows.
    test::doubleClick(part<QListWidget>(window, "requiredLibraries"), QStringLiteral("Trees - "));
    DateChangerDialog* dialog = gui.windows().dateChanger();
    if (dialog == nullptr) throw std::runtime_error("the date changer did not open");
    return *dialog;
  }

  test::GuiSession gui;
};

// The process's time zone is set through TZ, which is POSIX's: on Windows it is the system's
// (tests/win32 check the date conversions there, in the zone ctest gives Wine).
#ifndef _WIN32
TEST_F(DateChangerFromCourseWindow, TheCourseWindowShowsTheDateTyped) {
  const test::TimeZoneForTest zone(test::kCentralEuropeanZone);
  CourseWindow& window = openCourseWindow();
  DateChangerDialog& dialog = openDateChanger(window);
  // The path label shows the library path exactly as the prefix records it.
  EXPECT_EQ(part<QLabel>(dialog, "filePath")->text(), QString::fromLatin1(kTreesPath));
  EXPECT_FALSE(window.isEnabled());

  // Typed in summer: two hours ahead of UTC on that date, whenever the test runs.
  for (auto [box, text] : {std::pair{part<QLineEdit>(dialog, "dayBox"), "15"},
                           {part<QLineEdit>(dialog, "monthBox"), "07"},
                           {part<QLineEdit>(dialog, "yearBox"), "2024"},
                           {part<QLineEdit>(dialog, "hourBox"), "12"},
                           {part<QLineEdit>(dialog, "minuteBox"), "34"},
                           {part<QLineEdit>(dialog, "secondBox"), "56"}}) {
    type(box, text);
  }
  click(part<QPushButton>(dialog, "changeDateButton"));
  settle();
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"Date changed"});
  EXPECT_EQ(gui.windows().dateChanger(), nullptr);
  EXPECT_TRUE(window.isEnabled());

  // The typed 12:34:56 in a zone two hours ahead is 10:34:56 UTC. The course window's row must
  // show that instant through dateTimeText.
  const auto typed = system_clock::from_time_t(utcSeconds(2024y / 7 / 15, 10, 34, 56));
  EXPECT_EQ(part<ListBox>(window, "requiredLibraries")->lines(),
            std::vector<std::string>{"Trees - " + dateTimeText(typed)});
}
#endif

TEST_F(DateChangerFromCourseWindow, CancelAndTheFrameCloseGiveTheCourseWindowBack) {
  CourseWindow& window = openCourseWindow();
  const std::vector<std::string> listed = part<ListBox>(window, "requiredLibraries")->lines();
  // Both ways run in turn on one course window, so the dialog must open again from it after each
  // close.
  for (const bool byFrame : {false, true}) {
    SCOPED_TRACE(byFrame ? "frame close" : "CANCEL");
    DateChangerDialog& dialog = openDateChanger(window);
    type(part<QLineEdit>(dialog, "dayBox"), "01");
    if (byFrame) {
      dialog.close();
    } else {
      click(part<QPushButton>(dialog, "cancelButton"));
    }
    settle();
    EXPECT_EQ(gui.windows().dateChanger(), nullptr);
    EXPECT_TRUE(window.isEnabled());
    // Only the course window is re-enabled. The main window stays disabled under it.
    EXPECT_FALSE(gui.windows().mainWindow().isEnabled());
    // The day typed before closing is dropped, so the course window's list is unchanged.
    EXPECT_EQ(part<ListBox>(window, "requiredLibraries")->lines(), listed);
  }
  EXPECT_TRUE(gui.messages.shown.empty());
}

}  // namespace
}  // namespace fwx
