#pragma once

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

#include "text/Lines.h"

namespace fwx {

class ListBox;
struct Session;

// The main window: the player's name, the installed courses and libraries, the stored course
// lists and the players in the game. What it opens, it asks for by its signals.
class MainWindow : public QWidget {
  Q_OBJECT

 public:
  explicit MainWindow(Session& session, QWidget* parent = nullptr);

  // Rebuilds everything the window shows: colour (the number read for this load), name,
  // inventory, stored lists. What the first list shows, and so its caption, stays as it was.
  void load(int textColour);

  // What the first list holds; its frame's caption says which.
  enum class FirstListShows {
    InstalledCourses,  // "Installed Courses": a double-click opens the course's window
    StoredList,        // a stored player's list (View List), captioned with the player's name
    CommonCourses,     // the courses every player in the game has (COMPARE): "Compared List"
  };
  FirstListShows firstListShows() const { return firstListShows_; }

  // Beyond the classic window: a status line under the controls that names the prefix open
  // (hidden while the text is empty), and a menu bar (File, Game, Help) whose File menu asks for
  // the game's prefix again, offered only where there is a prefix to choose. Every entry of a
  // menu has an access key of its own within that menu.
  void showPrefixStatus(const QString& text);
  void offerPrefixChoice(bool offered);

  // Reads the list folder again into "Lists Stored" as RESET does, leaving the other lists as
  // they are (after an import). The selected player stays selected.
  void refreshStoredLists();

 Q_SIGNALS:
  // A double-click on an installed course: its name and the libraries installed here.
  void courseChosen(const std::string& course, const std::vector<std::string>& installedLibraries);
  // A double-click on an installed library.
  void libraryChosen(const std::string& library);
  void creditsRequested();
  // Help > About Tarvesk's Fairwaydex.
  void aboutRequested();
  // Help > Player's Guide (F1).
  void guideRequested();
  void coloursRequested();
  // RESET: the lists emptied and the installed courses back in the first list; the window
  // is to be loaded again.
  void reloadRequested();
  // QUIT, or the frame's close control.
  void quitRequested();
  // The player's identity is missing or spoilt: a name must be asked for.
  void nameNeeded();
  // The player double-clicked his name: it has been forgotten and a new one is to be asked for.
  void nameForgotten();
  // File > Choose Game Prefix...
  void prefixChoiceRequested();
  // File > Import Received Lists...
  void receivedListsImportRequested();
  // Files dropped on the window (local paths), to be imported as received lists.
  void receivedListsDropped(const QStringList& files);
  // File > Save My Course List As...
  void ownListSaveRequested();
  // Game > Library Check...: the libraries installed here, to check every course against.
  void libraryCheckRequested(const std::vector<std::string>& installedLibraries);
  // Game > Who Lacks What...: the players in game, in the order the box holds them.
  void whoLacksWhatRequested(const std::vector<std::string>& players);
  // COMPARE: the players in game, in the order the box holds them. Answered by showComparing(),
  // then showCommonCourses() or showComparisonFailed().
  void compareRequested(const std::vector<std::string>& players);

 public:
  // COMPARE's answer: "PLEASE WAIT" while the lists are read, then the courses every player in
  // the game has, or the list as it was when a list could not be read.
  void showComparing();
  void showCommonCourses(const Lines& commonCourses);
  void showComparisonFailed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void buildLayout();
  void connectHandlers();
  // Shortcuts and Enter on the lists (MainWindowKeys.cpp).
  void addKeys();
  void showInventory();
  void clearLists();
  void showFirstList(FirstListShows shows, std::string player = {});
  QString firstListCaption() const;
  std::string selectedStoredPlayer() const;

  void onViewListClicked();
  void onAddClicked();
  void onRemoveClicked();
  void onCompareClicked();
  void onResetClicked();
  void onInstalledCourseDoubleClicked();
  void onInstalledLibraryDoubleClicked();
  void onNameDoubleClicked();

  Session& session_;
  FirstListShows firstListShows_ = FirstListShows::InstalledCourses;
  std::string firstListPlayer_;          // whose list, for StoredList
  QString countCaptionBeforeComparing_;  // the count caption COMPARE puts back when it fails
  QLineEdit* playerName_;
  QGroupBox* installedCoursesFrame_;
  ListBox* installedCourses_;
  QLabel* courseCount_;
  QGroupBox* installedLibrariesFrame_;
  ListBox* installedLibraries_;
  QLabel* libraryCount_;
  QGroupBox* playersInGameFrame_;
  ListBox* playersInGame_;
  QPushButton* clearListButton_;
  QGroupBox* storedListsFrame_;
  ListBox* storedLists_;
  QPushButton* viewListButton_;
  QPushButton* addButton_;
  QPushButton* removeButton_;
  QPushButton* compareButton_;
  QPushButton* resetButton_;
  QPushButton* creditsButton_;
  QPushButton* quitButton_;
  QPushButton* coloursButton_;
  QLabel* leftPicture_;
  QLabel* centrePicture_;
  QLabel* rightPicture_;
  QLabel* freeNotice_;
  QMenuBar* menuBar_;
  QAction* importListsAction_;
  QAction* saveOwnListAction_;
  QAction* choosePrefixAction_;
  QAction* quitAction_;
  QAction* whoLacksWhatAction_;
  QAction* guideAction_;
  QAction* creditsAction_;
  QAction* aboutAction_;
  QAction* aboutQtAction_;
  QLabel* prefixStatus_;
};

}  // namespace fwx
