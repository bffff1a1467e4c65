// The main window's keys: shortcuts for what its menus and buttons do, and Enter on a list
// entry doing what a double-click does.
#include <QAction>
#include <QKeySequence>

#include "mainwindow/ui/MainWindow.h"
#include "widgets/DialogKeys.h"
#include "widgets/ListBox.h"
#include "widgets/Named.h"

namespace fwx {

void MainWindow::addKeys() {
  importListsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  saveOwnListAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  quitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));  // File > Quit presses QUIT
  guideAction_->setShortcut(QKeySequence(Qt::Key_F1));           // help, where players look for it
  // RESET has a button rather than a menu entry: its key presses the button.
  auto* resetKey = named(new QAction(this), "resetKey");
  resetKey->setShortcut(QKeySequence(Qt::Key_F5));
  resetKey->setShortcutContext(Qt::WindowShortcut);
  connect(resetKey, &QAction::triggered, resetButton_, &QPushButton::click);
  addAction(resetKey);
  // As a double-click: what the list's entry opens, if anything; the key is used up either way.
  openOnEnter(*installedCourses_, [this] {
    onInstalledCourseDoubleClicked();
    return true;
  });
  openOnEnter(*installedLibraries_, [this] {
    onInstalledLibraryDoubleClicked();
    return true;
  });
}

}  // namespace fwx
