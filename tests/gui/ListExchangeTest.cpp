/*
 * Drives the main window's list exchange end to end: importing received course lists picked in a
 * chooser or dropped on the window, and saving the player's own list where the user says. The
 * fixture writes a prefix with two courses, the identity Bob and two stored lists. It then
 * replaces each exchange dialog with a lambda that records what it was asked and answers from
 * fields the test sets beforehand. Tests put files in a temporary received folder, trigger an
 * action, then check the single summary message, the list folder on disk and Lists Stored. The
 * last tests run the standard dialogs themselves, answering them from a zero-delay timer once they
 * are modal.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "GuiSession.h"
#include "WindowTestHelpers.h"
#include "exchange/ListImport.h"
#include "exchange/ui/ExchangeDialogs.h"
#include "fixture/PrefixBuilder.h"
#include "mainwindow/ui/MainWindow.h"
#include "platform/files/FileDates.h"
#include "support/FileContent.h"
#include "support/TempFolder.h"

// Received course lists imported from the main window's File menu or dropped on it, and the
// own list saved elsewhere: the real windows, the dialogs answered by the test.
namespace fwx {
namespace {

using test::click;
using test::part;
namespace fs = std::filesystem;

// The name-rule message the import summary test expects first, shown because the first answered
// name, "Dave Smith", holds a space; the lone \r belongs to the message text.
constexpr const char* kRuleMessage = "You may only use Letters\ror Numbers and only a single word.";

// Every row's text in display order; an empty widget gives an empty list.
QStringList items(const QListWidget* list) {
  QStringList out;
  for (int row = 0; row < list->count(); ++row) out << list->item(row)->text();
  return out;
}

// The player names of the stored-list entries.
QStringList storedPlayers(const QListWidget* list) {
  QStringList out;
  // A stored-list row reads "player  date" with two spaces between, so the part before the first
  // double space is the player: "Zed  <date>" gives "Zed". A row without a double space comes back
  // whole.
  for (const QString& entry : items(list)) out << entry.section(QStringLiteral("  "), 0, 0);
  return out;
}

// Goes through the narrow std::string form of the path, so the names used here are plain ASCII.
QString qtPath(const fs::path& path) { return QString::fromStdString(path.string()); }

// Each test gets a fresh temporary folder and GUI session. The dialog lambdas capture this, so the
// answer fields below must be set before an action is triggered, and the record fields are read
// after it returns.
class ListExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::PrefixBuilder builder(gui.prefixRoot());
    for (const char* name : {"Amber Ridge", "Cedar Hollow"}) {
      fixture::Course course;
      course.name = name;
      builder.addCourse(course);
    }
    builder.setIdentity("Bob");
    // Stored under lower-case and mixed-case spellings, so received files named Carl or CARL must
    // match them regardless of case; the first import test shows the old lower-case file replaced
    // and removed.
    builder.addListFolderFile("carl.course.list.csv", "Old Carl\r\n");
    builder.addListFolderFile("Zed.Course.List.csv", "Amber Ridge\r\n");
    builder.write();
    // receive() writes straight into this folder, and std::ofstream does not create missing
    // directories.
    fs::create_directories(received());
    ExchangeDialogs dialogs;
    // An empty chosen list stands for a cancelled chooser, as the second test relies on; the count
    // lets tests prove the chooser was or was not used, as with a drop.
    dialogs.chooseReceivedLists = [this](QWidget* parent) {
      EXPECT_EQ(parent, &main());
      ++chooserShown;
      return chosen;
    };
    // The suggested path is kept for checking; an empty saveTarget acts as Cancel, and the save
    // test relies on that.
    dialogs.chooseSaveFile = [this](QWidget*, const QString&, const QString& suggested) {
      suggestedSave = suggested;
      return saveTarget;
    };
    // The question is recorded before onNameAsked runs, so a hook can change the disk while the
    // import is still waiting. Answers are consumed in order, and once none are left the lambda
    // returns nullopt, as Cancel would.
    dialogs.askPlayerName = [this](QWidget*, const NameQuestion& question) -> std::optional<QString> {
      namesAsked.push_back(question);
      if (onNameAsked) onNameAsked();
      if (nameAnswers.empty()) return std::nullopt;
      QString answer = nameAnswers.takeFirst();
      return answer;
    };
    // Every replace question in one test gets the same answer.
    dialogs.askReplace = [this](QWidget*, const ReplaceQuestion& question) {
      replacesAsked.push_back(question);
      return replaceAnswer;
    };
    // Installed before start(), so the dialogs are in place from the first action.
    gui.windows().setExchangeDialogs(dialogs);
    ASSERT_TRUE(gui.start());
    ASSERT_TRUE(main().isVisible());
  }

  MainWindow& main() { return gui.windows().mainWindow(); }
  QListWidget* storedLists() { return part<QListWidget>(main(), "storedLists"); }
  fs::path listFolder() { return gui.host("C:\\Tarvesk PGA List\\"); }
  fs::path received() { return folder.path() / "received"; }
  // Binary mode keeps the bytes exactly as given, \r\n included; the Qt path returned is what the
  // chooser would hand back.
  QString receive(const std::string& name, const std::string& bytes) {
    std::ofstream(received() / name, std::ios::binary) << bytes;
    return qtPath(received() / name);
  }

  // Declared before gui, so the session is destroyed before its temporary folder.
  test::TempFolder folder;
  test::GuiSession gui;
  QStringList chosen;
  int chooserShown = 0;
  QString suggestedSave;
  QString saveTarget;
  std::vector<NameQuestion> namesAsked;
  QStringList nameAnswers;
  std::function<void()> onNameAsked;
  std::vector<ReplaceQuestion> replacesAsked;
  bool replaceAnswer = false;
};

// Files whose names differ in letter case alone: a Windows folder cannot hold them.
#ifndef _WIN32
TEST_F(ListExchangeTest, ImportedListsAppearInListsStoredAndOneMessageSaysWhatBecameOfEachFile) {
  // What the player had going on stays: a player in the game and the installed courses.
  storedLists()->setCurrentRow(static_cast<int>(storedPlayers(storedLists()).indexOf(QStringLiteral("Zed"))));
  // Adds the selected Zed to Players in Game, so the test can show that the import leaves that
  // list alone.
  click(part<QPushButton>(main(), "addButton"));
  const QStringList coursesBefore = items(part<QListWidget>(main(), "installedCourses"));
  const std::string ownBefore = test::fileContent(listFolder() / "Bob.Course.List.csv");
  EXPECT_EQ(storedPlayers(storedLists()),
            (QStringList{QStringLiteral("Bob"), QStringLiteral("carl"), QStringLiteral("Zed")}));

  const fs::path huge = received() / "Huge.Course.List.csv";
  std::ofstream(huge).close();
  // One byte over the limit: 16 * 1024 * 1024 + 1 = 16,777,217, the count the refusal message
  // quotes.
  fs::resize_file(huge, std::size_t{16} * 1024 * 1024 + 1);
  // The summary reports files in this order. Alice uses bare \n with no final break and is still
  // imported; "from dave.txt" does not follow the naming pattern, so a name is asked; BOB is the
  // player's own name in another case; Carl meets the stored carl.
  chosen = {receive("Alice.Course.List.csv", "Pebble Cove\nDune Links"),
            receive("from dave.txt", "Amber Ridge\r\n"),
            receive("BOB.course.list.csv", "Not mine\r\n"),
            receive("photo.png", std::string("\x89PNG\0\0", 6)),
            qtPath(huge),
            receive("Carl.Course.List.csv", "New Carl\r\n")};
  // "Dave Smith" breaks the single-word rule, so the rule message is shown and the name is asked
  // again, and "Dave" is taken; that is why two name questions are expected.
  nameAnswers = {QStringLiteral("Dave Smith"), QStringLiteral("Dave")};
  replaceAnswer = true;
  // Drops whatever the start-up showed, so only the import's messages are compared.
  gui.messages.clear();
  part<QAction>(main(), "importListsAction")->trigger();

  // One chooser serves all six files.
  EXPECT_EQ(chooserShown, 1);
  ASSERT_EQ(namesAsked.size(), 2u);
  EXPECT_EQ(namesAsked[0].fileName, "from dave.txt");
  // Only Carl's file meets an existing list; the file bearing the player's own name is refused
  // without a question.
  ASSERT_EQ(replacesAsked.size(), 1u);
  EXPECT_EQ(replacesAsked[0].player, "Carl");
  EXPECT_FALSE(replacesAsked[0].storedDate.empty());
  EXPECT_FALSE(replacesAsked[0].receivedDate.empty());
  EXPECT_EQ(gui.messages.texts(),
            (std::vector<std::string>{
                kRuleMessage,
                "Received course lists: 2 imported, 1 replaced, 0 skipped, 3 refused.\r\n"
                "Alice.Course.List.csv: imported as the course list of Alice.\r\n"
                "from dave.txt: imported as the course list of Dave.\r\n"
                "BOB.course.list.csv: refused: it bears your own name, BOB, and your own course list is only ever "
                "written from your installed courses.\r\n"
                "photo.png: refused: it is not a text file (binary data at byte 5).\r\n"
                "Huge.Course.List.csv: refused: it holds 16,777,217 bytes, more than the 16,777,216 bytes (16 MB) a "
                "course list may hold.\r\n"
                "Carl.Course.List.csv: replaced the stored course list of Carl."}));

  EXPECT_EQ(test::fileContent(listFolder() / "Alice.Course.List.csv"), "Pebble Cove\nDune Links");
  EXPECT_EQ(test::fileContent(listFolder() / "Dave.Course.List.csv"), "Amber Ridge\r\n");
  EXPECT_EQ(test::fileContent(listFolder() / "Carl.Course.List.csv"), "New Carl\r\n");
  // The replaced list now uses the received spelling; the old lower-case file is gone rather than
  // left beside it.
  EXPECT_FALSE(fs::exists(listFolder() / "carl.course.list.csv"));
  // The own list is never overwritten by an import.
  EXPECT_EQ(test::fileContent(listFolder() / "Bob.Course.List.csv"), ownBefore);

  // Lists Stored read again as RESET reads it; the rest as it was, the selection kept.
  EXPECT_EQ(storedPlayers(storedLists()),
            (QStringList{QStringLiteral("Alice"), QStringLiteral("Bob"), QStringLiteral("Carl"), QStringLiteral("Dave"),
                         QStringLiteral("Zed")}));
  ASSERT_NE(storedLists()->currentItem(), nullptr);
  // The row is matched by its text, since the new names shift the rows under it.
  EXPECT_TRUE(storedLists()->currentItem()->text().startsWith(QStringLiteral("Zed  ")));
  EXPECT_EQ(items(part<QListWidget>(main(), "playersInGame")), QStringList{QStringLiteral("Zed")});
  EXPECT_EQ(items(part<QListWidget>(main(), "installedCourses")), coursesBefore);

  // The new list is one like any other: View List shows it.
  storedLists()->setCurrentRow(static_cast<int>(storedPlayers(storedLists()).indexOf(QStringLiteral("Alice"))));
  // View List puts the stored list in the first list, sorted, even though the file holds no final
  // line break.
  click(part<QPushButton>(main(), "viewListButton"));
  EXPECT_EQ(items(part<QListWidget>(main(), "installedCourses")),
            (QStringList{QStringLiteral("Dune Links"), QStringLiteral("Pebble Cove")}));
}
#endif

TEST_F(ListExchangeTest, SkipKeepsTheStoredListAndCancellingTheChooserDoesNothing) {
  // Empty means the chooser was cancelled: no summary at all, not even one of zeros.
  chosen = {};
  part<QAction>(main(), "importListsAction")->trigger();
  EXPECT_EQ(chooserShown, 1);
  EXPECT_TRUE(gui.messages.shown.empty());

  const QStringList before = items(storedLists());
  // Upper case on purpose: it has to match the stored carl list.
  chosen = {receive("CARL.Course.List.csv", "New Carl\r\n")};
  replaceAnswer = false;
  part<QAction>(main(), "importListsAction")->trigger();
  ASSERT_EQ(replacesAsked.size(), 1u);
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"Received course lists: 0 imported, 0 replaced, 1 skipped, "
                                                           "0 refused.\r\nCARL.Course.List.csv: skipped: the stored "
                                                           "course list of CARL is kept."});
  // Skip leaves the old file in place under its old spelling.
  EXPECT_EQ(test::fileContent(listFolder() / "carl.course.list.csv"), "Old Carl\r\n");
  EXPECT_EQ(items(storedLists()), before);
}

TEST_F(ListExchangeTest, AReceivedListKeepsItsDateAndTheSameListAgainIsAlreadyUpToDate) {
  // Saved by a Linux editor in UTF-8 a week before it arrives.
  const QString sent = receive("Alice.Course.List.csv", "Ch\xC3\xA2teau Vert\nAmber Ridge\n");
  const TimePoint made = fixture::utcTime(2026, 11, 24, 19, 45);
  // Sets the received file's modification time so the stored copy can be checked for the same
  // date.
  fs::last_write_time(received() / "Alice.Course.List.csv", std::chrono::file_clock::from_sys(made));
  chosen = {sent};
  part<QAction>(main(), "importListsAction")->trigger();
  EXPECT_EQ(gui.messages.texts(),
            std::vector<std::string>{"Received course lists: 1 imported, 0 replaced, 0 skipped, 0 refused.\r\n"
                                     "Alice.Course.List.csv: imported as the course list of Alice, converted from "
                                     "UTF-8."});
  // Stored converted, as the summary says, with the \n line ends kept as received.
  EXPECT_EQ(test::fileContent(listFolder() / "Alice.Course.List.csv"), "Ch\xE2teau Vert\nAmber Ridge\n");
  // Lists Stored shows the sender's date.
  EXPECT_TRUE(items(storedLists()).contains(QString::fromStdString("Alice  " + dateTimeText(made))))
      << items(storedLists()).join(QStringLiteral(" | ")).toStdString();

  // The same file again: said, not asked, and the stored list stays as it is.
  gui.messages.clear();
  // Chosen still holds the same file; identical content is reported, not asked about.
  part<QAction>(main(), "importListsAction")->trigger();
  EXPECT_TRUE(replacesAsked.empty());
  EXPECT_EQ(gui.messages.texts(),
            std::vector<std::string>{"Received course lists: 0 imported, 0 replaced, 1 already up to date, 0 skipped, "
                                     "0 refused.\r\nAlice.Course.List.csv: already up to date: the stored course "
                                     "list of Alice is the same."});
  // Neither import changed the stored file's date from the received one.
  EXPECT_EQ(lastModified(listFolder() / "Alice.Course.List.csv"), made);
}

TEST_F(ListExchangeTest, AFileThatVanishesWhileTheImportAsksIsRefusedWithItsName) {
  const QString later = receive("Erin.Course.List.csv", "Gone\r\n");
  // The first name does not follow the naming pattern, so the import stops on a name question
  // before it reaches the second file.
  chosen = {receive("odd name.csv", "Amber Ridge\r\n"), later};
  nameAnswers = {QStringLiteral("Finn")};
  // While the question about the first file waits, the second one is deleted.
  onNameAsked = [&] { QFile::remove(later); };
  part<QAction>(main(), "importListsAction")->trigger();
  EXPECT_EQ(gui.messages.texts(),
            std::vector<std::string>{"Received course lists: 1 imported, 0 replaced, 0 skipped, 1 refused.\r\n"
                                     "odd name.csv: imported as the course list of Finn.\r\n"
                                     "Erin.Course.List.csv: refused: it is no longer there."});
  EXPECT_TRUE(storedPlayers(storedLists()).contains(QStringLiteral("Finn")));
  EXPECT_FALSE(storedPlayers(storedLists()).contains(QStringLiteral("Erin")));
}

TEST_F(ListExchangeTest, FilesDroppedOnTheMainWindowAreImported) {
  // The test owns the MIME data; the events only borrow it, so it must outlive both sends.
  auto data = std::make_unique<QMimeData>();
  data->setUrls({QUrl::fromLocalFile(receive("Gina.Course.List.csv", "Amber Ridge\r\n"))});
  // Dropped on a list inside the window, as a player drops files anywhere on it: the event
  // goes up to the first widget that takes drops, the window.
  QWidget* target = storedLists()->viewport();
  const QPoint centre = target->rect().center();
  // Sent to the viewport of a child list. Accepted here means the event reached the window, the
  // first widget up the chain that takes drops.
  QDragEnterEvent enter(centre, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(centre), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
  EXPECT_TRUE(drop.isAccepted());
  // No summary yet, because the import waits until the drop has finished.
  EXPECT_TRUE(gui.messages.shown.empty());
  QCoreApplication::processEvents();  // the import runs once the drop is over

  EXPECT_EQ(test::fileContent(listFolder() / "Gina.Course.List.csv"), "Amber Ridge\r\n");
  EXPECT_TRUE(storedPlayers(storedLists()).contains(QStringLiteral("Gina")));
  EXPECT_EQ(gui.messages.texts(), std::vector<std::string>{"Received course lists: 1 imported, 0 replaced, 0 skipped, "
                                                           "0 refused.\r\nGina.Course.List.csv: imported as the "
                                                           "course list of Gina."});
  EXPECT_EQ(chooserShown, 0);

  // The name box passes files on to the window instead of taking their names as text.
  auto again = std::make_unique<QMimeData>();
  again->setUrls({QUrl::fromLocalFile(receive("Hugo.Course.List.csv", "Cedar Hollow\r\n"))});
  // Text is set as well, so a line edit that took drops itself would paste it into the name box.
  again->setText(QStringLiteral("file:///Hugo.Course.List.csv"));
  QWidget* nameBox = part<QLineEdit>(main(), "playerName");
  QDragEnterEvent enterName(nameBox->rect().center(), Qt::CopyAction, again.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(nameBox, &enterName);
  EXPECT_TRUE(enterName.isAccepted());
  QDropEvent onName(QPointF(nameBox->rect().center()), Qt::CopyAction, again.get(), Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(nameBox, &onName);
  QCoreApplication::processEvents();
  // The name box still holds the player's name: the drop went on to the window.
  EXPECT_EQ(part<QLineEdit>(main(), "playerName")->text(), QStringLiteral("Bob"));
  EXPECT_TRUE(storedPlayers(storedLists()).contains(QStringLiteral("Hugo")));

  // What is not a file here is not taken.
  const QPoint middle = main().rect().center();
  auto web = std::make_unique<QMimeData>();
  // A URL that is not a local file.
  web->setUrls({QUrl(QStringLiteral("https://example.org/Hana.Course.List.csv"))});
  QDragEnterEvent webEnter(middle, Qt::CopyAction, web.get(), Qt::LeftButton, Qt::NoModifier);
  // Cleared first so that only an explicit accept by the window can make the check fail.
  webEnter.setAccepted(false);
  QApplication::sendEvent(&main(), &webEnter);
  EXPECT_FALSE(webEnter.isAccepted());
  auto text = std::make_unique<QMimeData>();
  text->setText(QStringLiteral("Amber Ridge"));
  QDragEnterEvent textEnter(middle, Qt::CopyAction, text.get(), Qt::LeftButton, Qt::NoModifier);
  textEnter.setAccepted(false);
  QApplication::sendEvent(&main(), &textEnter);
  EXPECT_FALSE(textEnter.isAccepted());
}

TEST_F(ListExchangeTest, SaveMyCourseListAsWritesTheOwnListsBytesWhereTheUserSays) {
  // A subfolder that the test creates, so only the action itself can put the file there.
  const fs::path target = folder.path() / "Sent" / "for friends.csv";
  fs::create_directories(target.parent_path());
  saveTarget = qtPath(target);
  part<QAction>(main(), "saveOwnListAction")->trigger();
  // The suggestion is the own list's file name in the Documents folder.
  EXPECT_EQ(suggestedSave, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                               .filePath(QStringLiteral("Bob.Course.List.csv")));
  EXPECT_EQ(test::fileContent(target), test::fileContent(listFolder() / "Bob.Course.List.csv"));
  // The own list as start-up wrote it: the installed courses, sorted, each ending in \r\n.
  EXPECT_EQ(test::fileContent(target), "Amber Ridge\r\nCedar Hollow\r\n");
  // A successful save shows no message.
  EXPECT_TRUE(gui.messages.shown.empty());

  // Cancelled: nothing written.
  saveTarget.clear();
  fs::remove(target);
  part<QAction>(main(), "saveOwnListAction")->trigger();
  EXPECT_FALSE(fs::exists(target));

  // No own list: said, and no dialog.
  fs::remove(listFolder() / "Bob.Course.List.csv");
  suggestedSave.clear();
  saveTarget = qtPath(target);
  part<QAction>(main(), "saveOwnListAction")->trigger();
  EXPECT_TRUE(suggestedSave.isEmpty());
  EXPECT_FALSE(fs::exists(target));
  // The message names the list by its path as the game sees it, not by the host path.
  EXPECT_EQ(gui.messages.texts(),
            std::vector<std::string>{"Your course list C:\\Tarvesk PGA List\\Bob.Course.List.csv is not there, so "
                                     "there is nothing to save. RESET writes it again from your installed courses."});
}

// The program's own question boxes, answered as a player answers them once they are up.
template <class Dialog>
void answerWhenShown(const std::function<void(Dialog&)>& answer) {
  // Queued before the dialog's exec starts, so the timer fires inside the dialog's own event loop,
  // once it is the active modal widget. Call this just before the call that shows the dialog, or
  // that call blocks with nobody to answer it. A failed ASSERT here leaves only the lambda.
  QTimer::singleShot(0, qApp, [answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answer(*dialog);
  });
}

// Matches the visible text, mnemonic ampersand included, as in "&Skip"; with no such button it
// records a failure and returns nullptr.
QPushButton* buttonNamed(QMessageBox& box, const QString& text) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == text) return qobject_cast<QPushButton*>(button);
  }
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

TEST(ExchangeDialogs, ReplaceOrSkipShowsBothDatesAndSkipIsTheDefault) {
  const ExchangeDialogs dialogs = standardExchangeDialogs();
  // By the checks below, the first date string is shown as Received and the second as Stored.
  const ReplaceQuestion question{"Carl",
                                 "Carl.Course.List.csv",
                                 "C:\\Tarvesk PGA List\\Carl.Course.List.csv",
                                 "01/12/2026 09:00:00",
                                 "03/02/2011 10:30:00",
                                 2,
                                 1};
  QString shown;
  answerWhenShown<QMessageBox>([&](QMessageBox& box) {
    shown = box.text();
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Tarvesk's Fairwaydex"));
    // Skip is the default, so pressing Enter in this box keeps the stored list.
    EXPECT_EQ(box.defaultButton(), buttonNamed(box, QStringLiteral("&Skip")));
    buttonNamed(box, QStringLiteral("&Replace"))->click();
  });
  EXPECT_TRUE(dialogs.askReplace(nullptr, question));
  // The box shows exactly the text built by replaceQuestionText for the same question.
  EXPECT_EQ(shown, QString::fromStdString(replaceQuestionText(question)));
  EXPECT_TRUE(shown.contains(QStringLiteral("Stored: 03/02/2011 10:30:00")));
  EXPECT_TRUE(shown.contains(QStringLiteral("Received: 01/12/2026 09:00:00")));

  answerWhenShown<QMessageBox>([](QMessageBox& box) { buttonNamed(box, QStringLiteral("&Skip"))->click(); });
  EXPECT_FALSE(dialogs.askReplace(nullptr, question));
}

TEST(ExchangeDialogs, ThePlayerNameQuestionOffersTheSuggestionAndCancelGivesNothing) {
  const ExchangeDialogs dialogs = standardExchangeDialogs();
  // The suggestion arrives pre-typed in the box, and the label names the received file.
  answerWhenShown<QInputDialog>([](QInputDialog& dialog) {
    EXPECT_EQ(dialog.textValue(), QStringLiteral("dave"));
    EXPECT_TRUE(dialog.labelText().contains(QStringLiteral("dave_courses.txt")));
    dialog.setTextValue(QStringLiteral("Dave"));
    dialog.accept();
  });
  // Accepting gives back whatever was in the box at that moment, not the suggestion.
  EXPECT_EQ(dialogs.askPlayerName(nullptr, {"dave_courses.txt", "dave"}), QStringLiteral("Dave"));
  answerWhenShown<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(dialogs.askPlayerName(nullptr, {"dave_courses.txt", "dave"}), std::nullopt);
}

// A label as the player reads it: its text as typed, line breaks included, whatever it holds
// (a label in Qt's automatic format turns text that looks like markup into rich text).
bool showsPlainText(const QLabel& label) {
  // Plain text counts, and so does automatic format as long as Qt's rich-text guess rejects the
  // text.
  return label.textFormat() == Qt::PlainText ||
         (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

TEST(ExchangeDialogs, NamesInTheQuestionsShowAsTheyAreSpelled) {
  const ExchangeDialogs dialogs = standardExchangeDialogs();
  const ReplaceQuestion question{"Eve",
                                 "<i>Eve.Course.List.csv",
                                 "C:\\Tarvesk PGA List\\Eve.Course.List.csv",
                                 "01/12/2026 09:00:00",
                                 "03/02/2011 10:30:00",
                                 2,
                                 1};
  answerWhenShown<QMessageBox>([](QMessageBox& box) {
    // qt_msgbox_label is the object name of the label inside a QMessageBox that holds its text.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(showsPlainText(*label));
    EXPECT_TRUE(label->text().contains(QStringLiteral("(<i>Eve.Course.List.csv)")));
    buttonNamed(box, QStringLiteral("&Skip"))->click();
  });
  EXPECT_FALSE(dialogs.askReplace(nullptr, question));

  answerWhenShown<QInputDialog>([](QInputDialog& dialog) {
    // Every label in the input dialog is checked, not only the prompt.
    const auto labels = dialog.findChildren<QLabel*>();
    ASSERT_FALSE(labels.isEmpty());
    for (const QLabel* label : labels) EXPECT_TRUE(showsPlainText(*label)) << label->text().toStdString();
    EXPECT_TRUE(dialog.labelText().startsWith(QStringLiteral("The file <b>bold</b> list.csv is not named")));
    dialog.reject();
  });
  // An empty suggestion still brings up the question.
  EXPECT_EQ(dialogs.askPlayerName(nullptr, {"<b>bold</b> list.csv", ""}), std::nullopt);
}

// Many files at once: after a moment a progress dialog shows how far the import is, the window
// answers all along, and Cancel stops it after the file in hand: the files before are imported,
// the others left alone, and the summary says so.
TEST_F(ListExchangeTest, ACancelledImportStoresTheFilesBeforeItAndSaysSo) {
  // Forty files, enough to reach the progress dialog and cancel part way.
  for (int n = 0; n < 40; ++n) chosen << receive("P" + std::to_string(n) + ".Course.List.csv", "Amber Ridge\r\n");
  int turns = 0;
  // A zero-interval timer fires once on each turn of the event loop, so turns counts how often the
  // window got to process events during the import.
  QTimer ticking;
  QObject::connect(&ticking, &QTimer::timeout, [&] { ++turns; });
  ticking.start(0);
  int turnsBeforeCancel = -1;
  // The dialog shows at the first turn, the window turns after every file.
  gui.windows().setImportTiming({std::chrono::milliseconds(0), std::chrono::milliseconds(0)}, [&](std::size_t done) {
    if (done != 12) return;
    auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(progress, nullptr) << "the progress shows";
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->maximum(), 40);
    // The turn count taken just before Cancel, while the import is still running.
    turnsBeforeCancel = turns;
    auto* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    // Clicking Cancel stops the import after the file in hand, so the files done so far, 12, are
    // stored and the other 28 are not.
    cancel->click();
  });
  part<QAction>(main(), "importListsAction")->trigger();
  ticking.stop();
  EXPECT_GE(turnsBeforeCancel, 5) << "the window answered while the files were imported";
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  const std::string summary = gui.messages.texts().front();
  // Only the summary's first line is compared; the per-file lines follow the first \r.
  EXPECT_EQ(summary.substr(0, summary.find('\r')),
            "Received course lists: 12 imported, 0 replaced, 0 skipped, 0 refused. Cancelled after 12 of 40 files: the "
            "other 28 were not imported.");
  const QStringList players = storedPlayers(storedLists());
  for (int n = 0; n < 40; ++n) {
    const QString player = QStringLiteral("P%1").arg(n);
    // Exactly P0 to P11 are stored, in the list and on disk.
    EXPECT_EQ(players.contains(player), n < 12) << player.toStdString();
    EXPECT_EQ(fs::exists(listFolder() / (player.toStdString() + ".Course.List.csv")), n < 12);
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the progress is gone";
}

// A few files: no progress dialog, the summary as ever.
TEST_F(ListExchangeTest, AFewFilesShowNoProgress) {
  chosen << receive("Amy.Course.List.csv", "Amber Ridge\r\n");
  bool progressShown = false;
  // Default timings with a single file; the callback watches, after each file, whether a progress
  // dialog is visible among the main window's children.
  gui.windows().setImportTiming({}, [&](std::size_t) {
    const auto* progress = main().findChild<QProgressDialog*>();
    progressShown = progressShown || (progress != nullptr && progress->isVisible());
  });
  part<QAction>(main(), "importListsAction")->trigger();
  EXPECT_FALSE(progressShown);
  EXPECT_EQ(gui.messages.texts(),
            std::vector<std::string>{"Received course lists: 1 imported, 0 replaced, 0 skipped, 0 refused.\r\n"
                                     "Amy.Course.List.csv: imported as the course list of Amy."});
}

}  // namespace
}  // namespace fwx
