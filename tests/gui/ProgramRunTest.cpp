// One run of the program as main() starts it: the prefix chosen, its windows opened, another
// prefix opened in their place from the File menu, and the end. Also what happens to a prefix
// that cannot be opened, and to one without the game. POSIX only (Wine prefixes).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

#include "WindowTestHelpers.h"
#include "appearance/ui/CreditsWindow.h"
#include "fixture/LauncherHome.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "prefixes/ui/PrefixChooser.h"
#include "program/ui/ProgramRun.h"
#include "program/ui/ProgramWindows.h"
#include "startup/ui/NamePrompt.h"
#include "support/FileContent.h"
#include "support/RecordingMessages.h"
#include "support/TempFolder.h"
#include "usersettings/ProgramSettingsFile.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using fixture::Launcher;
using test::click;
using test::part;

constexpr int kWait = 20000;  // ms: a deadline for what comes a moment later, never a pause

std::vector<std::string> everythingUnder(const fs::path& root) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Drive C where the program's work folder cannot be made: a file stands in its place.
void blockWorkFolder(const fs::path& prefix) {
  const fs::path work = prefix / "drive_c/Program Files/Tarvesk's Fairwaydex/work";
  fs::remove_all(work);
  fs::create_directories(work.parent_path());
  std::ofstream(work, std::ios::binary) << "a file in the folder's place";
}

// A home with two launchers' prefixes holding the game and player Tester, the program's
// settings file beside it, and the run over them with its messages recorded.
class ProgramRunTest : public ::testing::Test {
 protected:
  ProgramRunTest() {
    fixture::buildCollectionPrefix(lutris(), "Lutris", 4, 2, fixture::Arch::Win64, "Tester");
    fixture::writeLutrisGameFile(home(), "pga-golf", lutris());
    fixture::buildCollectionPrefix(bottles(), "Bottles", 6, 3, fixture::Arch::Win32, "Tester");
  }

  fs::path home() const { return folder.path() / "home"; }
  fs::path settingsFile() const { return folder.path() / "config/fairwaydex/fairwaydex.conf"; }
  fs::path lutris() const { return fixture::launcherPrefixFolder(home(), Launcher::Lutris, "pga-golf"); }
  fs::path bottles() const { return fixture::launcherPrefixFolder(home(), Launcher::Bottles, "Golf"); }
  void remember(const fs::path& prefix, const char* launcher) {
    ASSERT_TRUE(writeSettingsFile(settingsFile(), StoredPrefix{prefix, launcher}));
  }
  std::optional<fs::path> rememberedRoot() const {
    auto prefix = readSettingsFile(settingsFile()).value();
    return prefix ? std::optional<fs::path>(prefix->root) : std::nullopt;
  }

  ProgramRun& run() {
    if (!run_) {
      run_ = std::make_unique<ProgramRun>(ProgramPlaces{home(), settingsFile()}, &messages,
                                          [this](QWidget*) { return folderAnswer; });
      finished = std::make_unique<QSignalSpy>(run_.get(), &ProgramRun::finished);
    }
    return *run_;
  }
  void start(CommandLineRequest request = {}) { run().start(request); }
  bool opened(const fs::path& prefix) {
    return QTest::qWaitFor([&] { return run().openPrefix() && run().openPrefix()->root == prefix; }, kWait);
  }
  QDialog* selectionWindow() {
    (void)QTest::qWaitFor([&] { return run().selection() && run().selection()->openWindow(); }, kWait);
    return run().selection() ? run().selection()->openWindow() : nullptr;
  }
  MainWindow& main() { return run().windows()->mainWindow(); }
  QString status() { return part<QLabel>(main(), "prefixStatus")->text(); }

  test::TempFolder folder;
  test::RecordingMessages messages;
  QString folderAnswer;
  std::unique_ptr<ProgramRun> run_;
  std::unique_ptr<QSignalSpy> finished;
};

