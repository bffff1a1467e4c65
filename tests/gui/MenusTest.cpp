#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "GuiSession.h"
#include "WexPrefix.h"
#include "WindowTestHelpers.h"
#include "appearance/ui/AboutWindow.h"
#include "appearance/ui/CreditsWindow.h"
#include "appearance/ui/GuideWindow.h"
#include "courses/ui/LibraryCheckWindow.h"
#include "lacks/ui/WhoLacksWhatWindow.h"
#include "mainwindow/ui/MainWindow.h"
#include "mainwindow/ui/StoredListsMenu.h"
#include "widgets/LocalFile.h"

// The main window's menus as a player works them from the keyboard: Alt and a menu's letter
// opens it, an entry's letter runs that entry, which does what it says; and Help > About.
namespace fwx {
namespace {

namespace fs = std::filesystem;
using test::click;
using test::part;
using test::settle;

constexpr int kWait = 10000;  // ms: a deadline for what comes a moment later, never a pause

bool activate(QWidget& window) {
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window, kWait);
}

// The access key of a menu's or an entry's text ("Show List &Folder": F), or 0 for none.
int accessKey(const QString& text) {
  const QKeySequence key = QKeySequence::mnemonic(text);
  return key.isEmpty() ? 0 : key[0].key();
}

// The key as typed without Shift.
char lowerCase(char letter) { return static_cast<char>(QChar::toLower(static_cast<char16_t>(letter))); }

QString withoutMarks(const QString& text) {
  QString plain = text;
  return plain.remove(QLatin1Char('&'));
}

// Player Wex with Pine Valley and Amy's list (test::writeWexWithPineValley); the dialogs that
// would wait for the player are answered here and counted.
class Menus : public ::testing::Test {
 public:
  void SetUp() override {
    test::writeWexWithPineValley(gui.prefixRoot());
    gui.windows().setQuitHandler([this] { ++quits; });
    gui.windows().setExchangeDialogs({[this](QWidget*) {
                                        ++listsAskedFor;
                                        return QStringList();
                                      },
                                      [this](QWidget*, const QString&, const QString&) {
                                        ++savesAskedFor;
                                        return QString();
                                      },
                                      [](QWidget*, const NameQuestion&) { return std::optional<QString>(); },
                                      [](QWidget*, const ReplaceQuestion&) { return false; }});
    ASSERT_TRUE(gui.start());
    ASSERT_TRUE(main().isVisible());
    auto* storedListsMenu = main().findChild<StoredListsMenu*>(QStringLiteral("storedListsMenu"));
    ASSERT_NE(storedListsMenu, nullptr);
    storedListsMenu->setDeleteQuestion([this](QWidget*, const QString& question) {
      deleteQuestions << question;
      return false;
    });
    storedListsMenu->setFolderOpener([this](const QUrl& folder) {
      foldersOpened << folder;
      return true;
    });
  }

  MainWindow& main() { return gui.windows().mainWindow(); }
  QMenuBar* menuBar() { return part<QMenuBar>(main(), "menuBar"); }

  // Alt and the menu's letter, then the entry's letter, typed as the player types them.
  void choose(char menuKey, char entryKey) {
    ASSERT_TRUE(activate(main()));
    QWidget* focused = main().focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &main(), lowerCase(menuKey), Qt::AltModifier);
    QMenu* menu = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }, kWait))
        << "no menu opened";
    QTest::keyClick(menu, lowerCase(entryKey));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the letter ran no entry";
  }

  test::GuiSession gui;
  int quits = 0;
  int listsAskedFor = 0;
  int savesAskedFor = 0;
  QStringList deleteQuestions;
  QList<QUrl> foldersOpened;
};

