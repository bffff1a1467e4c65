// The Wine prefix chooser: the prefixes found, the choice opened and remembered, and what is told
// when a prefix cannot be read. POSIX only (Wine prefixes, pipes).
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTreeWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>

#include "WindowTestHelpers.h"
#include "fixture/LauncherHome.h"
#include "fixture/PrefixBuilder.h"
#include "prefixes/ui/NoGameFound.h"
#include "prefixes/ui/PrefixChooser.h"
#include "prefixes/ui/PrefixSelection.h"
#include "prefixes/ui/RememberedPrefix.h"
#include "support/FileSnapshot.h"
#include "support/NonFiles.h"
#include "support/RecordingMessages.h"
#include "usersettings/ProgramSettingsFile.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using fixture::Launcher;
using test::click;

// Collects the text of every column of one tree item, in column order, so a whole row or the
// header can be compared with one expected vector; an item with no columns gives an empty vector.
std::vector<std::string> row(const QTreeWidgetItem* item) {
  std::vector<std::string> texts;
  for (int column = 0; column < item->columnCount(); ++column) texts.push_back(item->text(column).toStdString());
  return texts;
}

// Gives a path as the QString the folder question returns, so `answer` names exactly the folder
// the fixture built.
QString qt(const fs::path& path) { return QString::fromStdString(path.string()); }

// A home folder with launchers' prefixes, the settings file of the program, and a folder
// question that answers what the test says.
class PrefixSelectionTest : public ::testing::Test {
 protected:
  // Every path of a test lies under the temporary folder, so each test starts with an empty home
  // and no settings file, and leaves nothing behind when `folder` is destroyed.
  fs::path root() const { return fs::path(folder.path().toStdString()); }
  fs::path settingsFile() const { return root() / "config/fairwaydex.conf"; }
  fs::path home() const { return root() / "home"; }

  // Lutris: a game file naming a prefix in ~/Games; Bottles: a bottle.
  fs::path lutrisPrefix() const { return fixture::launcherPrefixFolder(home(), Launcher::Lutris, "pga-golf"); }
  fs::path bottlesPrefix() const { return fixture::launcherPrefixFolder(home(), Launcher::Bottles, "Golf"); }
  // Builds the prefix with 4 courses and 2 libraries, then writes the game file that points at it;
  // these counts come back in the chooser's row as "4" and "2".
  void makeLutrisPrefix() {
    fixture::buildCollectionPrefix(lutrisPrefix(), "Lutris", 4, 2);
    fixture::writeLutrisGameFile(home(), "pga-golf", lutrisPrefix());
  }
  // Built as Win32 with 6 courses and 3 libraries, which the chooser shows as "6" and "3" in the
  // second row.
  void makeBottlesPrefix() { fixture::buildCollectionPrefix(bottlesPrefix(), "Bottles", 6, 3, fixture::Arch::Win32); }

  // Each call makes a new selection on the same home, memory and messages and replaces both spies,
  // so the counts always belong to the latest selection. The folder question reads `answer` when
  // it is asked, not when the selection is made, so a test can change `answer` between clicks; an
  // empty answer acts as a cancelled question.
  std::unique_ptr<PrefixSelection> selection() {
    auto made = std::make_unique<PrefixSelection>(home(), remembered, messages, [this](QWidget*) { return answer; });
    chosen = std::make_unique<QSignalSpy>(made.get(), &PrefixSelection::prefixChosen);
    cancelled = std::make_unique<QSignalSpy>(made.get(), &PrefixSelection::cancelled);
    return made;
  }
  // First argument of the first prefixChosen signal; callers check the count first, since at(0)
  // needs at least one recorded signal.
  PrefixChoice chosenPrefix() const { return chosen->at(0).at(0).value<PrefixChoice>(); }
  // The search for the game runs off the interface thread: its answer comes a moment later.
  static bool searched(const PrefixSelection& selection) {
    // Runs the event loop until searching() turns false, so the result sent from the search thread
    // is delivered; gives false after 20 seconds, which the tests assert.
    return QTest::qWaitFor([&selection] { return !selection.searching(); }, 20000);
  }
  // Reads the settings file from disk rather than asking `remembered`, to show what was really
  // written; `.value()` needs the read to succeed, and a file with no prefix gives nullopt.
  std::optional<fs::path> rememberedRoot() {
    auto prefix = readSettingsFile(settingsFile()).value();
    return prefix ? std::optional<fs::path>(prefix->root) : std::nullopt;
  }