TEST_F(ProgramRunTest, StartsOnTheRememberedPrefixSwitchesFromTheMenuAndQuits) {
  remember(bottles(), "Bottles");
  start();
  ASSERT_TRUE(opened(bottles()));
  QPointer<MainWindow> first = &main();
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(status().toStdString(), "Wine prefix: " + bottles().string() + " (Bottles)");

  // File > Choose Game Prefix...: the chooser over the main window, Lutris chosen.
  part<QAction>(main(), "choosePrefixAction")->trigger();
  QDialog* chooser = selectionWindow();
  ASSERT_NE(qobject_cast<PrefixChooser*>(chooser), nullptr);
  EXPECT_EQ(chooser->parentWidget(), first.data());
  EXPECT_EQ(chooser->findChild<QPushButton*>(QStringLiteral("Leave"))->text(), QStringLiteral("Cancel"));
  auto* prefixes = chooser->findChild<QTreeWidget*>(QStringLiteral("Prefixes"));
  ASSERT_EQ(prefixes->topLevelItemCount(), 2);
  prefixes->setCurrentItem(prefixes->topLevelItem(0));
  click(chooser->findChild<QPushButton*>(QStringLiteral("Open")));
  ASSERT_TRUE(opened(lutris()));

  // Its windows in place of the others: the old main window gone, the new one on Lutris.
  EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, kWait));
  EXPECT_TRUE(main().isVisible());
  EXPECT_EQ(status().toStdString(), "Wine prefix: " + lutris().string() + " (Lutris)");
  EXPECT_NE(test::fileContent(lutris() / "drive_c/Tarvesk PGA List/Tester.Course.List.csv").find("Lutris Course 1\r\n"),
            std::string::npos);
  EXPECT_EQ(rememberedRoot(), lutris());
  EXPECT_EQ(finished->count(), 0);

  // QUIT ends the run, with every window hidden.
  click(part<QPushButton>(main(), "quitButton"));
  ASSERT_EQ(finished->count(), 1);
  EXPECT_EQ(finished->at(0).at(0).toInt(), 0);
  EXPECT_FALSE(main().isVisible());
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ProgramRunTest, TheMainWindowWaitsHeldWhileTheMenusSearchRuns) {
  remember(bottles(), "Bottles");
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  run().setSearch([this, released](const std::optional<fs::path>& asked) {
    if (!asked) released.wait();  // the menu's search; the remembered prefix is looked into at once
    return searchForGame(home(), asked);
  });
  start();
  ASSERT_TRUE(opened(bottles()));
  part<QAction>(main(), "choosePrefixAction")->trigger();
  ASSERT_NE(run().selection(), nullptr);
  EXPECT_TRUE(run().selection()->searching());
  // The interface goes on (the busy pointer comes after a blink), while the main window waits,
  // held: nothing opens from it that could still be open when its windows are replaced.
  EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::overrideCursor() != nullptr; }, kWait));
  EXPECT_FALSE(main().isEnabled());
  click(part<QPushButton>(main(), "creditsButton"));
  EXPECT_EQ(run().windows()->creditsWindow(), nullptr);
  // A second request while one runs starts no second search.
  part<QAction>(main(), "choosePrefixAction")->trigger();
  release.set_value();
  ASSERT_NE(qobject_cast<PrefixChooser*>(selectionWindow()), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(selectionWindow()->isEnabled());  // the chooser over it is not held with it
  click(selectionWindow()->findChild<QPushButton*>(QStringLiteral("Leave")));
  EXPECT_TRUE(QTest::qWaitFor([&] { return run().selection() == nullptr; }, kWait));
  EXPECT_EQ(run().openPrefix()->root, bottles());  // cancelled: the prefix open stays open
  EXPECT_TRUE(main().isEnabled());
  click(part<QPushButton>(main(), "creditsButton"));
  ASSERT_NE(run().windows()->creditsWindow(), nullptr);
  EXPECT_TRUE(run().windows()->creditsWindow()->isVisible());
  run().windows()->creditsWindow()->close();
  EXPECT_EQ(finished->count(), 0);
}

