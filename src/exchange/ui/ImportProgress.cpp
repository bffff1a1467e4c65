#include "exchange/ui/ImportProgress.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <climits>
#include <future>

#include "exchange/ReceivedList.h"
#include "platform/files/TextFile.h"
#include "widgets/MessageBoxes.h"
#include "widgets/PlainText.h"

namespace fwx {

namespace {

using Clock = std::chrono::steady_clock;

// The window the files are imported for stays open until the import ends: closing it would end
// the program under a running import.
class RefuseCloseWhileImporting : public QObject {
 public:
  explicit RefuseCloseWhileImporting(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    event->ignore();
    return true;
  }
};

QString progressText(std::size_t done, std::size_t total) {
  return QStringLiteral("Importing the received course lists: %1 of %2 files")
      .arg(QString::fromStdString(groupedNumber(done)), QString::fromStdString(groupedNumber(total)));
}

}  // namespace

ImportRunResult runImportWithProgress(ReceivedListsImport& import, QWidget* parent, const ImportProgressTiming& timing,
                                      const std::function<void(std::size_t done)>& afterEachFile) {
  QPointer<RefuseCloseWhileImporting> closeRefused;
  if (parent != nullptr) closeRefused = new RefuseCloseWhileImporting(*parent->window());

  QProgressDialog progress(parent);
  progress.setObjectName(QStringLiteral("importProgress"));
  progress.setWindowTitle(kApplicationTitle);
  progress.setLabel(plainText(new QLabel(&progress)));
  progress.setLabelText(progressText(0, import.total()));
  progress.setCancelButtonText(QStringLiteral("Cancel"));
  progress.setRange(0, static_cast<int>(import.total()));
  // Shown here, not by the dialog's own estimate; while shown it takes every key and click.
  progress.setMinimumDuration(INT_MAX);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setWindowModality(Qt::ApplicationModal);

  const Clock::time_point started = Clock::now();
  Clock::time_point lastTurn = started;
  while (!import.finished() && !progress.wasCanceled()) {
    import.importNext();
    if (afterEachFile) afterEachFile(import.done());
    const Clock::time_point now = Clock::now();
    if (now - lastTurn < timing.turnAfter) continue;
    if (!progress.isVisible() && now - started >= timing.showAfter) progress.show();
    if (progress.isVisible()) {
      progress.setValue(static_cast<int>(import.done()));
      progress.setLabelText(progressText(import.done(), import.total()));
    }
    // Until the dialog is up, keys and clicks wait: the window repaints, but nothing in it
    // runs under the import. Once up, the dialog is modal and takes them (Cancel).
    QCoreApplication::processEvents(progress.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    lastTurn = Clock::now();
  }
  // What was stored goes to the disk before the summary tells it; the wait (the disk may be
  // busy with other work) is on another thread, the window turning meanwhile.
  auto [folder, files] = import.listsNotYetOnDisk();
  std::future<Status> synced = std::async(std::launch::async, [&folder, &files] { return bringToDisk(folder, files); });
  while (synced.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    QCoreApplication::processEvents(progress.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  }
  import.broughtToDisk(synced.get());
  // A turn before the caller reads the stored lists again and sums up.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  delete closeRefused.data();
  return {import.results(), import.total() - import.done()};
}

}  // namespace fwx
