#include "platform/ui/OpenerHold.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace fwx {

namespace {

// Watches the window's close and hands the opener back at that moment, before the window's
// own close handling, so the opener is usable again by the time any closing work runs.
class OpenerHold : public QObject {
 public:
  OpenerHold(QWidget& window, QWidget& opener) : QObject(&window), opener_(&opener) {
    setObjectName(QString::fromLatin1(kName));
  }

  static constexpr const char* kName = "openerHold";

  void release() {
    if (opener_.isNull()) return;
    opener_->setEnabled(true);
    opener_.clear();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close) return QObject::eventFilter(watched, event);
    if (!static_cast<QWidget*>(watched)->isEnabled()) {
      // Held in turn by a window it opened, which works for it and ends first.
      event->ignore();
      return true;
    }
    release();
    return false;
  }

 private:
  QPointer<QWidget> opener_;
};

}  // namespace

void releaseOpener(QWidget& window) {
  auto* hold = window.findChild<QObject*>(QString::fromLatin1(OpenerHold::kName), Qt::FindDirectChildrenOnly);
  if (hold != nullptr) static_cast<OpenerHold*>(hold)->release();
}

void holdOpenerWhileOpen(QWidget& window, QWidget& opener) {
  window.setAttribute(Qt::WA_DeleteOnClose);
  opener.setEnabled(false);
  window.installEventFilter(new OpenerHold(window, opener));
}

}  // namespace fwx