TEST_F(ProgramRunTest, APrefixWithoutDosdevicesOpensOnItsDriveC) {
  const fs::path copied = folder.path() / "copied";
  fixture::buildCollectionPrefix(copied, "Copy", 2, 1, fixture::Arch::Win64, "Tester");
  fs::remove_all(copied / "dosdevices");  // what a copy to a disk without links leaves
  start({copied, QStringLiteral("--prefix"), false, {}});
  ASSERT_TRUE(opened(copied));
  EXPECT_TRUE(main().isVisible());
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();
  EXPECT_TRUE(fs::is_regular_file(copied / "drive_c/Tarvesk PGA List/Tester.Course.List.csv"));
}

// A prefix without the game, however it comes to be opened: the command line's --prefix, the
// $WINEPREFIX of the player's prefix for other programs, the prefix chosen last time (the game
// since removed from it). One rule for all: the game's key is looked for first, and nothing is
// written there before the user says to open it anyway.
struct WithoutTheGame {
  const char* origin;  // "--prefix", "$WINEPREFIX", or nullptr: the remembered prefix
  bool rememberedAfter;
};

class APrefixWithoutTheGame : public ProgramRunTest, public ::testing::WithParamInterface<WithoutTheGame> {};

TEST_P(APrefixWithoutTheGame, IsNotWrittenIntoBeforeTheUserSaysSo) {
  const fs::path office = folder.path() / "office";
  fixture::PrefixBuilder(office).write();
  const auto before = everythingUnder(office);
  if (GetParam().origin != nullptr) {
    start({office, QString::fromLatin1(GetParam().origin), false, {}});
  } else {
    remember(office, "Wine");
    start();
  }

  // First the warning, with the prefixes where the game is: no name prompt, nothing written.
  QDialog* notHere = selectionWindow();
  ASSERT_NE(qobject_cast<PrefixChooser*>(notHere), nullptr);
  EXPECT_EQ(notHere->findChild<QTreeWidget*>(QStringLiteral("Prefixes"))->topLevelItemCount(), 2);
  EXPECT_EQ(run().windows(), nullptr);
  EXPECT_EQ(everythingUnder(office), before);

  // Opened anyway: only now the work folders, and the name prompt (no player there yet).
  click(notHere->findChild<QPushButton*>(QStringLiteral("OpenAnyway")));
  ASSERT_TRUE(opened(office));
  EXPECT_TRUE(run().windows()->namePrompt().isVisible());
  EXPECT_TRUE(fs::is_directory(office / "drive_c/Program Files/Tarvesk's Fairwaydex/work"));
  // The command line's prefix is not remembered; the one remembered stays so.
  EXPECT_EQ(rememberedRoot(), GetParam().rememberedAfter ? std::optional<fs::path>(office) : std::nullopt);
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();
}

INSTANTIATE_TEST_SUITE_P(NamedOrRemembered, APrefixWithoutTheGame,
                         ::testing::Values(WithoutTheGame{"$WINEPREFIX", false}, WithoutTheGame{"--prefix", false},
                                           WithoutTheGame{nullptr, true}),
                         [](const auto& instance) {
                           return std::string(instance.param.origin == nullptr  ? "Remembered"
                                              : instance.param.origin[0] == '$' ? "WinePrefix"
                                                                                : "PrefixOption");
                         });

TEST_F(ProgramRunTest, APrefixDeletedWhileTheChooserIsOpenIsToldAndTheChooserOfferedAgain) {
  start({std::nullopt, {}, true, {}});  // --choose-prefix
  QDialog* chooser = selectionWindow();
  ASSERT_NE(qobject_cast<PrefixChooser*>(chooser), nullptr);
  fs::remove_all(bottles());
  auto* prefixes = chooser->findChild<QTreeWidget*>(QStringLiteral("Prefixes"));
  prefixes->setCurrentItem(prefixes->topLevelItem(1));
  click(chooser->findChild<QPushButton*>(QStringLiteral("Open")));

  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.shown.empty(); }, kWait));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{bottles().string() + " does not exist."});
  QDialog* again = selectionWindow();
  ASSERT_NE(qobject_cast<PrefixChooser*>(again), nullptr);
  EXPECT_EQ(again->findChild<QTreeWidget*>(QStringLiteral("Prefixes"))->topLevelItemCount(), 1);
  EXPECT_EQ(again->findChild<QPushButton*>(QStringLiteral("Leave"))->text(), QStringLiteral("Quit"));
  EXPECT_EQ(rememberedRoot(), std::nullopt);
  EXPECT_EQ(run().windows(), nullptr);

  // Leaving it ends the run: no prefix was ever open.
  click(again->findChild<QPushButton*>(QStringLiteral("Leave")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished->count() == 1; }, kWait));
  EXPECT_EQ(finished->at(0).at(0).toInt(), 0);
}

