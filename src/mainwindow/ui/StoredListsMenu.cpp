/*
 * Wires three shared actions (delete a stored list, show the list folder, read the lists again)
 * into both the File menu and a right-click menu on the stored-lists box. Delete stays enabled
 * only while a list other than the player's own is selected. Deleting asks a replaceable question,
 * removes the file through the session, then rereads the lists through the window's callback.
 * Showing the folder maps the workspace's Windows list folder to a host path, checks that it is a
 * directory and hands its URL to a replaceable opener. Failures go to the session's messages.
 */
#include "mainwindow/ui/StoredListsMenu.h"

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>
#include <system_error>

#include "inventory/StoredListRemoval.h"
#include "inventory/StoredLists.h"
#include "session/Session.h"
#include "widgets/ListBox.h"
#include "widgets/LocalFile.h"
#include "widgets/MessageBoxes.h"
#include "widgets/Named.h"
#include "widgets/PlainText.h"
#include "widgets/QtText.h"

namespace fwx {

namespace {

// Returns true only when Delete is clicked; Esc and closing the box count as Keep.
bool askDeleteWithMessageBox(QWidget* parent, const QString& question) {
  QMessageBox box(QMessageBox::Question, kApplicationTitle, question, QMessageBox::NoButton, parent);
  QPushButton* remove = box.addButton(QStringLiteral("&Delete"), QMessageBox::DestructiveRole);
  QPushButton* keep = box.addButton(QStringLiteral("&Keep"), QMessageBox::RejectRole);
  // A deletion is never the answer a stray Enter gives.
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  showPlainText(box);
  box.exec();
  return box.clickedButton() == remove;
}

// The URL of a host folder; a name that is no UTF-8 (a Latin-1 "caf\xE9") keeps its bytes.
QUrl folderUrl(const std::filesystem::path& folder) {
#ifdef _WIN32
  return QUrl::fromLocalFile(localFileText(folder));
#else
  const QByteArray bytes = QByteArray::fromStdString(folder.string());
  const QString text = QString::fromUtf8(bytes);
  if (text.toUtf8() == bytes) return QUrl::fromLocalFile(text);
  return QUrl::fromEncoded(QByteArrayLiteral("file://") + bytes.toPercentEncoding("/:"));
#endif
}

}  // namespace

// The actions are parented to the window and this object to the window too, so all of them live as
// long as it does; the question and the opener default to the real message box and the desktop's
// file manager until a setter replaces them.
StoredListsMenu::StoredListsMenu(Session& session, ListBox& storedLists, QMenu& fileMenu, std::function<void()> refresh,
                                 QWidget& window)
    : QObject(&window),
      session_(session),
      storedLists_(storedLists),
      readAgain_(std::move(refresh)),
      window_(window),
      askDelete_(askDeleteWithMessageBox),
      openFolder_([](const QUrl& folder) { return QDesktopServices::openUrl(folder); }),
      delete_(named(new QAction(QStringLiteral("&Delete Stored List..."), &window), "deleteStoredListAction")),
      showFolder_(named(new QAction(QStringLiteral("Show List &Folder"), &window), "showListFolderAction")),
      refresh_(named(new QAction(QStringLiteral("&Refresh Stored Lists"), &window), "refreshStoredListsAction")) {
  setObjectName(QStringLiteral("storedListsMenu"));
  delete_->setToolTip(QStringLiteral("Deletes the highlighted list from the list folder (never your own list)"));
  showFolder_->setToolTip(QStringLiteral("Opens the folder of the stored lists in the file manager"));
  refresh_->setToolTip(QStringLiteral("Reads the stored lists again from the list folder"));
  fileMenu.addSeparator();
  // The same three action objects are added to both menus, so one setEnabled on delete_ covers the
  // File menu and the context menu alike.
  for (QAction* action : {delete_, showFolder_, refresh_}) fileMenu.addAction(action);
  connect(delete_, &QAction::triggered, this, &StoredListsMenu::deleteSelected);
  connect(showFolder_, &QAction::triggered, this, &StoredListsMenu::showListFolder);
  connect(refresh_, &QAction::triggered, this, [this] { readAgain_(); });
  // Rechecked when the File menu opens and whenever the selection changes, so Delete never shows a
  // stale state.
  connect(&fileMenu, &QMenu::aboutToShow, this, &StoredListsMenu::updateActions);
  connect(&storedLists_, &QListWidget::itemSelectionChanged, this, &StoredListsMenu::updateActions);
  // With this policy the list emits a position in its viewport's coordinates, which is why
  // showContextMenu maps from the viewport.
  storedLists_.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&storedLists_, &QWidget::customContextMenuRequested, this, &StoredListsMenu::showContextMenu);
  updateActions();
}

QString StoredListsMenu::deleteQuestionText(const QString& player) {
  return QStringLiteral(
             "Delete the stored course list of %1?\n\nThe file goes from the list folder; %1 can send "
             "the list again.")
      .arg(player);
}

// With nothing selected, or the player's own list selected, Delete is disabled.
void StoredListsMenu::updateActions() {
  const auto entry = storedLists_.selectedLine();
  delete_->setEnabled(entry && !isOwnStoredList(*entry, session_.playerName));
}

void StoredListsMenu::showContextMenu(const QPoint& at) {
  // A right click picks the list under the pointer, as a left click would.
  if (QListWidgetItem* item = storedLists_.itemAt(at)) storedLists_.setCurrentItem(item);
  // Run here as well so Delete matches the line under the pointer before the menu appears.
  updateActions();
  QMenu menu(&storedLists_);
  menu.setObjectName(QStringLiteral("storedListsContextMenu"));
  for (QAction* action : {delete_, showFolder_, refresh_}) menu.addAction(action);
  // exec blocks until the menu closes, so a menu on the stack is enough.
  menu.exec(storedLists_.viewport()->mapToGlobal(at));
}

void StoredListsMenu::deleteSelected() {
  const auto entry = storedLists_.selectedLine();
  // This repeats the test in updateActions so the player's own list is never removed, whatever
  // triggered the action.
  if (!entry || isOwnStoredList(*entry, session_.playerName)) return;
  const QString player = toQt(GameText{playerOfStoredListEntry(*entry)});
  if (!askDelete_(&window_, deleteQuestionText(player))) return;
  const Status removed = removeStoredList(session_.machine, session_.workspace, *entry, session_.playerName);
  // Read again in either case: a list deleted or changed meanwhile shows as it now is.
  readAgain_();
  // The message comes after the reread, so the list already shows the folder as it is when the box
  // appears.
  if (!removed) session_.messages.show(removed.error().message);
}

void StoredListsMenu::showListFolder() {
  auto folder = hostPathOf(session_.machine, session_.workspace.listFolder);
  if (!folder) {
    session_.messages.show(folder.error().message);
    return;
  }
  // A file manager asked for a folder that is gone opens nothing, or an error of its own.
  std::error_code ec;
  if (!std::filesystem::is_directory(*folder, ec)) {
    // The text names the folder by its Windows path; the host path goes in as the detail.
    session_.messages.show(
        "The list folder " + session_.workspace.listFolder + " no longer exists, so it cannot be shown.",
        fromQt(displayPath(*folder)).bytes);
    return;
  }
  if (!openFolder_(folderUrl(*folder))) {
    session_.messages.show("No file manager could be started to show the list folder " + session_.workspace.listFolder +
                           ".");
  }
}

}  // namespace fwx
