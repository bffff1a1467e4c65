#include "program/ui/ImportAtStart.h"

#include <QEvent>
#include <QObject>
#include <QTimer>

#include "mainwindow/ui/MainWindow.h"
#include "program/ui/ProgramWindows.h"

namespace fwx {

namespace {

// Lives on the main window until it has shown once.
class ImportOnShow : public QObject {
 public:
  ImportOnShow(ProgramWindows& windows, QStringList files)
      : QObject(&windows.mainWindow()), windows_(windows), files_(std::move(files)) {
    setObjectName(QStringLiteral("importAtStart"));
    if (windows_.mainWindow().isVisible()) {
      importSoon();
    } else {
      windows_.mainWindow().installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &windows_.mainWindow() && event->type() == QEvent::Show) {
      windows_.mainWindow().removeEventFilter(this);
      importSoon();
    }
    return false;
  }

 private:
  // After the window has come up: the import's questions and summary stand over it.
  void importSoon() {
    QTimer::singleShot(0, this, [this] {
      windows_.importReceivedLists(files_);
      deleteLater();
    });
  }

  ProgramWindows& windows_;
  QStringList files_;
};

}  // namespace

void importWhenMainWindowShows(ProgramWindows& windows, const QStringList& files) {
  if (files.isEmpty()) return;
  new ImportOnShow(windows, files);
}

}  // namespace fwx
