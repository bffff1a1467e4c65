/*
 * Runs the credits window through a real GUI session. Each test builds a prefix with an identity
 * and a one-line config, starts the session, and opens the window by clicking the main window's
 * CREDITS button. The fixture keeps the session in a unique_ptr, so start can run again inside a
 * loop and give each config case a fresh session. The tests check the layout inside the frame and
 * the text colour taken from the config. They also check that the colour is read when the window
 * opens, and that each way of closing gives control back to the main window.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GuiSession.h"
#include "WindowTestHelpers.h"
#include "appearance/Palette.h"
#include "appearance/ui/ColourChooser.h"
#include "appearance/ui/CreditsWindow.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/files/TextFile.h"

namespace fwx {
namespace {

using test::part;

using test::click;
using test::paletteQColor;
using test::settle;

class CreditsWindowTest : public ::testing::Test {
 protected:
  // Builds the prefix from the given config line, then starts the session. A failed ASSERT here
  // only leaves this helper, so the calling test carries on.
  void start(const std::string& configLine = "7") {
    // Replaces the session from any earlier call. The old one is destroyed only after the new one
    // has been constructed.
    session_ = std::make_unique<test::GuiSession>();
    fixture::PrefixBuilder builder(gui().prefixRoot());
    builder.setIdentity("Wex");
    builder.setConfig(configLine);
    builder.write();
    ASSERT_TRUE(gui().start());
    ASSERT_TRUE(main().isVisible());
  }

  // Dereferences session_, so it is only valid after start has run.
  test::GuiSession& gui() { return *session_; }
  MainWindow& main() { return gui().windows().mainWindow(); }

  // CREDITS, as the user clicks it.
  CreditsWindow& openCredits() {
    click(part<QPushButton>(main(), "creditsButton"));
    // Besides returning the window, these checks require that opening it disables the main window
    // while credits is shown.
    CreditsWindow* credits = gui().windows().creditsWindow();
    EXPECT_NE(credits, nullptr);
    EXPECT_TRUE(credits->isVisible());
    EXPECT_FALSE(main().isEnabled());
    return *credits;
  }

  // Only the frame and the two paragraphs are checked. paletteQColor turns the palette number into
  // the QColor that each must carry as WindowText.
  void expectCreditsColour(CreditsWindow& credits, int colourNumber) {
    const QColor colour = paletteQColor(colourNumber);
    for (QWidget* coloured : {static_cast<QWidget*>(part<QGroupBox>(credits, "creditsFrame")),
                              static_cast<QWidget*>(part<QLabel>(credits, "thanks")),
                              static_cast<QWidget*>(part<QLabel>(credits, "releaseNote"))}) {
      EXPECT_EQ(coloured->palette().color(QPalette::WindowText), colour) << coloured->objectName().toStdString();
    }
  }

  std::unique_ptr<test::GuiSession> session_;
};

TEST_F(CreditsWindowTest, ShowsTwoPicturesAndTwoParagraphsInAFrame) {
  start();
  CreditsWindow& credits = openCredits();
  EXPECT_EQ(credits.windowTitle(), QStringLiteral("Credits"));
  EXPECT_EQ(part<QGroupBox>(credits, "creditsFrame")->title(), QStringLiteral("Credits"));
  EXPECT_EQ(part<QPushButton>(credits, "closeButton")->text(), QStringLiteral("Close"));
  for (QLabel* inFrame : {part<QLabel>(credits, "leftPicture"), part<QLabel>(credits, "rightPicture"),
                          part<QLabel>(credits, "releaseNote"), part<QLabel>(credits, "thanks")}) {
    EXPECT_EQ(inFrame->parentWidget(), part<QGroupBox>(credits, "creditsFrame")) << inFrame->objectName().toStdString();
  }
  EXPECT_FALSE(part<QLabel>(credits, "leftPicture")->pixmap().isNull());
  EXPECT_FALSE(part<QLabel>(credits, "rightPicture")->pixmap().isNull());
  EXPECT_NE(part<QLabel>(credits, "leftPicture")->pixmap().toImage(),
            part<QLabel>(credits, "rightPicture")->pixmap().toImage());
  EXPECT_TRUE(part<QLabel>(credits, "thanks")->wordWrap());
  EXPECT_TRUE(part<QLabel>(credits, "releaseNote")->wordWrap());
  EXPECT_TRUE(part<QLabel>(credits, "thanks")->text().contains(QStringLiteral("chief tester")));
  EXPECT_TRUE(part<QLabel>(credits, "releaseNote")->text().contains(QStringLiteral("@example.org")));
}

TEST_F(CreditsWindowTest, ColoursTheFrameAndBothParagraphsFromConfigFile) {
  struct Case {
    const char* configLine;
    int colour;
  };
  // Each case starts a fresh session with its config line. Spaces around the number are ignored
  // and 0 is kept, while 16 and an empty line both fall back to colour 7.
  for (const Case& c : {Case{"7", 7}, Case{"12", 12}, Case{" 12 ", 12}, Case{"0", 0}, Case{"16", 7}, Case{"", 7}}) {
    SCOPED_TRACE(c.configLine);
    start(c.configLine);
    CreditsWindow& credits = openCredits();
    expectCreditsColour(credits, c.colour);
    // The session's record of the last number read from the config must agree with what the window
    // shows.
    EXPECT_EQ(gui().windows().textColourLastRead(), c.colour);
    // The pictures and the button are not among the coloured texts.
    if (c.colour != 0) {
      // This check is skipped for colour 0, so the plain widgets are only compared against
      // non-zero colours.
      for (QWidget* plain : {static_cast<QWidget*>(part<QLabel>(credits, "leftPicture")),
                             static_cast<QWidget*>(part<QLabel>(credits, "rightPicture")),
                             static_cast<QWidget*>(part<QPushButton>(credits, "closeButton"))}) {
        EXPECT_NE(plain->palette().color(QPalette::WindowText), paletteQColor(c.colour))
            << plain->objectName().toStdString();
      }
    }
  }
}

TEST_F(CreditsWindowTest, ReadsTheColourAfreshWhenItOpens) {
  start("7");
  // Changed behind the main window's back: the credits window still reads the file itself.
  ASSERT_TRUE(writeTextLines(gui().host(Workspace{}.configFile), {"14"}));
  // The config now says 14 although the session started with 7. The window shows 14 only if it
  // reads the file as it opens.
  CreditsWindow& credits = openCredits();
  expectCreditsColour(credits, 14);
  EXPECT_EQ(gui().windows().textColourLastRead(), 14);
}

TEST_F(CreditsWindowTest, TakesTheColourChosenInTheColourChooser) {
  start("7");
  click(part<QPushButton>(main(), "coloursButton"));
  ColourChooser* chooser = gui().windows().colourChooser();
  ASSERT_NE(chooser, nullptr);
  // Picks square 12 and confirms with OK. settle then runs the deferred deletes, so the chooser is
  // gone and the main window is enabled before CREDITS is clicked.
  click(part<QLabel>(*chooser, "colourSquare12"));
  click(part<QPushButton>(*chooser, "okButton"));
  settle();
  ASSERT_TRUE(main().isEnabled());
  expectCreditsColour(openCredits(), 12);
}

TEST_F(CreditsWindowTest, CloseAndFrameCloseEnableTheMainWindowAgain) {
  const std::vector<std::pair<const char*, std::function<void(CreditsWindow&)>>> ways = {
      {"Close", [](CreditsWindow& credits) { click(part<QPushButton>(credits, "closeButton")); }},
      {"frame close", [](CreditsWindow& credits) { credits.close(); }},
  };
  start();
  // Both ways run in turn in one session, so the credits window must open again after each close.
  for (const auto& [way, closeCredits] : ways) {
    SCOPED_TRACE(way);
    closeCredits(openCredits());
    settle();
    // After settle the deferred delete has run, so the session's windows no longer hold the closed
    // credits window.
    EXPECT_EQ(gui().windows().creditsWindow(), nullptr);
    EXPECT_TRUE(main().isEnabled());
  }
  // The main window takes clicks again: CONFIGURE COLOURS opens the chooser.
  click(part<QPushButton>(main(), "coloursButton"));
  EXPECT_NE(gui().windows().colourChooser(), nullptr);
}

}  // namespace
}  // namespace fwx