TEST_F(ProgramRunTest, ARememberedPrefixThatCannotStartIsForgottenAndTheChooserOffered) {
  blockWorkFolder(bottles());
  remember(bottles(), "Bottles");
  start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.shown.empty(); }, kWait));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.texts().front().find("Cannot create the folder"), std::string::npos) << messages.texts().front();
  QDialog* chooser = selectionWindow();
  ASSERT_NE(qobject_cast<PrefixChooser*>(chooser), nullptr);
  EXPECT_EQ(rememberedRoot(), std::nullopt);
  EXPECT_EQ(finished->count(), 0);
}

TEST_F(ProgramRunTest, APrefixTheCommandLineNamesThatCannotStartEndsTheRunWithStatus2) {
  blockWorkFolder(bottles());
  start({bottles(), QStringLiteral("--prefix"), false, {}});
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished->count() == 1; }, kWait));
  EXPECT_EQ(finished->at(0).at(0).toInt(), 2);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_NE(messages.texts().front().find("Cannot create the folder"), std::string::npos);
  EXPECT_EQ(run().windows(), nullptr);
}

// Switching prefix keeps the evening: the prefix open stays, as the player left it, until the
// other has opened; a switch given up changes nothing.
class SwitchingPrefix : public ProgramRunTest {
 protected:
  SwitchingPrefix() {
    // PlayOnLinux's prefix has the game but no player yet.
    fixture::buildCollectionPrefix(playOnLinux(), "PlayOnLinux", 3, 1, fixture::Arch::Win32);
  }
  fs::path playOnLinux() const { return fixture::launcherPrefixFolder(home(), Launcher::PlayOnLinux, "Golf"); }

  // Bottles open, with its player put in the game from Lists Stored: the evening so far.
  void openBottlesWithPlayerInGame() {
    remember(bottles(), "Bottles");
    start();
    ASSERT_TRUE(opened(bottles()));
    auto* stored = part<QListWidget>(main(), "storedLists");
    ASSERT_GE(stored->count(), 1);
    stored->setCurrentRow(0);
    click(part<QPushButton>(main(), "addButton"));
    ASSERT_EQ(playersInGame(), QStringList{QStringLiteral("Tester")});
  }
  QStringList playersInGame() {
    QStringList players;
    auto* list = part<QListWidget>(main(), "playersInGame");
    for (int row = 0; row < list->count(); ++row) players << list->item(row)->text();
    return players;
  }
  // File > Choose Game Prefix...: the chooser, and its row of `launcher`.
  PrefixChooser* chooser() { return qobject_cast<PrefixChooser*>(selectionWindow()); }
  QTreeWidgetItem* row(PrefixChooser& chooser, const QString& launcher) {
    auto* prefixes = chooser.findChild<QTreeWidget*>(QStringLiteral("Prefixes"));
    for (int row = 0; row < prefixes->topLevelItemCount(); ++row) {
      if (prefixes->topLevelItem(row)->text(0).startsWith(launcher)) return prefixes->topLevelItem(row);
    }
    ADD_FAILURE() << "no row of " << launcher.toStdString();
    return nullptr;
  }
  void openInChooser(const QString& launcher) {
    part<QAction>(main(), "choosePrefixAction")->trigger();
    PrefixChooser* window = chooser();
    ASSERT_NE(window, nullptr);
    QTreeWidgetItem* entry = row(*window, launcher);
    ASSERT_NE(entry, nullptr);
    window->findChild<QTreeWidget*>(QStringLiteral("Prefixes"))->setCurrentItem(entry);
    click(window->findChild<QPushButton*>(QStringLiteral("Open")));
  }
  // The name prompt of the prefix being opened, once it is shown.
  NamePrompt* openingPrompt() {
    (void)QTest::qWaitFor([&] { return run().windowsOpening() && run().windowsOpening()->namePrompt().isVisible(); },
                          kWait);
    return run().windowsOpening() ? &run().windowsOpening()->namePrompt() : nullptr;
  }
};

