/*
 * Each call to start() builds a fresh GuiSession, which lets one test loop over several config
 * lines. The session's prefix holds the library Oak Trees and a given number of courses that
 * require it, and config.csv holds the colour line under test. The tests open each window in turn
 * and compare widget palettes with paletteQColor, check that scroll bars keep the application
 * palette, and grab the name box as an image to count its pixels.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "GuiSession.h"
#include "ListClicks.h"
#include "WindowTestHelpers.h"
#include "appearance/ui/ColourChooser.h"
#include "appearance/ui/CreditsWindow.h"
#include "courses/ui/CourseWindow.h"
#include "courses/ui/LibraryPropertiesWindow.h"
#include "filetime/ui/DateChangerDialog.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"

// The colour number of config.csv as every window reads it, and what it colours.
namespace fwx {
namespace {

using test::part;

using test::click;
using test::doubleClick;
using test::paletteQColor;
using test::settle;

class TextColourEveryWindow : public ::testing::Test {
 protected:
  // Courses are named from 100 upwards: with 40 it writes Course 100 to Course 139 and files
  // c0.crs to c39.crs.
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
  MainWindow& main() { return gui().windows().mainWindow(); }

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
    EXPECT_EQ(part<QGroupBox>(main(), "installedCoursesFrame")->palette().color(QPalette::WindowText), expected)
        << "main window";
    EXPECT_EQ(part<QLineEdit>(main(), "playerName")->palette().color(QPalette::Text), expected) << "name box";

    doubleClick(part<QListWidget>(main(), "installedCourses"), QStringLiteral("Course 100"));
    CourseWindow* course = gui().windows().courseWindow();
    ASSERT_NE(course, nullptr);
    EXPECT_EQ(part<QGroupBox>(*course, "requiredLibrariesFrame")->palette().color(QPalette::WindowText), expected)
        << "course window";

    doubleClick(part<QListWidget>(*course, "requiredLibraries"), QStringLiteral("Oak Trees"));
    DateChangerDialog* dateChanger = gui().windows().dateChanger();
    ASSERT_NE(dateChanger, nullptr);
    EXPECT_EQ(part<QGroupBox>(*dateChanger, "libraryNameFrame")->palette().color(QPalette::WindowText), expected)
        << "date changer";
    // Each window is closed and settle() is called before the next is opened, so windows() reports
    // the one just opened.
    click(part<QPushButton>(*dateChanger, "cancelButton"));  // CANCEL
    settle();
    click(part<QPushButton>(*course, "okButton"));  // OK
    settle();

    doubleClick(part<QListWidget>(main(), "installedLibraries"), QStringLiteral("Oak Trees"));
    LibraryPropertiesWindow* properties = gui().windows().libraryPropertiesWindow();
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(part<QGroupBox>(*properties, "libraryNameFrame")->palette().color(QPalette::WindowText), expected)
        << "library properties";
    click(part<QPushButton>(*properties, "okButton"));
    settle();

    click(part<QPushButton>(main(), "creditsButton"));
    CreditsWindow* credits = gui().windows().creditsWindow();
    ASSERT_NE(credits, nullptr);
    EXPECT_EQ(part<QGroupBox>(*credits, "creditsFrame")->palette().color(QPalette::WindowText), expected) << "credits";
    click(part<QPushButton>(*credits, "closeButton"));
    settle();

    click(part<QPushButton>(main(), "coloursButton"));
    ColourChooser* chooser = gui().windows().colourChooser();
    ASSERT_NE(chooser, nullptr);
    // The chooser reports the rounded number itself, not only a colour derived from it.
    EXPECT_EQ(chooser->chosenColour(), c.colour) << "colour chooser";
    click(part<QPushButton>(*chooser, "cancelButton"));  // Cancel
    settle();
    EXPECT_TRUE(gui().messages.shown.empty());
  }
}

// The roles a scroll bar draws its arrows, groove and handle with.
void expectOwnColours(QAbstractScrollArea* area, const char* what) {
  // A scroll bar that took over its list's recoloured palette would differ here from the
  // application palette.
  const QPalette standard = QApplication::palette();
  for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()}) {
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      EXPECT_EQ(bar->palette().color(role), standard.color(role)) << what << ", role " << role;
    }
  }
}

TEST_F(TextColourEveryWindow, ScrollBarsKeepTheirOwnColoursWhateverTheTextColour) {
  // 0 is at the lower end of the colour numbers, next to 7 and 15.
  for (const char* configLine : {"7", "15", "0"}) {
    SCOPED_TRACE(configLine);
    start(configLine, 40);  // enough courses for the list to scroll
    for (auto [list, name] : {std::pair{part<QListWidget>(main(), "installedCourses"), "Installed Courses"},
                              {part<QListWidget>(main(), "installedLibraries"), "My Installed Libs"},
                              {part<QListWidget>(main(), "playersInGame"), "Players In Game"},
                              {part<QListWidget>(main(), "storedLists"), "Lists Stored"}}) {
      expectOwnColours(list, name);
    }
    // RESET sets the colours again, so the scroll bar is checked once more afterwards.
    click(part<QPushButton>(main(), "resetButton"));  // RESET colours the window again
    expectOwnColours(part<QListWidget>(main(), "installedCourses"), "Installed Courses after RESET");

    doubleClick(part<QListWidget>(main(), "installedCourses"), QStringLiteral("Course 100"));
    CourseWindow* course = gui().windows().courseWindow();
    ASSERT_NE(course, nullptr);
    expectOwnColours(part<QListWidget>(*course, "requiredLibraries"), "Required Library Files");
    click(part<QPushButton>(*course, "okButton"));
    settle();
  }
}

// The colour most of an image's pixels have: the ground a control paints.
QColor groundOf(const QImage& image) {
  // Counts every pixel. On a tie, max_element keeps the first maximum, which in the ordered map is
  // the smallest QRgb value.
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  }
  const auto most =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return QColor::fromRgb(most->first);
}

// Alpha is dropped; only the three channels go into the contrast ratio.
Rgb rgbOf(const QColor& colour) { return Rgb{colour.red(), colour.green(), colour.blue()}; }

TEST_F(TextColourEveryWindow, TheNameReadsInEveryColourOnTheGroundItsBoxPaints) {
  start("7");
  auto* nameBox = part<QLineEdit>(main(), "playerName");
  const QColor window = main().palette().color(QPalette::Window);
  // Every colour number from 0 to 15 is tried on the same name box.
  for (int colour = 0; colour <= 15; ++colour) {
    SCOPED_TRACE("colour " + std::to_string(colour));
    // The colour as the colour chooser leaves it: config.csv written, the main window loaded again.
    std::ofstream(gui().host(Workspace{}.configFile), std::ios::binary) << " " << colour << " \r\n";
    // Reloading re-reads config.csv, and the name must come back as Bob after it.
    gui().windows().loadMainWindow();
    ASSERT_EQ(nameBox->text(), QStringLiteral("Bob"));

    const QImage shown = nameBox->grab().toImage();
    const QColor ground = groundOf(shown);
    const QColor text = paletteQColor(colour);
    // At least 3:1, the least WCAG 2 asks of any text.
    EXPECT_GE(contrastRatio(rgbOf(text), rgbOf(ground)), 3.0) << "on " << ground.name().toStdString();
    // The name keeps its colour: its letters are drawn in it.
    int lettersInColour = 0;
    for (int y = 0; y < shown.height(); ++y) {
      // Only pixels exactly in the text colour are counted, so at least one letter pixel has to be
      // drawn unblended.
      for (int x = 0; x < shown.width(); ++x) lettersInColour += shown.pixelColor(x, y) == text ? 1 : 0;
    }
    EXPECT_GT(lettersInColour, 0);
    // Where the colour reads on the window's own ground, the box shows that ground, as the labels do.
    if (contrastRatio(rgbOf(text), rgbOf(window)) >= 3.0) {
      EXPECT_EQ(ground, window);
    }
  }
}

}  // namespace
}  // namespace fwx
