#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "appearance/ui/ColourChooser.h"
#include "appearance/ui/CreditsWindow.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/TextFile.h"
#include "platform/Palette.h"
#include "GuiSession.h"
#include "WindowTestHelpers.h"

namespace fwx {
namespace {

using test::click;
using test::paletteQColor;
using test::settle;

class CreditsWindow : public ::testing::Test {
 protected:
  void start(const std::string& configLine = "7") {
    session_ = std::make_unique<test::GuiSession>();
    fixture::PrefixBuilder builder(gui().prefixRoot());
    builder.setIdentity("Wex");
    builder.setConfig(configLine);
    builder.write();
    ASSERT_TRUE(gui().start());
    ASSERT_TRUE(main().isVisible());
  }

  test::GuiSession& gui() { return *session_; }
  Form1& main() { return gui().windows().mainWindow(); }

  // CREDITS, as the user clicks it.
  frmAbout& openCredits() {
    click(main().Command7);
    frmAbout* credits = gui().windows().loadedCreditsWindow();
    EXPECT_NE(credits, nullptr);
    EXPECT_TRUE(credits->isVisible());
    EXPECT_FALSE(main().isEnabled());
    return *credits;
  }

  void expectCreditsColour(frmAbout& credits, int colourNumber) {
    const QColor colour = paletteQColor(colourNumber);
    for (QWidget* coloured : {static_cast<QWidget*>(credits.Frame1), static_cast<QWidget*>(credits.Label1),
                              static_cast<QWidget*>(credits.Label2)}) {
      EXPECT_EQ(coloured->palette().color(QPalette::WindowText), colour) << coloured->objectName().toStdString();
    }
  }

  std::unique_ptr<test::GuiSession> session_;
};

TEST_F(CreditsWindow, ShowsTwoPicturesAndTwoParagraphsInAFrame) {
  start();
  frmAbout& credits = openCredits();
  EXPECT_EQ(credits.windowTitle(), QStringLiteral("Credits"));
  EXPECT_EQ(credits.Frame1->title(), QStringLiteral("Credits"));
  EXPECT_EQ(credits.Command1->text(), QStringLiteral("Close"));
  for (QLabel* inFrame : {credits.Picture2, credits.Picture3, credits.Label2, credits.Label1}) {
    EXPECT_EQ(inFrame->parentWidget(), credits.Frame1) << inFrame->objectName().toStdString();
  }
  EXPECT_FALSE(credits.Picture2->pixmap().isNull());
  EXPECT_FALSE(credits.Picture3->pixmap().isNull());
  EXPECT_NE(credits.Picture2->pixmap().toImage(), credits.Picture3->pixmap().toImage());
  EXPECT_TRUE(credits.Label1->wordWrap());
  EXPECT_TRUE(credits.Label2->wordWrap());
  EXPECT_TRUE(credits.Label1->text().contains(QStringLiteral("chief tester")));
  EXPECT_TRUE(credits.Label2->text().contains(QStringLiteral("@example.org")));
}

TEST_F(CreditsWindow, ColoursTheFrameAndBothParagraphsFromConfigFile) {
  struct Case {
    const char* configLine;
    int colour;
  };
  for (const Case& c : {Case{"7", 7}, Case{"12", 12}, Case{" 12 ", 12}, Case{"0", 0}, Case{"16", 7}, Case{"", 7}}) {
    SCOPED_TRACE(c.configLine);
    start(c.configLine);
    frmAbout& credits = openCredits();
    expectCreditsColour(credits, c.colour);
    EXPECT_EQ(gui().session().textColourIndex, c.colour);
    // The pictures and the button are not among the coloured texts.
    if (c.colour != 0) {
      for (QWidget* plain : {static_cast<QWidget*>(credits.Picture2), static_cast<QWidget*>(credits.Picture3),
                             static_cast<QWidget*>(credits.Command1)}) {
        EXPECT_NE(plain->palette().color(QPalette::WindowText), paletteQColor(c.colour))
            << plain->objectName().toStdString();
      }
    }
  }
}

TEST_F(CreditsWindow, ReadsTheColourAfreshWhenItOpens) {
  start("7");
  // Changed behind the main window's back: the credits window still reads the file itself.
  ASSERT_TRUE(writeTextLines(gui().host(Workspace{}.configFile), {"14"}));
  frmAbout& credits = openCredits();
  expectCreditsColour(credits, 14);
  EXPECT_EQ(gui().session().textColourIndex, 14);
}

TEST_F(CreditsWindow, TakesTheColourChosenInTheColourChooser) {
  start("7");
  click(main().Command9);
  colors* chooser = gui().windows().loadedColourChooser();
  ASSERT_NE(chooser, nullptr);
  click(chooser->Label12);
  click(chooser->Command2);
  settle();
  ASSERT_TRUE(main().isEnabled());
  expectCreditsColour(openCredits(), 12);
}

TEST_F(CreditsWindow, CloseAndFrameCloseEnableTheMainWindowAgain) {
  const std::vector<std::pair<const char*, std::function<void(frmAbout&)>>> ways = {
      {"Close", [](frmAbout& credits) { click(credits.Command1); }},
      {"frame close", [](frmAbout& credits) { credits.close(); }},
  };
  start();
  for (const auto& [way, closeCredits] : ways) {
    SCOPED_TRACE(way);
    closeCredits(openCredits());
    settle();
    EXPECT_EQ(gui().windows().loadedCreditsWindow(), nullptr);
    EXPECT_TRUE(main().isEnabled());
  }
  // The main window takes clicks again: CONFIGURE COLOURS opens the chooser.
  click(main().Command9);
  EXPECT_NE(gui().windows().loadedColourChooser(), nullptr);
}

}  // namespace
}  // namespace fwx
