#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace fwx {

class ListBox;
struct Session;

// Managing the stored course lists from "Lists Stored": a context menu on the list and the same
// commands in the File menu. Delete Stored List... removes a friend's list after a question
// (never the player's own list), Show List Folder opens the list folder in the file manager,
// Refresh Stored Lists reads the folder again.
class StoredListsMenu : public QObject {
  Q_OBJECT

 public:
  // Whether the player confirms a deletion: the window to ask over and the question's text.
  using DeleteQuestion = std::function<bool(QWidget* parent, const QString& question)>;
  // Opens a folder's URL in the desktop's file manager; false when none could be started.
  using FolderOpener = std::function<bool(const QUrl& folder)>;

  // `refresh` reads the stored lists again into `storedLists` (the main window's own reading).
  StoredListsMenu(Session& session, ListBox& storedLists, QMenu& fileMenu, std::function<void()> refresh,
                  QWidget& window);

  // Tests answer the question and record the URL instead of starting a file manager.
  void setDeleteQuestion(DeleteQuestion ask) { askDelete_ = std::move(ask); }
  void setFolderOpener(FolderOpener open) { openFolder_ = std::move(open); }

  QAction& deleteAction() const { return *delete_; }
  QAction& showFolderAction() const { return *showFolder_; }
  QAction& refreshAction() const { return *refresh_; }

  // The question asked before the stored list of `player` is deleted.
  static QString deleteQuestionText(const QString& player);

 private:
  void updateActions();
  void showContextMenu(const QPoint& at);
  void deleteSelected();
  void showListFolder();

  Session& session_;
  ListBox& storedLists_;
  std::function<void()> readAgain_;
  QWidget& window_;
  DeleteQuestion askDelete_;
  FolderOpener openFolder_;
  QAction* delete_;
  QAction* showFolder_;
  QAction* refresh_;
};

}  // namespace fwx