  // Declared before `remembered`: members are built in declaration order, and `remembered` takes a
  // path under this folder.
  QTemporaryDir folder;
  test::RecordingMessages messages;
  // Needs `folder` and `messages` already built, which the declaration order above ensures.
  RememberedPrefix remembered{settingsFile(), messages};
  QString answer;  // what the folder question answers
  // Pointers because each selection() call needs new spies on the new object.
  std::unique_ptr<QSignalSpy> chosen;
  std::unique_ptr<QSignalSpy> cancelled;
};

TEST_F(PrefixSelectionTest, TheChooserListsEachPrefixWithItsLauncherCountsAndPath) {
  makeLutrisPrefix();
  makeBottlesPrefix();
  auto selecting = selection();
  // false: the user did not ask to choose; with two prefixes found and nothing remembered, the
  // chooser still opens.
  selecting->begin(false);
  // The window only exists once the search has ended, so the wait comes before openWindow().
  ASSERT_TRUE(searched(*selecting));

  auto* chooser = qobject_cast<PrefixChooser*>(selecting->openWindow());
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->isVisible());
  EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Choose the Game's Wine Prefix"));
  auto* prefixes = chooser->findChild<QTreeWidget*>(QStringLiteral("Prefixes"));
  ASSERT_EQ(prefixes->topLevelItemCount(), 2);
  EXPECT_EQ(row(prefixes->headerItem()), (std::vector<std::string>{"Launcher", "Courses", "Libraries", "Path"}));
  EXPECT_EQ(row(prefixes->topLevelItem(0)), (std::vector<std::string>{"Lutris", "4", "2", lutrisPrefix().string()}));
  EXPECT_EQ(row(prefixes->topLevelItem(1)), (std::vector<std::string>{"Bottles", "6", "3", bottlesPrefix().string()}));
  // Listing the prefixes chooses nothing.
  EXPECT_EQ(chosen->count(), 0);
}

TEST_F(PrefixSelectionTest, ChoosingOpensThatPrefixAndIsRememberedUntilTheUserAsksAgain) {
  makeLutrisPrefix();
  makeBottlesPrefix();
  {
    auto selecting = selection();
    selecting->begin(false);
    ASSERT_TRUE(searched(*selecting));
    QPointer<QDialog> chooser = selecting->openWindow();
    auto* prefixes = chooser->findChild<QTreeWidget*>(QStringLiteral("Prefixes"));
    QTreeWidgetItem* bottles = prefixes->topLevelItem(1);
    // Clicks the centre of the second row to select it as a user would, before Open.
    QTest::mouseClick(prefixes->viewport(), Qt::LeftButton, {}, prefixes->visualItemRect(bottles).center());
    click(chooser->findChild<QPushButton*>(QStringLiteral("Open")));
    // Lets deferred deletion run, so the closed chooser is destroyed and the QPointer becomes
    // null.
    test::settle();
    ASSERT_EQ(chosen->count(), 1);
    EXPECT_EQ(chosenPrefix(), (PrefixChoice{bottlesPrefix(), QStringLiteral("Bottles")}));
    EXPECT_TRUE(chooser.isNull());  // closed and gone
  }
  // The next start opens it without asking, once its registry still shows the game...
  {
    // A new selection with new spies, so the count below belongs to this start only.
    auto selecting = selection();
    selecting->begin(false);
    ASSERT_TRUE(searched(*selecting));
    // No window at all: the remembered prefix is chosen directly.
    EXPECT_EQ(selecting->openWindow(), nullptr);
    ASSERT_EQ(chosen->count(), 1);
    EXPECT_EQ(chosenPrefix(), (PrefixChoice{bottlesPrefix(), QStringLiteral("Bottles")}));
  }
  // ...until the user asks again; the chooser then opens, and cancelling it keeps the choice.
  {
    auto selecting = selection();
    // true: the user asked to choose, so the chooser opens in spite of the memory.
    selecting->begin(true);
    ASSERT_TRUE(searched(*selecting));
    ASSERT_NE(selecting->openWindow(), nullptr);
    auto* leave = selecting->openWindow()->findChild<QPushButton*>(QStringLiteral("Leave"));
    EXPECT_EQ(leave->text(), QStringLiteral("Quit"));  // no prefix is open yet: leaving ends the program
    click(leave);
    EXPECT_EQ(chosen->count(), 0);
    EXPECT_EQ(cancelled->count(), 1);
    // Cancelling leaves the saved choice as it was.
    EXPECT_EQ(remembered.load(), (PrefixChoice{bottlesPrefix(), QStringLiteral("Bottles")}));
  }
}

