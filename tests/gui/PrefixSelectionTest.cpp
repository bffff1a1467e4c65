#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "fixture/LauncherHome.h"
#include "fixture/PrefixBuilder.h"
#include "prefixes/ui/NoGameFound.h"
#include "prefixes/ui/PrefixChooser.h"
#include "prefixes/ui/PrefixSelection.h"
#include "prefixes/ui/RememberedPrefix.h"
#include "support/RecordingMessages.h"
#include "WindowTestHelpers.h"

namespace fwx {
namespace {

namespace fs = std::filesystem;
using fixture::Launcher;
using test::click;

std::vector<std::string> row(const QTreeWidgetItem* item) {
  std::vector<std::string> texts;
  for (int column = 0; column < item->columnCount(); ++column) texts.push_back(item->text(column).toStdString());
  return texts;
}

QString qt(const fs::path& path) { return QString::fromStdString(path.string()); }

// A home folder with launchers' prefixes, the settings file of the program, and a folder
// question that answers what the test says.
class PrefixSelectionTest : public ::testing::Test {
 protected:
  PrefixSelectionTest() : settings(qt(root() / "config/fairwaydex.conf"), QSettings::IniFormat) {}

  fs::path root() const { return fs::path(folder.path().toStdString()); }
  fs::path home() const { return root() / "home"; }

  // Lutris: a game file naming a prefix in ~/Games; Bottles: a bottle.
  fs::path lutrisPrefix() const { return fixture::launcherPrefixFolder(home(), Launcher::Lutris, "pga-golf"); }
  fs::path bottlesPrefix() const { return fixture::launcherPrefixFolder(home(), Launcher::Bottles, "Golf"); }
  void makeLutrisPrefix() {
    fixture::buildCollectionPrefix(lutrisPrefix(), "Lutris", 4, 2);
    fixture::writeLutrisGameFile(home(), "pga-golf", lutrisPrefix());
  }
  void makeBottlesPrefix() { fixture::buildCollectionPrefix(bottlesPrefix(), "Bottles", 6, 3, fixture::Arch::Win32); }

  std::unique_ptr<PrefixSelection> selection() {
    auto made = std::make_unique<PrefixSelection>(home(), settings, messages, [this](QWidget*) { return answer; });
    chosen = std::make_unique<QSignalSpy>(made.get(), &PrefixSelection::prefixChosen);
    cancelled = std::make_unique<QSignalSpy>(made.get(), &PrefixSelection::cancelled);
    return made;
  }
  PrefixChoice chosenPrefix() const { return chosen->at(0).at(0).value<PrefixChoice>(); }