TEST_F(Menus, EveryEntryHasAnAccessKeyOfItsOwnWithinItsMenuAndF1IsTheGuidesAlone) {
  std::map<int, QString> menuKeys;
  for (QAction* menuAction : menuBar()->actions()) {
    SCOPED_TRACE(menuAction->text().toStdString());
    const int menuKey = accessKey(menuAction->text());
    EXPECT_NE(menuKey, 0);
    EXPECT_TRUE(menuKeys.emplace(menuKey, menuAction->text()).second)
        << "shared with " << menuKeys[menuKey].toStdString();
    ASSERT_NE(menuAction->menu(), nullptr);
    std::map<int, QString> entryKeys;
    for (QAction* entry : menuAction->menu()->actions()) {
      if (entry->isSeparator()) continue;
      SCOPED_TRACE(entry->text().toStdString());
      const int key = accessKey(entry->text());
      EXPECT_NE(key, 0);
      EXPECT_TRUE(entryKeys.emplace(key, entry->text()).second) << "shared with " << entryKeys[key].toStdString();
    }
  }
  // F1 opens the player's guide, and nothing else.
  for (const QAction* action : main().findChildren<QAction*>()) {
    for (const QKeySequence& key : action->shortcuts()) {
      if (key == QKeySequence(Qt::Key_F1)) {
        EXPECT_EQ(action->objectName(), QStringLiteral("guideAction"));
      }
    }
  }
  EXPECT_EQ(part<QAction>(main(), "guideAction")->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(Menus, EachEntryReachedByItsKeysDoesWhatItSays) {
  // Amy's list is the one chosen in Lists Stored; Amy and Wex are in the game; a list copied
  // into the list folder by hand waits to be read.
  auto* stored = part<QListWidget>(main(), "storedLists");
  const auto amy = stored->findItems(QStringLiteral("Amy"), Qt::MatchStartsWith);
  ASSERT_EQ(amy.size(), 1);
  for (const QString& player : {QStringLiteral("Wex"), QStringLiteral("Amy")}) {
    stored->setCurrentItem(stored->findItems(player, Qt::MatchStartsWith).front());
    click(part<QPushButton>(main(), "addButton"));
  }
  stored->setCurrentItem(stored->findItems(QStringLiteral("Amy"), Qt::MatchStartsWith).front());
  const fs::path listFolder = gui.host(Workspace{}.listFolder);
  std::ofstream(listFolder / "Zed.Course.List.csv", std::ios::binary) << "Dune Links\r\n";
  QSignalSpy prefixChoices(&main(), &MainWindow::prefixChoiceRequested);

  // What a window the entry opened is, and its closing (which gives the main window back).
  const auto closes = [](QWidget* window) {
    if (window == nullptr) return false;
    const bool shown = window->isVisible();
    window->close();
    settle();
    return shown;
  };
  QString aboutQtTitle;
  const struct {
    char menu;
    char entry;
    const char* says;
    std::function<bool()> done;
  } entries[] = {
      {'F', 'I', "Import Received Lists...", [&] { return listsAskedFor == 1; }},
      {'F', 'S', "Save My Course List As...", [&] { return savesAskedFor == 1; }},
      {'F', 'P', "Choose Game Prefix...", [&] { return prefixChoices.count() == 1; }},
      {'F', 'D', "Delete Stored List...",
       [&] { return deleteQuestions == QStringList{StoredListsMenu::deleteQuestionText(QStringLiteral("Amy"))}; }},
      {'F', 'F', "Show List Folder",
       [&] { return foldersOpened.size() == 1 && localFilePath(foldersOpened.front()) == listFolder; }},
      {'F', 'R', "Refresh Stored Lists",
       [&] { return !stored->findItems(QStringLiteral("Zed"), Qt::MatchStartsWith).isEmpty(); }},
      {'G', 'W', "Who Lacks What...", [&] { return closes(gui.windows().whoLacksWhatWindow()); }},
      {'G', 'L', "Library Check...",
       [&] {
         LibraryCheckWindow* check = gui.windows().libraryCheckWindow();
         return check != nullptr && QTest::qWaitFor([check] { return !check->isChecking(); }, kWait) && closes(check);
       }},
      {'H', 'P', "Player's Guide", [&] { return closes(gui.windows().guideWindow()); }},
      {'H', 'C', "Credits...", [&] { return closes(gui.windows().creditsWindow()); }},
      {'H', 'A', "About Tarvesk's Fairwaydex", [&] { return closes(gui.windows().aboutWindow()); }},
      {'H', 'Q', "About Qt", [&] { return aboutQtTitle == QStringLiteral("About Qt"); }},
      {'F', 'Q', "Quit", [&] { return quits == 1 && !main().isVisible(); }},
  };
  // About Qt waits in a box of its own: it is read and closed as it comes up.
  QTimer aboutQtBox;
  QObject::connect(&aboutQtBox, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      aboutQtTitle = box->windowTitle();
      box->reject();
    }
  });
  aboutQtBox.start(20);

  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.says);
    ASSERT_TRUE(main().isEnabled());
    EXPECT_FALSE(entry.done());
    const auto menus = menuBar()->actions();
    const auto menu = std::find_if(menus.begin(), menus.end(),
                                   [&](QAction* action) { return accessKey(action->text()) == entry.menu; });
    ASSERT_NE(menu, menus.end());
    const auto offered = (*menu)->menu()->actions();
    EXPECT_TRUE(std::any_of(offered.begin(), offered.end(), [&](QAction* action) {
      return withoutMarks(action->text()) == QString::fromUtf8(entry.says) && accessKey(action->text()) == entry.entry;
    })) << "no entry of that name on that key";
    choose(entry.menu, entry.entry);
    EXPECT_TRUE(QTest::qWaitFor(entry.done, kWait));
  }
  EXPECT_TRUE(gui.messages.shown.empty());
}