TEST_F(PrefixSelectionTest, OnePrefixFoundOpensWithoutAskingAndAGoneChoiceIsToldAndForgotten) {
  makeLutrisPrefix();
  // Remembers a folder that does not exist, so the start must report it and fall back to what it
  // finds.
  remembered.save({root() / "removed-prefix", QStringLiteral("Bottles")});
  auto selecting = selection();
  selecting->begin(false);
  ASSERT_TRUE(searched(*selecting));
  // Only one prefix is found, so it is chosen without a window.
  EXPECT_EQ(selecting->openWindow(), nullptr);
  ASSERT_EQ(chosen->count(), 1);
  EXPECT_EQ(chosenPrefix(), (PrefixChoice{lutrisPrefix(), QStringLiteral("Lutris")}));
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"The Wine prefix chosen last time cannot be opened any more: " +
                                                       (root() / "removed-prefix").string() + " does not exist."});
  // The bad memory is removed from the file, not only passed over.
  EXPECT_EQ(rememberedRoot(), std::nullopt);

  // Asked again, the chooser shows the one prefix, and a folder of the user's own.
  auto again = selection();
  again->begin(true);
  ASSERT_TRUE(searched(*again));
  auto* prefixes = again->openWindow()->findChild<QTreeWidget*>(QStringLiteral("Prefixes"));
  ASSERT_EQ(prefixes->topLevelItemCount(), 1);
  // Built after the search, so it is not in the list and can only come in through the folder
  // question.
  makeBottlesPrefix();
  answer = qt(bottlesPrefix());
  click(again->openWindow()->findChild<QPushButton*>(QStringLiteral("OtherFolder")));
  // A picked folder is searched too, hence a second wait on the same selection.
  ASSERT_TRUE(searched(*again));
  ASSERT_EQ(chosen->count(), 1);
  EXPECT_EQ(chosenPrefix().root, bottlesPrefix());
  // A folder picked by the user is remembered like a listed one.
  EXPECT_EQ(remembered.load()->root, bottlesPrefix());
}

TEST_F(PrefixSelectionTest, ARememberedRelativePathIsToldAndForgotten) {
  makeLutrisPrefix();
  fs::create_directories(settingsFile().parent_path());
  // Writes the settings file by hand with a relative path, which the selection must refuse.
  std::ofstream(settingsFile()) << "[GamePrefix]\nlauncher=Wine\npath=relative/prefix\n";
  auto selecting = selection();
  selecting->begin(false);
  ASSERT_TRUE(searched(*selecting));
  ASSERT_EQ(chosen->count(), 1);
  // With the memory refused, the one prefix found is taken.
  EXPECT_EQ(chosenPrefix().root, lutrisPrefix());
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"The Wine prefix chosen last time cannot be opened any more: "
                                                       "relative/prefix is not an absolute path."});
  EXPECT_EQ(rememberedRoot(), std::nullopt);
}

