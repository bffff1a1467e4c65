// A copy of the program started while another runs opens its windows beside the other's, not
// exactly over them (the same remembered or centred place would hide the first); once a copy has
// ended, the next one started takes its place again. POSIX only (Wine prefixes).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <memory>

#include "WindowTestHelpers.h"
#include "fixture/LauncherHome.h"
#include "mainwindow/ui/MainWindow.h"
#include "program/ui/ProgramRun.h"
#include "program/ui/ProgramWindows.h"
#include "program/ui/RunningCopy.h"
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

class RunningCopies : public ::testing::Test {
 protected:
  RunningCopies() { fixture::buildCollectionPrefix(prefix(), "Lutris", 4, 2, fixture::Arch::Win64, "Tester"); }

  fs::path prefix() const { return folder.path() / "golf"; }
  fs::path settingsFile() const { return folder.path() / "config/fairwaydex/fairwaydex.conf"; }

  // A copy of the program started on the prefix, as from the command line, left running.
  std::unique_ptr<ProgramRun> startCopy() {
    auto run = std::make_unique<ProgramRun>(ProgramPlaces{folder.path() / "home", settingsFile()}, &messages);
    run->start(CommandLineRequest{prefix(), QStringLiteral("--prefix"), false, {}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return run->windows() && run->windows()->mainWindow().isVisible(); }, kWait));
    return run;
  }
  static QRect mainWindowPlace(ProgramRun& run) { return run.windows()->mainWindow().geometry(); }
  static void quit(std::unique_ptr<ProgramRun>& run) {
    click(part<QPushButton>(run->windows()->mainWindow(), "quitButton"));
    run.reset();
  }

  test::TempFolder folder;
  test::RecordingMessages messages;
};

TEST_F(RunningCopies, ASecondCopyOpensBesideTheFirstWhetherItsPlaceIsRememberedOrCentred) {
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  // Centred, the main window is as wide as the offscreen screen: the later copies' are cut at its
  // edge. Remembered, it is smaller than the screen, and theirs keep its size.
  for (const bool remembered : {false, true}) {
    SCOPED_TRACE(remembered ? "a place remembered" : "no place remembered: centred");
    const QRect left(30, 20, 650, 350);
    if (remembered) {
      ASSERT_TRUE(writeSettingsSection(settingsFile(), kWindowPlacesSection,
                                       windowPlacesText({{"MainWindow", {30, 20, 650, 350}}}), "."));
    }
    auto first = startCopy();
    auto second = startCopy();
    auto third = startCopy();  // while both run
    const QRect firstPlace = mainWindowPlace(*first);
    if (remembered) {
      EXPECT_EQ(firstPlace, left);
    }
    int copy = 0;
    for (ProgramRun* later : {second.get(), third.get()}) {
      ++copy;
      SCOPED_TRACE(copy);
      const QRect place = mainWindowPlace(*later);
      EXPECT_EQ(place.topLeft(), firstPlace.topLeft() + QPoint(copy * kCopyStep, copy * kCopyStep));
      EXPECT_EQ(place.height(), firstPlace.height());
      if (remembered) {
        EXPECT_EQ(place.width(), firstPlace.width());
      }
      EXPECT_TRUE(room.contains(later->windows()->mainWindow().frameGeometry()));
    }
    quit(third);
    quit(second);
    quit(first);
  }
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();
}

TEST_F(RunningCopies, ACopyStartedOnceTheFirstHasEndedTakesItsPlace) {
  auto first = startCopy();
  const QRect firstPlace = mainWindowPlace(*first);
  auto second = startCopy();
  quit(first);  // its place is kept, and its number is free again
  auto again = startCopy();
  EXPECT_EQ(mainWindowPlace(*again), firstPlace);
  quit(again);
  quit(second);
}

TEST_F(RunningCopies, AFirstCopyRunningForHoursStillCounts) {
  auto first = startCopy();
  const QRect firstPlace = mainWindowPlace(*first);
  // Everything the running copy keeps beside the settings file, as if it had started hours ago.
  for (const auto& entry : fs::directory_iterator(settingsFile().parent_path())) {
    fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(3));
  }
  auto second = startCopy();
  EXPECT_EQ(mainWindowPlace(*second).topLeft(), firstPlace.topLeft() + QPoint(kCopyStep, kCopyStep));
  quit(second);
  quit(first);
}

// Where a later copy's window goes, inside the room a screen leaves for windows.
struct CopyPlace {
  const char* name;
  QRect place;
  QMargins frame;
  int copy;
  QRect expected;
};

class PlaceForCopy : public ::testing::TestWithParam<CopyPlace> {};

TEST_P(PlaceForCopy, IsOffsetByItsNumberAndStaysInsideTheRoom) {
  const QRect room(0, 0, 1280, 1000);
  const CopyPlace& copy = GetParam();
  EXPECT_EQ(placeForCopy(copy.place, copy.frame, copy.copy, room), copy.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PlaceForCopy,
    ::testing::Values(CopyPlace{"TheFirstWhereItIs", {90, 220, 1100, 560}, {}, 0, {90, 220, 1100, 560}},
                      CopyPlace{"TheSecondOneStepOn", {90, 220, 1100, 560}, {}, 1, {122, 252, 1100, 560}},
                      CopyPlace{"TheThirdTwoStepsOn", {90, 220, 1100, 560}, {}, 2, {154, 284, 1100, 560}},
                      CopyPlace{"BackWhereOnWouldLeaveTheRoom", {170, 430, 1100, 560}, {}, 1, {138, 398, 1100, 560}},
                      CopyPlace{"OnAndCutWhereNeitherFits", {0, 0, 1280, 1000}, {}, 1, {32, 32, 1248, 968}},
                      CopyPlace{"ItsFrameCounted", {2, 22, 1100, 560}, {2, 22, 2, 2}, 1, {34, 54, 1100, 560}},
                      CopyPlace{"ItsFrameKeptInside", {2, 22, 1276, 560}, {2, 22, 2, 2}, 1, {34, 54, 1244, 560}},
                      CopyPlace{"WhereItIsWhenNoRoomIsLeft", {0, 0, 1280, 1000}, {}, 40, {0, 0, 1280, 1000}}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace fwx