  QTemporaryDir folder;
  QSettings settings;
  test::RecordingMessages messages;
  QString answer;  // what the folder question answers
  std::unique_ptr<QSignalSpy> chosen;
  std::unique_ptr<QSignalSpy> cancelled;
};

TEST_F(PrefixSelectionTest, TheChooserListsEachPrefixWithItsLauncherCountsAndPath) {
  makeLutrisPrefix();
  makeBottlesPrefix();
  auto selecting = selection();
  selecting->begin(false);

  auto* chooser = qobject_cast<PrefixChooser*>(selecting->openWindow());
  ASSERT_NE(chooser, nullptr);
  EXPECT_TRUE(chooser->isVisible());
  EXPECT_EQ(chooser->windowTitle(), QStringLiteral("Choose the Game's Wine Prefix"));
  auto* prefixes = chooser->findChild<QTreeWidget*>(QStringLiteral("Prefixes"));
  ASSERT_EQ(prefixes->topLevelItemCount(), 2);
  EXPECT_EQ(row(prefixes->headerItem()), (std::vector<std::string>{"Launcher", "Courses", "Libraries", "Path"}));
  EXPECT_EQ(row(prefixes->topLevelItem(0)), (std::vector<std::string>{"Lutris", "4", "2", lutrisPrefix().string()}));
  EXPECT_EQ(row(prefixes->topLevelItem(1)), (std::vector<std::string>{"Bottles", "6", "3", bottlesPrefix().string()}));
  EXPECT_EQ(chosen->count(), 0);
}

TEST_F(PrefixSelectionTest, ChoosingOpensThatPrefixAndIsRememberedUntilTheUserAsksAgain) {
  makeLutrisPrefix();
  makeBottlesPrefix();
  {
    auto selecting = selection();
    selecting->begin(false);
    QPointer<QDialog> chooser = selecting->openWindow();
    auto* prefixes = chooser->findChild<QTreeWidget*>(QStringLiteral("Prefixes"));
    QTreeWidgetItem* bottles = prefixes->topLevelItem(1);
    QTest::mouseClick(prefixes->viewport(), Qt::LeftButton, {}, prefixes->visualItemRect(bottles).center());
    click(chooser->findChild<QPushButton*>(QStringLiteral("Open")));
    test::settle();
    ASSERT_EQ(chosen->count(), 1);
    EXPECT_EQ(chosenPrefix(), (PrefixChoice{bottlesPrefix(), QStringLiteral("Bottles")}));
    EXPECT_TRUE(chooser.isNull());  // closed and gone
  }
  // The next start opens it without asking...
  {
    auto selecting = selection();
    selecting->begin(false);
    EXPECT_EQ(selecting->openWindow(), nullptr);
    ASSERT_EQ(chosen->count(), 1);
    EXPECT_EQ(chosenPrefix(), (PrefixChoice{bottlesPrefix(), QStringLiteral("Bottles")}));
  }
  // ...until the user asks again; the chooser then opens, and cancelling it keeps the choice.
  {
    auto selecting = selection();
    selecting->begin(true);
    ASSERT_NE(selecting->openWindow(), nullptr);
    auto* leave = selecting->openWindow()->findChild<QPushButton*>(QStringLiteral("Leave"));
    EXPECT_EQ(leave->text(), QStringLiteral("Quit"));  // no prefix is open yet: leaving ends the program
    click(leave);
    EXPECT_EQ(chosen->count(), 0);
    EXPECT_EQ(cancelled->count(), 1);
    EXPECT_EQ(RememberedPrefix(settings).load(), (PrefixChoice{bottlesPrefix(), QStringLiteral("Bottles")}));
  }
}

TEST_F(PrefixSelectionTest, OnePrefixFoundOpensWithoutAskingAndAGoneChoiceIsForgotten) {
  makeLutrisPrefix();
  RememberedPrefix(settings).save({root() / "removed-prefix", QStringLiteral("Bottles")});
  auto selecting = selection();
  selecting->begin(false);
  EXPECT_EQ(selecting->openWindow(), nullptr);
  ASSERT_EQ(chosen->count(), 1);
  EXPECT_EQ(chosenPrefix(), (PrefixChoice{lutrisPrefix(), QStringLiteral("Lutris")}));

  // Asked again, the chooser shows the one prefix, and a folder of the user's own.
  auto again = selection();
  again->begin(true);
  auto* prefixes = again->openWindow()->findChild<QTreeWidget*>(QStringLiteral("Prefixes"));
  ASSERT_EQ(prefixes->topLevelItemCount(), 1);
  makeBottlesPrefix();
  answer = qt(bottlesPrefix());
  click(again->openWindow()->findChild<QPushButton*>(QStringLiteral("OtherFolder")));
  ASSERT_EQ(chosen->count(), 1);
  EXPECT_EQ(chosenPrefix().root, bottlesPrefix());
  EXPECT_EQ(RememberedPrefix(settings).load()->root, bottlesPrefix());
}

TEST_F(PrefixSelectionTest, NoGameFoundSaysSoAndTakesACheckedFolderOrQuits) {
  fixture::PrefixBuilder(fixture::launcherPrefixFolder(home(), Launcher::Wine, "")).write();  // Wine, no game
  auto selecting = selection();
  selecting->begin(false);
  QPointer<QDialog> window = selecting->openWindow();
  ASSERT_NE(qobject_cast<NoGameFound*>(window.data()), nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Game Not Found"));
  auto* text = window->findChild<QLabel*>(QStringLiteral("Explanation"));
  EXPECT_TRUE(text->text().startsWith(QStringLiteral("The golf game was not found in any Wine prefix")));

  // Cancelling the folder question does nothing; a folder that is no prefix is refused.
  auto* choose = window->findChild<QPushButton*>(QStringLiteral("ChooseFolder"));
  answer.clear();
  click(choose);
  fs::create_directories(root() / "just-a-folder");
  answer = qt(root() / "just-a-folder");
  click(choose);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{(root() / "just-a-folder").string() +
                                                       " is not a Wine prefix: it has no system.reg."});
  EXPECT_EQ(chosen->count(), 0);
  EXPECT_TRUE(window->isVisible());

  // A prefix without the game is taken: the user knows where their game is.
  fixture::buildCollectionPrefix(root() / "my-prefix", "Mine", 1, 1);
  answer = qt(root() / "my-prefix");
  click(choose);
  test::settle();
  ASSERT_EQ(chosen->count(), 1);
  EXPECT_EQ(chosenPrefix(), (PrefixChoice{root() / "my-prefix", QStringLiteral("chosen folder")}));
  EXPECT_TRUE(window.isNull());
  EXPECT_EQ(RememberedPrefix(settings).load()->root, root() / "my-prefix");

  auto quitting = selection();
  quitting->begin(true);
  auto* leave = quitting->openWindow()->findChild<QPushButton*>(QStringLiteral("Leave"));
  EXPECT_EQ(leave->text(), QStringLiteral("Quit"));
  click(leave);
  EXPECT_EQ(cancelled->count(), 1);
  EXPECT_EQ(chosen->count(), 0);

  // Asked from the main window, leaving only closes the window.
  QWidget mainWindow;
  PrefixSelection fromMenu(home(), settings, messages, [](QWidget*) { return QString(); }, &mainWindow);
  fromMenu.begin(true);
  EXPECT_EQ(fromMenu.openWindow()->findChild<QPushButton*>(QStringLiteral("Leave"))->text(), QStringLiteral("Cancel"));
  EXPECT_EQ(fromMenu.openWindow()->parentWidget(), &mainWindow);
}

}  // namespace
}  // namespace fwx