TEST_F(PrefixSelectionTest, NoGameFoundSaysSoAndTakesACheckedFolderOrQuits) {
  // An empty name gives the plain Wine folder; it is a prefix without the game, so no prefix with
  // the game is found.
  fixture::PrefixBuilder(fixture::launcherPrefixFolder(home(), Launcher::Wine, "")).write();  // Wine, no game
  auto selecting = selection();
  selecting->begin(false);
  ASSERT_TRUE(searched(*selecting));
  // QPointer, so the test can later see that the window was deleted.
  QPointer<QDialog> window = selecting->openWindow();
  ASSERT_NE(qobject_cast<NoGameFound*>(window.data()), nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Game Not Found"));
  auto* text = window->findChild<QLabel*>(QStringLiteral("Explanation"));
  EXPECT_TRUE(text->text().startsWith(QStringLiteral("The golf game was not found in any Wine prefix")));

  // Cancelling the folder question does nothing; a folder that is no prefix is refused.
  auto* choose = window->findChild<QPushButton*>(QStringLiteral("ChooseFolder"));
  // Empty answer: the question is cancelled; the message check below shows it added nothing.
  answer.clear();
  click(choose);
  // A plain folder with no system.reg.
  fs::create_directories(root() / "just-a-folder");
  answer = qt(root() / "just-a-folder");
  click(choose);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{(root() / "just-a-folder").string() +
                                                       " is not a Wine prefix: it has no system.reg."});
  EXPECT_EQ(chosen->count(), 0);
  // The window stays open for another try.
  EXPECT_TRUE(window->isVisible());

  // A prefix with the game outside the launchers' places is taken: the user knows where it is.
  fixture::buildCollectionPrefix(root() / "my-prefix", "Mine", 1, 1);
  answer = qt(root() / "my-prefix");
  click(choose);
  ASSERT_TRUE(searched(*selecting));
  // Lets the closed window be deleted before the QPointer is checked.
  test::settle();
  ASSERT_EQ(chosen->count(), 1);
  EXPECT_EQ(chosenPrefix(), (PrefixChoice{root() / "my-prefix", QStringLiteral("chosen folder")}));
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(remembered.load()->root, root() / "my-prefix");

  auto quitting = selection();
  // The chooser opens on request; with no parent window, Leave reads Quit.
  quitting->begin(true);
  ASSERT_TRUE(searched(*quitting));
  auto* leave = quitting->openWindow()->findChild<QPushButton*>(QStringLiteral("Leave"));
  EXPECT_EQ(leave->text(), QStringLiteral("Quit"));
  click(leave);
  EXPECT_EQ(cancelled->count(), 1);
  EXPECT_EQ(chosen->count(), 0);

  // Asked from the main window, leaving only closes the window.
  QWidget mainWindow;
  // Given a parent widget, as from the main window's menu: Leave then reads Cancel and the dialog
  // is a child of that window.
  PrefixSelection fromMenu(
      home(), remembered, messages, [](QWidget*) { return QString(); }, &mainWindow);
  fromMenu.begin(true);
  ASSERT_TRUE(searched(fromMenu));
  EXPECT_EQ(fromMenu.openWindow()->findChild<QPushButton*>(QStringLiteral("Leave"))->text(), QStringLiteral("Cancel"));
  EXPECT_EQ(fromMenu.openWindow()->parentWidget(), &mainWindow);
}

