#include <gtest/gtest.h>

#include <QTest>
#include <chrono>

#include "courses/ui/coursedata.h"
#include "courses/ui/fileinfo.h"
#include "filetime/ui/newdate.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/Form1.h"
#include "support/LocaleDateCases.h"
#include "support/LocaleForTest.h"
#include "support/TimeZoneForTest.h"
#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"

// Dates read correctly in every window and list whatever the user's locale: the stored lists,
// the course window's entries and date, the date changer and the library properties.
namespace fwx {
namespace {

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
    Form1& main = gui.windows().mainWindow();
    ASSERT_TRUE(main.isVisible());

    EXPECT_TRUE(items(main.List4).contains(QStringLiteral("Am\u00e9lie  ") + date)) << items(main.List4).join(u'|').toStdString();
    // The player of the entry is still the file's player.
    doubleClick(main.List4, QStringLiteral("Am\u00e9lie  "));
    click(main.Command1);  // View List
    EXPECT_EQ(main.Frame1->title(), QStringLiteral("Am\u00e9lie"));
    EXPECT_EQ(items(main.List1), QStringList{QStringLiteral("Dune Links")});
    click(main.Command5);  // RESET

    doubleClick(main.List1, QStringLiteral("Dune Links"));
    coursedata* course = gui.windows().loadedCourseWindow();
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(course->Label2->text(), date);
    EXPECT_EQ(items(course->List1), QStringList{QStringLiteral("Oak Trees - ") + date});
    doubleClick(course->List1, QStringLiteral("Oak Trees"));
    newdate* dateChanger = gui.windows().loadedDateChanger();
    ASSERT_NE(dateChanger, nullptr);
    EXPECT_EQ(dateChanger->Label9->text(), date);
    EXPECT_EQ(dateChanger->Label8->text(), QStringLiteral("Oak Trees.clb"));
    EXPECT_EQ(dateChanger->pthstore->text(), QStringLiteral(R"(C:\Golf\Libs\oak.clb)"));
    click(dateChanger->Command1);  // CANCEL
    settle();
    click(course->Command1);
    settle();

    doubleClick(main.List2, QStringLiteral("Oak Trees"));
    fileinfo* properties = gui.windows().loadedLibraryPropertiesWindow();
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->Label2->text(), date);
    click(properties->Command1);
    settle();
    EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace fwx
