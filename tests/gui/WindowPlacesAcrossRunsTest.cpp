// The main window opens where the player left it in the last run, kept in the program's
// settings file beside the prefix chosen; a place that no longer fits on the screen is not
// taken again. POSIX only (Wine prefixes).
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <memory>

#include "fixture/LauncherHome.h"
#include "mainwindow/ui/MainWindow.h"
#include "prefixes/ProgramSettingsFile.h"
#include "prefixes/WindowPlacesText.h"
#include "program/ui/ProgramRun.h"
#include "program/ui/ProgramWindows.h"
#include "support/FileContent.h"
#include "support/RecordingMessages.h"
#include "support/TempFolder.h"
#include "WindowTestHelpers.h"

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

TEST_F(WindowPlacesAcrossRuns, ADialogLargerThanTheScreenIsShrunkIntoItAsItIsShown) {
  MainWindow& main = startRun();
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  for (const QRect asked : {QRect(0, 0, room.width() * 2, room.height() + 300), QRect(room.right() - 50, 40, 300, 200)}) {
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