// Every folder and file under `root`, to show that nothing was made there.
std::vector<std::string> everythingUnder(const fs::path& root) {
  // Sorted because directory iteration order is unspecified; two sorted listings compare with ==.
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(root)) names.push_back(entry.path().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(PrefixSelectionTest, AFolderWithoutTheGameIsToldAndOpenedOnlyWhenTheUserSaysSo) {
  makeLutrisPrefix();
  const fs::path office = root() / "office";  // a player's prefix for other programs
  // A prefix without the game.
  fixture::PrefixBuilder(office).write();
  // Listing taken before, to show the check writes nothing into the folder.
  const auto before = everythingUnder(office);

  // The same steps twice: false opens the listed prefix with Open, true takes the office folder
  // with OpenAnyway.
  for (const bool anyway : {false, true}) {
    SCOPED_TRACE(anyway ? "opened anyway" : "the prefix with the game opened instead");
    auto selecting = selection();
    selecting->begin(true);
    ASSERT_TRUE(searched(*selecting));
    answer = qt(office);
    // The office folder is searched, found without the game, and the chooser explains that instead
    // of choosing.
    click(selecting->openWindow()->findChild<QPushButton*>(QStringLiteral("OtherFolder")));
    ASSERT_TRUE(searched(*selecting));
    EXPECT_EQ(chosen->count(), 0);
    auto* notHere = qobject_cast<PrefixChooser*>(selecting->openWindow());
    ASSERT_NE(notHere, nullptr);
    EXPECT_TRUE(notHere->isVisible());
    const QString explanation = notHere->findChild<QLabel*>(QStringLiteral("Explanation"))->text();
    EXPECT_TRUE(explanation.startsWith(QStringLiteral("The golf game is not installed in the Wine prefix ") +
                                       qt(office) + QStringLiteral(": its registry holds no key of the game.")))
        << explanation.toStdString();
    auto* prefixes = notHere->findChild<QTreeWidget*>(QStringLiteral("Prefixes"));
    ASSERT_EQ(prefixes->topLevelItemCount(), 1);
    // The fourth column is the path; only the prefix with the game is listed.
    EXPECT_EQ(row(prefixes->topLevelItem(0))[3], lutrisPrefix().string());
    EXPECT_EQ(everythingUnder(office), before);  // nothing written before the user says so

    click(notHere->findChild<QPushButton*>(anyway ? QStringLiteral("OpenAnyway") : QStringLiteral("Open")));
    ASSERT_EQ(chosen->count(), 1);
    EXPECT_EQ(chosenPrefix().root, anyway ? office : lutrisPrefix());
    // Either choice is remembered, since both came through the chooser.
    EXPECT_EQ(rememberedRoot(), anyway ? office : lutrisPrefix());
  }
  // Nothing went to the message list: the missing game was told in the window.
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PrefixSelectionTest, APrefixNamedOnTheCommandLineIsLookedIntoButNotRemembered) {
  makeLutrisPrefix();
  const fs::path office = root() / "office";
  fixture::PrefixBuilder(office).write();

  // With the game: opened at once, nothing remembered.
  auto withGame = selection();
  // confirm looks into the given prefix instead of searching home; the origin text is carried into
  // the choice unchanged.
  withGame->confirm({lutrisPrefix(), QStringLiteral("--prefix")}, false);
  ASSERT_TRUE(searched(*withGame));
  ASSERT_EQ(chosen->count(), 1);
  EXPECT_EQ(chosenPrefix(), (PrefixChoice{lutrisPrefix(), QStringLiteral("--prefix")}));
  // Not even a settings file was created.
  EXPECT_FALSE(fs::exists(settingsFile()));

  // Without: the user is asked first (leaving ends the program), and opening it anyway keeps
  // no memory of it either.
  auto without = selection();
  // The office folder has no game, so the chooser opens instead of a choice.
  without->confirm({office, QStringLiteral("$WINEPREFIX")}, false);
  ASSERT_TRUE(searched(*without));
  ASSERT_EQ(chosen->count(), 0);
  QDialog* notHere = without->openWindow();
  ASSERT_NE(qobject_cast<PrefixChooser*>(notHere), nullptr);
  EXPECT_EQ(notHere->findChild<QPushButton*>(QStringLiteral("Leave"))->text(), QStringLiteral("Quit"));
  click(notHere->findChild<QPushButton*>(QStringLiteral("OpenAnyway")));
  ASSERT_EQ(chosen->count(), 1);
  EXPECT_EQ(chosenPrefix(), (PrefixChoice{office, QStringLiteral("$WINEPREFIX")}));
  // Opening anyway from a given prefix is not remembered either.
  EXPECT_EQ(rememberedRoot(), std::nullopt);
}

TEST_F(PrefixSelectionTest, ThePrefixesThatCouldNotBeReadAreNamedWithTheReason) {
  const fs::path wine = fixture::launcherPrefixFolder(home(), Launcher::Wine, "");
  fixture::PrefixBuilder(wine).write();
  std::optional<fs::path> pipe;
  // Replaces system.reg with a named pipe; opening a pipe to read waits for a writer, so the
  // search must not open it.
  ASSERT_TRUE(test::makeNonFile(test::NonFile::Pipe, wine / "system.reg", pipe));
  // The reason shown for the pipe: the file is refused by its type, not by reading it.
  const std::string reason = "Not read: " + wine.string() + " cannot be opened: its system.reg is not a regular file.";

  // None found: the window that says so names it...
  auto none = selection();
  // The search runs inside runsWithoutWaitingOn with the pipe, which must report true.
  EXPECT_TRUE(test::runsWithoutWaitingOn(pipe, [&] {
    none->begin(false);
    EXPECT_TRUE(searched(*none));
  }));
  ASSERT_NE(qobject_cast<NoGameFound*>(none->openWindow()), nullptr);
  auto* notRead = none->openWindow()->findChild<QLabel*>(QStringLiteral("NotRead"));
  EXPECT_TRUE(notRead->isVisible());
  EXPECT_EQ(notRead->text().toStdString(), reason);

  // ...and so does the chooser.
  makeLutrisPrefix();
  auto chooser = selection();
  EXPECT_TRUE(test::runsWithoutWaitingOn(pipe, [&] {
    chooser->begin(true);
    EXPECT_TRUE(searched(*chooser));
  }));
  ASSERT_NE(qobject_cast<PrefixChooser*>(chooser->openWindow()), nullptr);
  notRead = chooser->openWindow()->findChild<QLabel*>(QStringLiteral("NotRead"));
  EXPECT_TRUE(notRead->isVisible());
  EXPECT_EQ(notRead->text().toStdString(), reason);
  // The unreadable prefix is named in the label but not listed.
  EXPECT_EQ(chooser->openWindow()->findChild<QTreeWidget*>(QStringLiteral("Prefixes"))->topLevelItemCount(), 1);
}

TEST_F(PrefixSelectionTest, TheSearchRunsOffTheInterfaceThreadWithABusyPointerAfterABlink) {
  makeLutrisPrefix();
  // The search waits on `released`, so the test decides when it ends; shared_future lets the copy
  // in the lambda wait.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  // Filled by the search with the id of the thread it runs on.
  std::promise<Qt::HANDLE> searchThread;
  auto selecting = selection();
  // Replaces the search with one that records its thread, waits to be released, then runs the real
  // searchForGame.
  selecting->setSearch([&, released](const std::optional<fs::path>& asked) {
    searchThread.set_value(QThread::currentThreadId());
    released.wait();
    return searchForGame(home(), asked);
  });
  selecting->begin(true);
  // Already searching right after begin(), before the event loop has run.
  EXPECT_TRUE(selecting->searching());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);  // not at once: most searches end in a blink
  // The interface goes on answering while the search waits: the busy pointer comes after a blink.
  EXPECT_TRUE(QTest::qWaitFor(
      [] { return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::BusyCursor; },
      10000));
  // get() waits until the search has started, then shows it ran on another thread.
  EXPECT_NE(searchThread.get_future().get(), QThread::currentThreadId());
  // No window while the search is held.
  EXPECT_EQ(selecting->openWindow(), nullptr);
  // Releasing lets the search end; the chooser then opens and the busy pointer is removed.
  release.set_value();
  ASSERT_TRUE(searched(*selecting));
  ASSERT_NE(qobject_cast<PrefixChooser*>(selecting->openWindow()), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(PrefixSelectionTest, ASettingsFileThatIsNoFileIsToldOnceAndTheSelectionGoesOn) {
  makeLutrisPrefix();
  std::optional<fs::path> pipe;
  // The settings file is a named pipe, so reading it as a file could wait forever.
  ASSERT_TRUE(test::makeNonFile(test::NonFile::Pipe, settingsFile(), pipe));
  const std::string told =
      "The settings file \"" + settingsFile().string() +
      "\" is not a regular file and is not read, so the Wine prefix chosen last time is not known.";
  auto selecting = selection();
  EXPECT_TRUE(test::runsWithoutWaitingOn(pipe, [&] {
    selecting->begin(false);
    EXPECT_TRUE(searched(*selecting));
  }));
  ASSERT_EQ(chosen->count(), 1);  // the one prefix found, as if nothing had been chosen before
  EXPECT_EQ(chosenPrefix().root, lutrisPrefix());
  EXPECT_EQ(messages.texts(), std::vector<std::string>{told});

  // Choosing again reads and writes nothing through the pipe, and tells nothing more.
  auto again = selection();
  EXPECT_TRUE(test::runsWithoutWaitingOn(pipe, [&] {
    again->begin(true);
    EXPECT_TRUE(searched(*again));
    click(again->openWindow()->findChild<QPushButton*>(QStringLiteral("Open")));
  }));
  ASSERT_EQ(chosen->count(), 1);
  // Told once only, across both selections.
  EXPECT_EQ(messages.texts(), std::vector<std::string>{told});
  // The pipe is still there: nothing replaced it with a regular file; symlink_status reads the
  // entry itself.
  EXPECT_EQ(fs::symlink_status(settingsFile()).type(), fs::file_type::fifo);
}

}  // namespace
}  // namespace fwx
