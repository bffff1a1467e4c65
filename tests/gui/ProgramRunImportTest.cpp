// Course lists named on the command line (a file manager's "Open with Tarvesk's Fairwaydex"):
// imported over the main window once it is open, after the name prompt when there is one.
// POSIX only (Wine prefixes).
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "WindowTestHelpers.h"
#include "fixture/LauncherHome.h"
#include "mainwindow/ui/MainWindow.h"
#include "program/ui/ProgramRun.h"
#include "program/ui/ProgramWindows.h"
#include "startup/ui/NamePrompt.h"
#include "support/FileContent.h"
#include "support/RecordingMessages.h"
#include "support/TempFolder.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using test::click;
using test::part;

constexpr int kWait = 20000;  // ms: a deadline for what comes a moment later, never a pause

class ProgramRunImportTest : public ::testing::Test {
 protected:
  fs::path prefix() const { return folder.path() / "prefix"; }
  fs::path received() const { return folder.path() / "Downloads" / "Zed.Course.List.csv"; }
  fs::path stored() const { return prefix() / "drive_c/Tarvesk PGA List/Zed.Course.List.csv"; }

  void writeReceived() {
    fs::create_directories(received().parent_path());
    // Binary mode keeps the CRLF endings as written, so the stored copy can be compared byte for
    // byte.
    std::ofstream(received(), std::ios::binary) << "Amber Ridge\r\nCedar Hollow\r\n";
  }
  void start() {
    // The folder question is answered with an empty string.
    run = std::make_unique<ProgramRun>(ProgramPlaces{folder.path() / "home", folder.path() / "fairwaydex.conf"},
                                       &messages, [](QWidget*) { return QString(); });
    // The request names the prefix as `--prefix` does, with the third field (the choose-prefix
    // flag) off; `receivedLists` is filled in afterwards and reaches the run only through
    // `start()`.
    CommandLineRequest request{prefix(), QStringLiteral("--prefix"), false, {}};
    request.receivedLists = {QString::fromStdString(received().string())};
    run->start(request);
  }
  bool storedListShown(const char* player) {
    return QTest::qWaitFor(
        [&] {
          // `windows()` stays null until a prefix has opened, so the poll returns false instead of
          // dereferencing it.
          if (run->windows() == nullptr) return false;
          auto* lists = part<QListWidget>(run->windows()->mainWindow(), "storedLists");
          for (int row = 0; row < lists->count(); ++row) {
            // A stored list's row begins with the player name and two spaces, so "Zed" matches
            // "Zed  …" but not "Zedd  …".
            if (lists->item(row)->text().startsWith(QString::fromLatin1(player) + QStringLiteral("  "))) return true;
          }
          return false;
        },
        kWait);
  }

  test::TempFolder folder;
  test::RecordingMessages messages;
  std::unique_ptr<ProgramRun> run;
};

TEST_F(ProgramRunImportTest, ListsOnTheCommandLineAreImportedOnceTheMainWindowIsOpen) {
  // The prefix already holds player Tester, so no name prompt comes and the import follows the
  // main window directly.
  fixture::buildCollectionPrefix(prefix(), "G", 2, 1, fixture::Arch::Win64, "Tester");
  writeReceived();
  start();
  ASSERT_TRUE(storedListShown("Zed"));
  EXPECT_TRUE(run->windows()->mainWindow().isVisible());
  EXPECT_EQ(test::fileContent(stored()), "Amber Ridge\r\nCedar Hollow\r\n");
  // The summary message may come after the list is shown, so it is awaited before its count is
  // checked.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.shown.empty(); }, kWait));
  ASSERT_EQ(messages.shown.size(), 1u);
  // `rfind` at position 0 only tests that the text starts with this summary; more text may follow
  // it.
  EXPECT_EQ(messages.texts().front().rfind("Received course lists: 1 imported, 0 replaced, 0 skipped, 0 refused.", 0),
            0u)
      << messages.texts().front();
  // Once: loading the main window again (RESET) imports nothing more.
  fs::remove(stored());
  // `stored()` was removed just before, so a second import on RESET would make it reappear.
  click(part<QPushButton>(run->windows()->mainWindow(), "resetButton"));
  // Lets anything the click queued run before the file and the message count are checked.
  QCoreApplication::processEvents();
  EXPECT_FALSE(fs::exists(stored()));
  EXPECT_EQ(messages.shown.size(), 1u);
}

TEST_F(ProgramRunImportTest, ANewPlayerNamesHimselfFirstAndTheListsFollow) {
  // No player name is given, so the prefix has no player and the name prompt comes before the main
  // window.
  fixture::buildCollectionPrefix(prefix(), "G", 2, 1);
  writeReceived();
  start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return run->windows() && run->windows()->namePrompt().isVisible(); }, kWait));
  // Pending events run first, so an import queued too early would already have written the file.
  QCoreApplication::processEvents();
  EXPECT_FALSE(fs::exists(stored())) << "nothing is imported before the player has a name";
  EXPECT_TRUE(messages.shown.empty());

  NamePrompt& prompt = run->windows()->namePrompt();
  part<QLineEdit>(prompt, "nameBox")->setText(QStringLiteral("Tester"));
  click(part<QPushButton>(prompt, "okButton"));
  ASSERT_TRUE(storedListShown("Zed"));
  EXPECT_EQ(test::fileContent(stored()), "Amber Ridge\r\nCedar Hollow\r\n");
}

}  // namespace
}  // namespace fwx
