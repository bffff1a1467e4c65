// POSIX only (a list file named with "<", which Windows does not allow in a name).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <functional>

#include "GuiSession.h"
#include "WindowTestHelpers.h"
#include "fixture/PrefixBuilder.h"
#include "lacks/ui/WhoLacksWhatWindow.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/StoredListsMenu.h"
#include "widgets/MessageBoxes.h"

// Players' names and the list folder as the windows show and offer them: a name that looks like
// markup is shown as it is spelled, a name with a character no file name holds is offered as a
// file name without it, and a list folder that is gone is said to be gone.
namespace fwx {
namespace {

using test::click;
using test::part;
namespace fs = std::filesystem;

// A label as the player reads it: its text as typed, line breaks included (a label in Qt's
// automatic format turns text that looks like markup into rich text).
bool showsPlainText(const QLabel& label) {
  return label.textFormat() == Qt::PlainText ||
         (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
}

// Answers the message box once it is up, as a player answers it.
void answerWhenShown(const std::function<void(QMessageBox&)>& answer) {
  QTimer::singleShot(0, qApp, [answer] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    answer(*box);
  });
}

fixture::Course course(const std::string& name) {
  fixture::Course made;
  made.name = name;
  made.filename = "C:\\Golf\\" + name + ".crs";
  return made;
}

// Bob plays; Eve's list came as "<i>Eve.Course.List.csv", Zoe's as "Zo"e.Course.List.csv".
class NamesInWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::PrefixBuilder builder(gui.prefixRoot());
    for (const char* name : {"Amber Ridge", "Birch Flats"}) builder.addCourse(course(name));
    builder.setIdentity("Bob");
    builder.addListFolderFile("<i>Eve.Course.List.csv", "Amber Ridge\r\n");
    builder.addListFolderFile("Zo\"e.Course.List.csv", "Amber Ridge\r\nCedar Hollow\r\n");
    builder.write();
    ASSERT_TRUE(gui.start());
  }

  MainWindow& main() { return gui.windows().mainWindow(); }
  StoredListsMenu& menu() { return *main().findChild<StoredListsMenu*>(QStringLiteral("storedListsMenu")); }
  QListWidget* storedLists() { return part<QListWidget>(main(), "storedLists"); }

  void select(const QString& player) {
    auto* stored = storedLists();
    for (int row = 0; row < stored->count(); ++row) {
      if (stored->item(row)->text().startsWith(player + QStringLiteral("  "))) {
        stored->setCurrentRow(row);
        return;
      }
    }
    FAIL() << "no stored list of " << player.toStdString();
  }

  test::GuiSession gui;
};

TEST_F(NamesInWindowsTest, TheDeleteQuestionShowsANameThatLooksLikeMarkupAsItIsSpelled) {
  select(QStringLiteral("<i>Eve"));
  QString shown;
  bool plain = false;
  // The program's own question, answered Keep.
  answerWhenShown([&](QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    plain = showsPlainText(*label);
    shown = label->text();
    for (QAbstractButton* button : box.buttons()) {
      if (button->text() == QStringLiteral("&Keep")) button->click();
    }
  });
  menu().deleteAction().trigger();
  EXPECT_TRUE(plain) << "the name shows as it is spelled, the line breaks stay";
  EXPECT_EQ(shown, QStringLiteral("Delete the stored course list of <i>Eve?\n\nThe file goes from the list folder; "
                                  "<i>Eve can send the list again."));
  EXPECT_TRUE(fs::exists(gui.host("C:\\Tarvesk PGA List\\") / "<i>Eve.Course.List.csv"));
}

TEST(MessageBoxesPlainText, EveryMessageShowsItsTextAndDetailAsTheyAreSpelled) {
  for (const std::string& text : {std::string("The list <i>Eve.Course.List.csv cannot be read.\rSecond line."),
                                  std::string(400, 'x') + "\r<b>tall</b>\r" + std::string(80, '\r') + "end"}) {
    const auto box = messageBox(text, "Cannot read \"/home/<i>amy</i>/list.csv\": denied", nullptr);
    for (const QLabel* label : box->findChildren<QLabel*>()) {
      if (label->text().isEmpty()) continue;
      EXPECT_TRUE(showsPlainText(*label)) << label->objectName().toStdString() << ": " << label->text().toStdString();
    }
  }
}

TEST_F(NamesInWindowsTest, ShowListFolderOnAFolderThatIsGoneSaysSo) {
  QList<QUrl> opened;
  menu().setFolderOpener([&](const QUrl& folder) {
    opened << folder;
    return true;
  });
  const fs::path folder = gui.host("C:\\Tarvesk PGA List\\");
  fs::rename(folder, folder.parent_path() / "Old PGA List");
  menu().showFolderAction().trigger();
  EXPECT_TRUE(opened.isEmpty()) << "no file manager is asked to open nothing";
  ASSERT_EQ(gui.messages.shown.size(), 1u);
  EXPECT_EQ(gui.messages.shown[0].text,
            "The list folder C:\\Tarvesk PGA List\\ no longer exists, so it cannot be shown.");
}

// A friend's name with a '"' (a file dialog splits a name at it) or another character no file
// name holds is offered in a file name without it.
TEST_F(NamesInWindowsTest, SaveDialogsOfferFileNamesWithoutCharactersAFileNameCannotHold) {
  for (const char* player : {"Zo\"e", "<i>Eve"}) {
    select(QString::fromLatin1(player));
    click(part<QPushButton>(main(), "addButton"));
  }
  part<QAction>(main(), "whoLacksWhatAction")->trigger();
  WhoLacksWhatWindow* window = gui.windows().whoLacksWhatWindow();
  ASSERT_NE(window, nullptr);
  QStringList suggested;
  window->askWhereToSaveWith([&](QWidget*, const QString&, const QString& suggestion) {
    suggested << QString::fromStdString(fs::path(suggestion.toStdString()).filename().string());
    return QString();  // cancelled
  });
  auto* choice = part<QComboBox>(*window, "playerChoice");
  choice->setCurrentIndex(choice->findText(QStringLiteral("<i>Eve")));
  click(part<QPushButton>(*window, "saveButton"));
  auto* friends = part<QComboBox>(*window, "friendChoice");
  friends->setCurrentIndex(friends->findText(QStringLiteral("Zo\"e")));
  ASSERT_GE(friends->currentIndex(), 0);
  click(part<QPushButton>(*window, "saveMessageButton"));
  EXPECT_EQ(suggested,
            (QStringList{QStringLiteral("Courses _i_Eve lacks.csv"), QStringLiteral("Message for Zo_e.txt")}));
}

}  // namespace
}  // namespace fwx
