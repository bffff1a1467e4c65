#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "appearance/ui/colors.h"
#include "appearance/ui/frmAbout.h"
#include "courses/ui/coursedata.h"
#include "courses/ui/fileinfo.h"
#include "filetime/ui/newdate.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/Form1.h"
#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"

// The colour number of config.csv as every window reads it, and what it colours.
namespace fwx {
namespace {

using test::click;
using test::doubleClick;
using test::paletteQColor;
using test::settle;

class TextColourEveryWindow : public ::testing::Test {
 protected:
  void start(const std::string& configLine, int courses = 1) {
    session_ = std::make_unique<test::GuiSession>();
    fixture::PrefixBuilder builder(gui().prefixRoot());
    fixture::Library oak;
    oak.name = "Oak Trees";
    oak.filename = R"(C:\Golf\Libs\oak.clb)";
    builder.addLibrary(oak);
    for (int number = 0; number < courses; ++number) {
      fixture::Course course;
      course.name = "Course " + std::to_string(100 + number);
      course.filename = "C:\\Golf\\Courses\\c" + std::to_string(number) + ".crs";
      course.region = fixture::libraryRegion({"Oak Trees"});
      builder.addCourse(course);
    }
    builder.setIdentity("Bob");
    builder.setConfig(configLine);
    builder.write();
    ASSERT_TRUE(gui().start());
    ASSERT_TRUE(main().isVisible());
  }

  test::GuiSession& gui() { return *session_; }
  Form1& main() { return gui().windows().mainWindow(); }

  std::unique_ptr<test::GuiSession> session_;
};

TEST_F(TextColourEveryWindow, ANumberWithADecimalPartIsRoundedHalvesToEvenInEveryWindow) {
  const struct {
    const char* configLine;
    int colour;
  } cases[] = {{" 7.6 ", 8}, {" 6.5 ", 6}, {"15.5", 7}, {"12.5", 12}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.configLine);
    start(c.configLine);
    const QColor expected = paletteQColor(c.colour);
    EXPECT_EQ(main().Frame1->palette().color(QPalette::WindowText), expected) << "main window";
    EXPECT_EQ(main().Text1->palette().color(QPalette::Text), expected) << "name box";

    doubleClick(main().List1, QStringLiteral("Course 100"));
    coursedata* course = gui().windows().loadedCourseWindow();
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(course->Frame1->palette().color(QPalette::WindowText), expected) << "course window";

    doubleClick(course->List1, QStringLiteral("Oak Trees"));
    newdate* dateChanger = gui().windows().loadedDateChanger();
    ASSERT_NE(dateChanger, nullptr);
    EXPECT_EQ(dateChanger->Frame1->palette().color(QPalette::WindowText), expected) << "date changer";
    click(dateChanger->Command1);  // CANCEL
    settle();
    click(course->Command1);  // OK
    settle();

    doubleClick(main().List2, QStringLiteral("Oak Trees"));
    fileinfo* properties = gui().windows().loadedLibraryPropertiesWindow();
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->Frame1->palette().color(QPalette::WindowText), expected) << "library properties";
    click(properties->Command1);
    settle();

    click(main().Command7);
    frmAbout* credits = gui().windows().loadedCreditsWindow();
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(credits->Frame1->palette().color(QPalette::WindowText), expected) << "credits";
    click(credits->Command1);
    settle();

    click(main().Command9);
    colors* chooser = gui().windows().loadedColourChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->ChosenColour, c.colour) << "colour chooser";
    click(chooser->Command1);  // Cancel
    settle();
    EXPECT_TRUE(gui().messages.shown.empty());
  }
}

// The roles a scroll bar draws its arrows, groove and handle with.
void expectOwnColours(QAbstractScrollArea* area, const char* what) {
  const QPalette standard = QApplication::palette();
  for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      EXPECT_EQ(bar->palette().color(role), standard.color(role)) << what << ", role " << role;
    }
  }
}

TEST_F(TextColourEveryWindow, ScrollBarsKeepTheirOwnColoursWhateverTheTextColour) {
  for (const char* configLine : {"7", "15", "0"}) {
    SCOPED_TRACE(configLine);
    start(configLine, 40);  // enough courses for the list to scroll
    for (auto [list, name] : {std::pair{main().List1, "Installed Courses"}, {main().List2, "My Installed Libs"},
                              {main().List3, "Players In Game"}, {main().List4, "Lists Stored"}}) {
      expectOwnColours(list, name);
    }
    click(main().Command5);  // RESET colours the window again
    expectOwnColours(main().List1, "Installed Courses after RESET");

    doubleClick(main().List1, QStringLiteral("Course 100"));
    coursedata* course = gui().windows().loadedCourseWindow();
    ASSERT_NE(course, nullptr);
    expectOwnColours(course->List1, "Required Library Files");
    click(course->Command1);
    settle();
  }
}

}  // namespace
}  // namespace fwx