TEST_F(SwitchingPrefix, TheChooserMarksAndPreselectsThePrefixOpenAndEscapeLeavesEverythingAsItWas) {
  openBottlesWithPlayerInGame();
  QPointer<MainWindow> first = &main();
  part<QAction>(main(), "choosePrefixAction")->trigger();
  PrefixChooser* window = chooser();
  ASSERT_NE(window, nullptr);
  auto* prefixes = window->findChild<QTreeWidget*>(QStringLiteral("Prefixes"));
  ASSERT_EQ(prefixes->topLevelItemCount(), 3);
  QTreeWidgetItem* open = row(*window, QStringLiteral("Bottles"));
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->text(0), QStringLiteral("Bottles (open now)"));
  EXPECT_TRUE(open->font(3).bold());
  EXPECT_EQ(prefixes->currentItem(), open);
  EXPECT_EQ(row(*window, QStringLiteral("Lutris"))->text(0), QStringLiteral("Lutris"));
  EXPECT_FALSE(row(*window, QStringLiteral("Lutris"))->font(3).bold());

  // Other Folder... cancelled: back on the list, where the keys go on working.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window, kWait));
  folderAnswer.clear();
  click(window->findChild<QPushButton*>(QStringLiteral("OtherFolder")));
  EXPECT_TRUE(prefixes->hasFocus());

  // Escape leaves the chooser as Cancel does: the prefix open and its evening as they were.
  QTest::keyClick(prefixes, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return run().selection() == nullptr; }, kWait));
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(&main(), first.data());
  EXPECT_TRUE(main().isVisible());
  EXPECT_TRUE(main().isEnabled());
  EXPECT_EQ(run().openPrefix()->root, bottles());
  EXPECT_EQ(playersInGame(), QStringList{QStringLiteral("Tester")});
  EXPECT_EQ(rememberedRoot(), bottles());
  EXPECT_EQ(finished->count(), 0);
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(SwitchingPrefix, ToAPrefixWithoutAPlayerOffersTheNameAndClosingThePromptKeepsTheEvening) {
  openBottlesWithPlayerInGame();
  QPointer<MainWindow> first = &main();
  openInChooser(QStringLiteral("PlayOnLinux"));

  // The new prefix's prompt offers the player's name; the prefix open waits behind, held.
  NamePrompt* prompt = openingPrompt();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(part<QLineEdit>(*prompt, "nameBox")->text(), QStringLiteral("Tester"));
  ASSERT_FALSE(first.isNull());
  EXPECT_TRUE(first->isVisible());
  EXPECT_FALSE(first->isEnabled());
  EXPECT_EQ(run().openPrefix()->root, bottles());

  // Closed by its frame: the switch is given up, the run goes on where it was.
  QCloseEvent close;
  QCoreApplication::sendEvent(prompt->windowHandle(), &close);
  EXPECT_TRUE(QTest::qWaitFor([&] { return run().windowsOpening() == nullptr; }, kWait));
  ASSERT_FALSE(first.isNull());
  EXPECT_EQ(&main(), first.data());
  EXPECT_TRUE(main().isVisible());
  EXPECT_TRUE(main().isEnabled());
  EXPECT_EQ(status().toStdString(), "Wine prefix: " + bottles().string() + " (Bottles)");
  EXPECT_EQ(playersInGame(), QStringList{QStringLiteral("Tester")});
  EXPECT_EQ(run().openPrefix()->root, bottles());
  EXPECT_EQ(rememberedRoot(), bottles()) << "the next start opens the prefix that stayed open";
  EXPECT_EQ(finished->count(), 0);
  EXPECT_TRUE(messages.shown.empty());

  // And the menu offers the chooser again.
  part<QAction>(main(), "choosePrefixAction")->trigger();
  ASSERT_NE(chooser(), nullptr);
}