TEST_F(Menus, CtrlQIsTheQuitOfTheFileMenuAndItsOnlyKey) {
  QAction* quit = part<QAction>(main(), "quitAction");
  EXPECT_EQ(quit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  int bound = 0;
  for (const QAction* action : main().findChildren<QAction*>()) bound += action->shortcuts().contains(quit->shortcut());
  EXPECT_EQ(bound, 1);
  ASSERT_TRUE(activate(main()));
  QTest::keyClick(&main(), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_EQ(quits, 1);
}

TEST_F(Menus, AboutTellsTheVersionWhereThePlayersFilesAreAndLeadsToTheCredits) {
  part<QAction>(main(), "aboutAction")->trigger();
  QPointer<AboutWindow> about = gui.windows().aboutWindow();
  ASSERT_FALSE(about.isNull());
  EXPECT_TRUE(about->isVisible());
  EXPECT_EQ(about->windowTitle(), QStringLiteral("About Tarvesk's Fairwaydex"));
  EXPECT_FALSE(main().isEnabled()) << "held like every window over it";
  EXPECT_EQ(part<QLabel>(*about, "version")->text(), QStringLiteral("Version " FWX_TEST_VERSION));

  // The prefix's folders where a file manager finds them: under drive_c, the link to it followed.
  const fs::path driveC = fs::canonical(gui.prefixRoot()) / "drive_c";
  EXPECT_EQ(part<QLabel>(*about, "programFolder")->text(),
            displayPath(driveC / "Program Files" / "Tarvesk's Fairwaydex"));
  EXPECT_EQ(part<QLabel>(*about, "listFolder")->text(), displayPath(driveC / "Tarvesk PGA List"));

  // Credits... opens the credits over it; each gives the one under it back as it closes.
  ASSERT_TRUE(activate(*about));
  click(part<QPushButton>(*about, "creditsButton"));
  QPointer<CreditsWindow> credits = gui.windows().creditsWindow();
  ASSERT_FALSE(credits.isNull());
  EXPECT_TRUE(credits->isVisible());
  EXPECT_FALSE(about->isEnabled());
  click(part<QPushButton>(*credits, "closeButton"));
  settle();
  EXPECT_TRUE(credits.isNull());
  EXPECT_TRUE(about->isEnabled());
  click(part<QPushButton>(*about, "closeButton"));
  settle();
  EXPECT_TRUE(about.isNull());
  EXPECT_TRUE(main().isEnabled());
  EXPECT_TRUE(gui.messages.shown.empty());
}

}  // namespace
}  // namespace fwx
