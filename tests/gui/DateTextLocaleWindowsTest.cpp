// The date texts of the windows in every locale. POSIX only (setlocale and TZ set the locale and
// the time zone; on Windows both are the system's, and tests/win32 check the date texts there).
#include <gtest/gtest.h>

#include <QTest>
#include <chrono>

#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"
#include "courses/ui/CourseWindow.h"
#include "courses/ui/LibraryPropertiesWindow.h"
#include "filetime/ui/DateChangerDialog.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "support/LocaleDateCases.h"
#include "support/LocaleForTest.h"
#include "support/TimeZoneForTest.h"

// Dates read correctly in every window and list whatever the user's locale: the stored lists,
// the course window's entries and date, the date changer and the library properties.
namespace fwx {
namespace {

using test::part;

using test::click;
using test::doubleClick;
using test::items;
using test::settle;

TEST(DateTextInTheWindows, ReadsCorrectlyInEveryLocale) {
  test::TimeZoneForTest utc("UTC0");
  const auto moment = fixture::utcTime(2002, 3, 14, 13, 5, 7);
  for (const auto& c : test::kLocaleDateCases) {
    SCOPED_TRACE(c.locale);
    test::LocaleForTest locale(c.locale);
    ASSERT_TRUE(locale.ok()) << "the locale " << c.locale << " is missing: tools/install-deps.sh test generates it";
    const QString date = QString::fromUtf8(c.afternoon);

    test::GuiSession gui;
    fixture::PrefixBuilder builder(gui.prefixRoot());
    fixture::Library oak;
    oak.name = "Oak Trees";
    oak.filename = R"(C:\Golf\Libs\oak.clb)";
    oak.modified = moment;
    builder.addLibrary(oak);
    fixture::Course dune;
    dune.name = "Dune Links";
    dune.filename = R"(C:\Golf\Courses\dune.crs)";
    dune.region = fixture::libraryRegion({"Oak Trees"});
    dune.modified = moment;
    builder.addCourse(dune);
    fixture::PlayerList amy;
    amy.player = "Am\xe9lie";  // a name beyond ASCII, in Windows-1252 like all the game's text
    amy.courses = {"Dune Links"};
    amy.modified = moment;
    builder.addPlayerList(amy);
    builder.setIdentity("Bob");
    builder.write();
    ASSERT_TRUE(gui.start());
    MainWindow& main = gui.windows().mainWindow();
    ASSERT_TRUE(main.isVisible());

    EXPECT_TRUE(items(part<QListWidget>(main, "storedLists")).contains(QStringLiteral("Am\u00e9lie  ") + date))
        << items(part<QListWidget>(main, "storedLists")).join(u'|').toStdString();
    // The player of the entry is still the file's player.
    doubleClick(part<QListWidget>(main, "storedLists"), QStringLiteral("Am\u00e9lie  "));
    click(part<QPushButton>(main, "viewListButton"));  // View List
    EXPECT_EQ(part<QGroupBox>(main, "installedCoursesFrame")->title(), QStringLiteral("Am\u00e9lie"));
    EXPECT_EQ(items(part<QListWidget>(main, "installedCourses")), QStringList{QStringLiteral("Dune Links")});
    click(part<QPushButton>(main, "resetButton"));  // RESET

    doubleClick(part<QListWidget>(main, "installedCourses"), QStringLiteral("Dune Links"));
    CourseWindow* course = gui.windows().courseWindow();
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(part<QLabel>(*course, "courseFileDate")->text(), date);
    EXPECT_EQ(items(part<QListWidget>(*course, "requiredLibraries")),
              QStringList{QStringLiteral("Oak Trees - ") + date});
    doubleClick(part<QListWidget>(*course, "requiredLibraries"), QStringLiteral("Oak Trees"));
    DateChangerDialog* dateChanger = gui.windows().dateChanger();
    ASSERT_NE(dateChanger, nullptr);
    EXPECT_EQ(part<QLabel>(*dateChanger, "currentDate")->text(), date);
    EXPECT_EQ(part<QLabel>(*dateChanger, "libraryName")->text(), QStringLiteral("Oak Trees.clb"));
    EXPECT_EQ(part<QLabel>(*dateChanger, "filePath")->text(), QStringLiteral(R"(C:\Golf\Libs\oak.clb)"));
    click(part<QPushButton>(*dateChanger, "cancelButton"));  // CANCEL
    settle();
    click(part<QPushButton>(*course, "okButton"));
    settle();

    doubleClick(part<QListWidget>(main, "installedLibraries"), QStringLiteral("Oak Trees"));
    LibraryPropertiesWindow* properties = gui.windows().libraryPropertiesWindow();
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(part<QLabel>(*properties, "fileDate")->text(), date);
    click(part<QPushButton>(*properties, "okButton"));
    settle();
    EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace fwx
