// The main window's keys: shortcuts for what its menus and buttons do, and Enter on a list
// entry doing what a double-click does.
#include <QAction>
#include <QKeySequence>

#include "mainwindow/ui/MainWindow.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Named.h"

namespace fwx {

void MainWindow::addKeys() {
  importListsAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
  saveOwnListAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  // QUIT and RESET have buttons rather than menu entries: their keys press the buttons.
  const auto pressKey = [this](const char* name, const QKeySequence& key, QPushButton* button) {
    auto* action = named(new QAction(this), name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, button, &QPushButton::click);
    addAction(action);
  };
  pressKey("quitKey", QKeySequence(Qt::CTRL | Qt::Key_Q), quitButton_);
  pressKey("resetKey", QKeySequence(Qt::Key_F5), resetButton_);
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
