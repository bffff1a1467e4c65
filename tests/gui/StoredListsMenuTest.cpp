/*
 * Sets up a prefix with one course, Bob as the player and two friends' list files named in
 * different letter cases, starts the GUI session, then swaps the menu's delete question and folder
 * opener for lambdas. The lambdas record each call in questions or opened and return answer or
 * openerStarts, so each test sets those fields, triggers a menu action and then checks the list
 * folder on disk, the entries of "Lists Stored" and the messages shown. onQuestion runs while the
 * question is pending, which lets a test change a file before the answer arrives.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "GuiSession.h"
#include "WindowTestHelpers.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/StoredListsMenu.h"
#include "support/FileContent.h"

// Managing "Lists Stored" from its context menu and the File menu: a friend's list deleted after
// a question (never the own list), the list folder shown in the file manager, the lists read
// again. The question and the file manager are answered by the test.
namespace fwx {
namespace {

using test::part;
namespace fs = std::filesystem;

// Used once, by the single-shot timer that closes a popup still open, so a context menu the poll
// never sees ends instead of blocking the test.
constexpr int kWait = 20000;  // ms: a deadline, never a pause

// Keeps each entry's text up to its first double space: an entry reading "Zed", two spaces, then
// more text gives "Zed"; an entry without a double space is kept whole.
QStringList storedPlayers(const QListWidget* list) {
  QStringList out;
  for (int row = 0; row < list->count(); ++row) out << list->item(row)->text().section(QStringLiteral("  "), 0, 0);
  return out;
}

class StoredListsMenuTest : public ::testing::Test {
 protected:
  // The hooks can only be installed after gui.start(), because menu() looks the StoredListsMenu up
  // inside the running main window.
  void SetUp() override {
    fixture::PrefixBuilder builder(gui.prefixRoot());
    fixture::Course course;
    course.name = "Amber Ridge";
    builder.addCourse(course);
    builder.setIdentity("Bob");
    builder.addListFolderFile("carl.course.list.csv", "Old Carl\r\n");
    builder.addListFolderFile("Zed.Course.List.csv", "Amber Ridge\r\n");
    builder.write();
    ASSERT_TRUE(gui.start());
    // The question must come with the main window as its parent; onQuestion runs before the answer
    // is returned, as if the dialog were still open.
    menu().setDeleteQuestion([this](QWidget* parent, const QString& question) {
      EXPECT_EQ(parent, &main());
      questions << question;
      if (onQuestion) onQuestion();
      return answer;
    });
    menu().setFolderOpener([this](const QUrl& folder) {
      opened << folder;
      return openerStarts;
    });
  }

  MainWindow& main() { return gui.windows().mainWindow(); }
  StoredListsMenu& menu() { return *main().findChild<StoredListsMenu*>(QStringLiteral("storedListsMenu")); }
  QListWidget* storedLists() { return part<QListWidget>(main(), "storedLists"); }
  // The host path of the list folder; the messages still name it in its Windows form.
  fs::path listFolder() { return gui.host("C:\\Tarvesk PGA List\\"); }
  // An ASSERT here ends only this helper, not the test that calls it.
  void select(const QString& player) {
    const auto row = storedPlayers(storedLists()).indexOf(player);
    ASSERT_GE(row, 0) << player.toStdString();
    storedLists()->setCurrentRow(static_cast<int>(row));
  }

  test::GuiSession gui;
  // Every question text asked, in order; tests count them to see whether a deletion asked at all.
  QStringList questions;
  std::function<void()> onQuestion;
  bool answer = false;
  QList<QUrl> opened;
  // What the replaced opener reports, that is, whether a file manager started; false makes the
  // menu show a message.
  bool openerStarts = true;
};

TEST_F(StoredListsMenuTest, TheFileMenuAndTheContextMenuHoldTheCommandsAndTheOwnListIsNotDeletable) {
  QStringList fileEntries;
  // In the File menu the last two entries are the separator and Quit, so mid(size - 5, 3) picks
  // the three list commands: with 8 entries it takes entries 3 to 5.
  for (QAction* action : part<QMenu>(main(), "fileMenu")->actions()) fileEntries << action->text();
  // Before Quit and the separator above it, which end the menu.
  EXPECT_EQ(fileEntries.mid(fileEntries.size() - 5, 3),
            (QStringList{QStringLiteral("&Delete Stored List..."), QStringLiteral("Show List &Folder"),
                         QStringLiteral("&Refresh Stored Lists")}));

  // A right click on Bob's entry picks it, and the menu offers no deletion of the own list.
  const QRect bobRow = storedLists()->visualItemRect(storedLists()->item(0));
  // Bob is first because the player's own list leads the entries.
  ASSERT_EQ(storedPlayers(storedLists()).front(), QStringLiteral("Bob"));
  QStringList contextEntries;
  bool deleteOffered = true;
  // The context menu blocks in its own event loop; this 10 ms timer fires inside that loop, reads
  // the popup's actions and closes it so the emit can return. deleteOffered starts true, so if no
  // popup is ever seen the check below fails.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (popup == nullptr) return;
    for (QAction* action : popup->actions()) contextEntries << action->text();
    deleteOffered = popup->actions().front()->isEnabled();
    popup->close();
  });
  poll.start(10);
  QTimer::singleShot(kWait, [] {
    if (auto* popup = QApplication::activePopupWidget()) popup->close();  // fails below, never hangs
  });
  // Synchronous: it returns only after the popup has been closed.
  Q_EMIT storedLists()->customContextMenuRequested(bobRow.center());
  poll.stop();
  EXPECT_EQ(contextEntries, fileEntries.mid(fileEntries.size() - 5, 3));
  EXPECT_FALSE(deleteOffered);
  EXPECT_EQ(storedLists()->currentRow(), 0);

  // Triggered all the same (a stale shortcut): nothing is asked and the file stays.
  menu().deleteAction().trigger();
  // The own list is refused before any question, so the hook is never called.
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_TRUE(fs::exists(listFolder() / "Bob.Course.List.csv"));

  // Whether delete is enabled follows the selection: a friend's entry enables it and no selection
  // disables it.
  select(QStringLiteral("carl"));
  EXPECT_TRUE(menu().deleteAction().isEnabled());
  storedLists()->clearSelection();
  EXPECT_FALSE(menu().deleteAction().isEnabled());
}

TEST_F(StoredListsMenuTest, ADeletionIsAskedAndOnlyAYesDeletesTheFileThenTheListsAreReadAgain) {
  select(QStringLiteral("carl"));
  // A No leaves both the file and the entries as they were.
  answer = false;
  menu().deleteAction().trigger();
  ASSERT_EQ(questions.size(), 1);
  EXPECT_EQ(questions.front(), StoredListsMenu::deleteQuestionText(QStringLiteral("carl")));
  EXPECT_TRUE(questions.front().startsWith(QStringLiteral("Delete the stored course list of carl?")));
  EXPECT_EQ(test::fileContent(listFolder() / "carl.course.list.csv"), "Old Carl\r\n");
  // The order Bob, carl, Zed ignores letter case; in byte order Zed would come before carl.
  EXPECT_EQ(storedPlayers(storedLists()),
            (QStringList{QStringLiteral("Bob"), QStringLiteral("carl"), QStringLiteral("Zed")}));

  answer = true;
  menu().deleteAction().trigger();
  EXPECT_EQ(questions.size(), 2);
  EXPECT_FALSE(fs::exists(listFolder() / "carl.course.list.csv"));
  EXPECT_EQ(storedPlayers(storedLists()), (QStringList{QStringLiteral("Bob"), QStringLiteral("Zed")}));
  // Deleting carl's list leaves the other friend's file untouched.
  EXPECT_EQ(test::fileContent(listFolder() / "Zed.Course.List.csv"), "Amber Ridge\r\n");
  EXPECT_TRUE(gui.messages.shown.empty());
}

TEST_F(StoredListsMenuTest, AListChangedWhileTheQuestionWasOpenIsKeptAndTheReasonTold) {
  select(QStringLiteral("Zed"));
  const fs::path zed = listFolder() / "Zed.Course.List.csv";
  answer = true;
  // Changes both the content and the time, moving it 48 hours on, so the file no longer matches
  // the entry that was shown.
  onQuestion = [&] {
    // Zed's list arrives again meanwhile: another date, another list.
    std::ofstream(zed, std::ios::binary | std::ios::trunc) << "Amber Ridge\r\nCedar Hollow\r\n";
    fs::last_write_time(zed, fs::last_write_time(zed) + std::chrono::hours(48));
  };
  const QString entryBefore = storedLists()->currentItem()->text();
  // Cleared here so the single message counted below can only come from this deletion.
  gui.messages.clear();
  menu().deleteAction().trigger();
  EXPECT_EQ(test::fileContent(zed), "Amber Ridge\r\nCedar Hollow\r\n");
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_EQ(gui.messages.texts().front(),
            "The list Zed is no longer in the list folder as shown (it was deleted or changed meanwhile), so "
            "nothing was deleted.");
  // The lists are read again: Zed's entry shows the new date.
  const auto row = storedPlayers(storedLists()).indexOf(QStringLiteral("Zed"));
  ASSERT_GE(row, 0);
  EXPECT_NE(storedLists()->item(static_cast<int>(row))->text(), entryBefore);
}

TEST_F(StoredListsMenuTest, ShowListFolderOpensTheFoldersUrlAndSaysWhenNoFileManagerStarts) {
  menu().showFolderAction().trigger();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened.front(), QUrl::fromLocalFile(QString::fromStdString(listFolder().string())))
      << opened.front().toString().toStdString() << " " << listFolder();
  EXPECT_TRUE(gui.messages.shown.empty());

  // The same action, now with no file manager starting.
  openerStarts = false;
  menu().showFolderAction().trigger();
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_EQ(gui.messages.texts().front(),
            "No file manager could be started to show the list folder C:\\Tarvesk PGA List\\.");
}

TEST_F(StoredListsMenuTest, RefreshShowsAListAddedMeanwhileAndKeepsTheSelection) {
  select(QStringLiteral("Zed"));
  // Written behind the program's back; the entries only show it after Refresh.
  std::ofstream(listFolder() / "Amy.Course.List.csv", std::ios::binary) << "Amber Ridge\r\n";
  EXPECT_FALSE(storedPlayers(storedLists()).contains(QStringLiteral("Amy")));
  menu().refreshAction().trigger();
  EXPECT_EQ(storedPlayers(storedLists()),
            (QStringList{QStringLiteral("Amy"), QStringLiteral("Bob"), QStringLiteral("carl"), QStringLiteral("Zed")}));
  // The selection is found again by player name after the entries are rebuilt.
  EXPECT_EQ(storedLists()->currentItem()->text().section(QStringLiteral("  "), 0, 0), QStringLiteral("Zed"));
}

}  // namespace
}  // namespace fwx
