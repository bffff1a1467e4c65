// The main window opens where the player left it in the last run, kept in the program's
// settings file beside the prefix chosen; a place that no longer fits on the screen is not
// taken again. POSIX only (Wine prefixes).
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "WindowTestHelpers.h"
#include "fixture/LauncherHome.h"
#include "mainwindow/ui/MainWindow.h"
#include "program/ui/ProgramRun.h"
#include "program/ui/ProgramWindows.h"
#include "startup/ui/NamePrompt.h"
#include "support/FileContent.h"
#include "support/RecordingMessages.h"
#include "support/TempFolder.h"
#include "usersettings/ProgramSettingsFile.h"
#include "usersettings/WindowPlacesText.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using test::click;
using test::part;

constexpr int kWait = 20000;  // ms: a deadline for what comes a moment later, never a pause

class WindowPlacesAcrossRuns : public ::testing::Test {
 protected:
  WindowPlacesAcrossRuns() { fixture::buildCollectionPrefix(prefix(), "Lutris", 4, 2, fixture::Arch::Win64, "Tester"); }

  fs::path prefix() const { return folder.path() / "golf"; }
  fs::path settingsFile() const { return folder.path() / "config/fairwaydex/fairwaydex.conf"; }

  // A run of the program on the prefix, as from the command line; its main window once shown.
  MainWindow& startRun() {
    run = std::make_unique<ProgramRun>(ProgramPlaces{folder.path() / "home", settingsFile()}, &messages);
    run->start(CommandLineRequest{prefix(), QStringLiteral("--prefix"), false, {}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return run->windows() && run->windows()->mainWindow().isVisible(); }, kWait));
    return run->windows()->mainWindow();
  }
  void quit(MainWindow& main) {
    click(part<QPushButton>(main, "quitButton"));
    run.reset();
  }

  test::TempFolder folder;
  test::RecordingMessages messages;
  std::unique_ptr<ProgramRun> run;
};

TEST_F(WindowPlacesAcrossRuns, TheMainWindowOpensWhereItWasLeftWhileThatFits) {
  const QRect left(30, 20, 700, 450);
  MainWindow& first = startRun();
  first.setGeometry(left);
  quit(first);
  EXPECT_EQ(windowPlacesIn(test::fileContent(settingsFile())).at("MainWindow"), (ScreenRect{30, 20, 700, 450}));

  MainWindow& second = startRun();
  EXPECT_EQ(second.geometry(), left);
  quit(second);

  // Left on a second screen that is gone since: centred on this one, inside it.
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_TRUE(writeSettingsSection(settingsFile(), kWindowPlacesSection,
                                   windowPlacesText({{"MainWindow", {room.right() + 100, 20, 600, 420}}}), "."));
  MainWindow& third = startRun();
  EXPECT_TRUE(room.contains(third.frameGeometry()));
  EXPECT_NE(third.geometry().topLeft(), QPoint(room.right() + 100, 20));
  quit(third);
  EXPECT_TRUE(messages.shown.empty());
}

// A settings file may hold any numbers: a place whose right or bottom edge lies beyond the
// largest int must not wrap around and pass for a place on the screen (the window would open at
// the far edge of the coordinates, off every screen). The window opens centred on the screen.
TEST_F(WindowPlacesAcrossRuns, APlaceWithNumbersNearTheirLimitsOpensTheWindowCentredOnTheScreen) {
  struct Case {
    const char* window;
    ScreenRect place;
    bool player;  // without a player the name prompt opens first
  };
  const Case cases[] = {
      {"MainWindow", {2147482548, 30, 1100, 560}, true},
      {"MainWindow", {-2147483648, -2147483648, 700, 450}, true},
      {"NamePrompt", {2147483500, 2147483500, 300, 200}, false},
      {"NamePrompt", {2147483647, 0, 2147483647, 2147483647}, false},
  };
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + std::to_string(c.place.x) + " " + std::to_string(c.place.y));
    fs::remove_all(prefix());
    fixture::buildCollectionPrefix(prefix(), "Lutris", 4, 2, fixture::Arch::Win64,
                                   c.player ? std::optional<std::string>("Tester") : std::nullopt);
    ASSERT_TRUE(
        writeSettingsSection(settingsFile(), kWindowPlacesSection, windowPlacesText({{c.window, c.place}}), "."));
    run = std::make_unique<ProgramRun>(ProgramPlaces{folder.path() / "home", settingsFile()}, &messages);
    run->start(CommandLineRequest{prefix(), QStringLiteral("--prefix"), false, {}});
    QWidget* shown = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          if (run->windows() == nullptr) return false;
          shown = c.player ? static_cast<QWidget*>(&run->windows()->mainWindow())
                           : static_cast<QWidget*>(&run->windows()->namePrompt());
          return shown->isVisible();
        },
        kWait));
    EXPECT_TRUE(room.contains(shown->frameGeometry()))
        << shown->frameGeometry().x() << "," << shown->frameGeometry().y() << " " << shown->width() << "x"
        << shown->height();
    const QPoint off = shown->frameGeometry().center() - room.center();
    EXPECT_LE(std::abs(off.x()), 1) << "not centred: " << off.x() << "," << off.y();
    EXPECT_LE(std::abs(off.y()), 1) << "not centred: " << off.x() << "," << off.y();
    run.reset();
  }
}

TEST_F(WindowPlacesAcrossRuns, ADialogLargerThanTheScreenIsShrunkIntoItAsItIsShown) {
  MainWindow& main = startRun();
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  for (const QRect asked :
       {QRect(0, 0, room.width() * 2, room.height() + 300), QRect(room.right() - 50, 40, 300, 200)}) {
    QDialog dialog(&main);
    dialog.setGeometry(asked);
    dialog.show();
    EXPECT_TRUE(room.contains(dialog.frameGeometry()));
    dialog.hide();
  }
  {
    // One that fits is left where it was put.
    QDialog small(&main);
    small.setGeometry(100, 100, 300, 200);
    small.show();
    EXPECT_EQ(small.geometry(), QRect(100, 100, 300, 200));
  }
  quit(main);
}

}  // namespace
}  // namespace fwx