TEST_F(SwitchingPrefix, CompletedTheNewPrefixsWindowsTakeTheOldOnesPlace) {
  openBottlesWithPlayerInGame();
  QPointer<MainWindow> first = &main();
  openInChooser(QStringLiteral("PlayOnLinux"));
  NamePrompt* prompt = openingPrompt();
  ASSERT_NE(prompt, nullptr);
  click(part<QPushButton>(*prompt, "okButton"));  // the name offered, confirmed

  ASSERT_TRUE(opened(playOnLinux()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, kWait));
  EXPECT_EQ(run().windowsOpening(), nullptr);
  EXPECT_TRUE(main().isVisible());
  EXPECT_TRUE(main().isEnabled());
  EXPECT_EQ(status().toStdString(), "Wine prefix: " + playOnLinux().string() + " (PlayOnLinux)");
  EXPECT_EQ(part<QLineEdit>(main(), "playerName")->text(), QStringLiteral("Tester"));
  auto* courses = part<QListWidget>(main(), "installedCourses");
  EXPECT_EQ(courses->count(), 3);
  EXPECT_FALSE(courses->findItems(QStringLiteral("PlayOnLinux Course 1"), Qt::MatchExactly).isEmpty());
  EXPECT_NE(test::fileContent(playOnLinux() / "drive_c/Tarvesk PGA List/Tester.Course.List.csv")
                .find("PlayOnLinux Course 1\r\n"),
            std::string::npos);
  EXPECT_EQ(rememberedRoot(), playOnLinux());
  EXPECT_EQ(finished->count(), 0);

  // From here its prompt is the program's own again: QUIT ends the run.
  click(part<QPushButton>(main(), "quitButton"));
  ASSERT_EQ(finished->count(), 1);
  EXPECT_TRUE(messages.shown.empty());
}

// The player goes on in the main window while another prefix is being opened from the File
// menu: while the search runs, or at once after choosing in the chooser. Ctrl+I's file dialog,
// or File > Delete Stored List...'s question, each runs an event loop of its own. The other
// prefix (one with a player, or one that asks for the name first) is then opened, and only
// then is the dialog closed. No switch may complete while such a dialog of the old windows is
// open: it would go with the old main window, under its own running event loop.
struct DialogDuringTheSwitch {
  const char* name;
  std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;  // typed as the player types them
  bool afterTheChoice;                                          // else while the search runs
  const char* openedInstead;                                    // the launcher of the prefix chosen
};

class SwitchingOverADialog : public SwitchingPrefix, public ::testing::WithParamInterface<DialogDuringTheSwitch> {
 protected:
  // Each key to the menu open, else to the widget with the focus, else to the main window.
  static void type(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    QTest::keyClick(target != nullptr ? target : &window, key, modifiers);
  }
  // Types the keys; `then` runs once the last has been handled: inside the event loop of the
  // dialog it opened, if it opened one.
  void typeThen(const std::function<void()>& then) {
    const auto& keys = GetParam().keys;
    for (std::size_t key = 0; key + 1 < keys.size(); ++key) type(main(), keys[key].first, keys[key].second);
    QTimer::singleShot(0, &run(), then);
    type(main(), keys.back().first, keys.back().second);
  }
  void openInTheChooser() {
    PrefixChooser* window = chooser();
    if (window == nullptr) return;
    window->findChild<QTreeWidget*>(QStringLiteral("Prefixes"))
        ->setCurrentItem(row(*window, QString::fromLatin1(GetParam().openedInstead)));
    click(window->findChild<QPushButton*>(QStringLiteral("Open")));
  }
};

TEST_P(SwitchingOverADialog, CompletesOnlyWithNoDialogOfTheOldWindowsOpen) {
  // Bottles holds a list another player sent, which File > Delete Stored List... offers.
  fs::create_directories(bottles() / "drive_c/Tarvesk PGA List");
  std::ofstream(bottles() / "drive_c/Tarvesk PGA List/Amy.Course.List.csv", std::ios::binary) << "Golf Course 1\r\n";
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  run().setSearch([this, released](const std::optional<fs::path>& asked) {
    if (!asked) released.wait();  // the menu's search; the remembered prefix is looked into at once
    return searchForGame(home(), asked);
  });
  remember(bottles(), "Bottles");
  start();
  ASSERT_TRUE(opened(bottles()));
  QPointer<MainWindow> first = &main();
  auto* stored = part<QListWidget>(main(), "storedLists");
  const auto amy = stored->findItems(QStringLiteral("Amy"), Qt::MatchStartsWith);
  ASSERT_EQ(amy.size(), 1);
  stored->setCurrentItem(amy.front());
  main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main(), kWait));

  const bool promptFirst = QString::fromLatin1(GetParam().openedInstead) == QStringLiteral("PlayOnLinux");
  const fs::path target = promptFirst ? playOnLinux() : lutris();
  bool dialogOpenAtSwitch = false;
  QObject::connect(&run(), &ProgramRun::prefixOpened, &run(),
                   [&] { dialogOpenAtSwitch = QApplication::activeModalWidget() != nullptr; });
  bool promptBlocked = false;
  bool driven = false;
  // The rest of the switch, then the dialog closed at last (as by Escape).
  const auto completeThenCloseTheDialog = [&](QDialog* opened) {
    QPointer<QDialog> dialog = opened;
    if (promptFirst) {
      if (NamePrompt* prompt = openingPrompt()) {
        promptBlocked = QApplication::activeModalWidget() != nullptr;
        click(part<QPushButton>(*prompt, "okButton"));
      }
    }
    (void)QTest::qWaitFor([&] { return run().openPrefix() && run().openPrefix()->root == target; }, kWait);
    if (dialog) dialog->reject();
    driven = true;
  };

  part<QAction>(main(), "choosePrefixAction")->trigger();
  ASSERT_NE(run().selection(), nullptr);
  if (GetParam().afterTheChoice) {
    release.set_value();
    openInTheChooser();
    // The main window the active one again at once, the chooser gone, before anything else runs.
    QApplication::setActiveWindow(&main());
    typeThen([&] { completeThenCloseTheDialog(qobject_cast<QDialog*>(QApplication::activeModalWidget())); });
  } else {
    typeThen([&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      release.set_value();
      openInTheChooser();
      completeThenCloseTheDialog(dialog);
    });
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return driven; }, kWait));

  ASSERT_TRUE(opened(target));
  EXPECT_FALSE(dialogOpenAtSwitch);
  EXPECT_FALSE(promptBlocked);
  EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, kWait));
  EXPECT_TRUE(main().isVisible());
  EXPECT_TRUE(main().isEnabled());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(fs::exists(bottles() / "drive_c/Tarvesk PGA List/Amy.Course.List.csv"));
  EXPECT_TRUE(messages.shown.empty()) << messages.texts().front();
}

const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> kImportKeys{{Qt::Key_I, Qt::ControlModifier}};
const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> kDeleteKeys{{Qt::Key_F, Qt::AltModifier},
                                                                         {Qt::Key_D, Qt::NoModifier}};

INSTANTIATE_TEST_SUITE_P(
    FileDialogOrQuestion, SwitchingOverADialog,
    ::testing::Values(
        DialogDuringTheSwitch{"ImportFileDialogDuringTheSearch", kImportKeys, false, "Lutris"},
        DialogDuringTheSwitch{"ImportFileDialogDuringTheSearchThenNamePrompt", kImportKeys, false, "PlayOnLinux"},
        DialogDuringTheSwitch{"DeleteQuestionDuringTheSearchThenNamePrompt", kDeleteKeys, false, "PlayOnLinux"},
        DialogDuringTheSwitch{"DeleteQuestionRightAfterTheChoice", kDeleteKeys, true, "Lutris"},
        DialogDuringTheSwitch{"ImportFileDialogRightAfterTheChoiceThenNamePrompt", kImportKeys, true, "PlayOnLinux"}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace fwx
