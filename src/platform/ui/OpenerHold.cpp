#include "platform/ui/OpenerHold.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace fwx {

namespace {

// Refuses a close while the window is disabled: it is held by a window it opened, which works
// for it and ends first. On Windows a disabled window takes no input at all; other systems
// still pass its frame's close control on, and the main window would end the program with
// the windows over it.
class RefuseCloseWhileHeld : public QObject {
 public:
  explicit RefuseCloseWhileHeld(QWidget& window) : QObject(&window) { setObjectName(QString::fromLatin1(kName)); }

  static constexpr const char* kName = "refuseCloseWhileHeld";

  // Once per window, however many windows it opens in turn.
  static void installOn(QWidget& window) {
    if (window.findChild<QObject*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly) != nullptr) return;
    window.installEventFilter(new RefuseCloseWhileHeld(window));
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Close || static_cast<QWidget*>(watched)->isEnabled()) {
      return QObject::eventFilter(watched, event);
    }
    event->ignore();
    return true;
  }
};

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
    if (event->type() == QEvent::Close && static_cast<QWidget*>(watched)->isEnabled()) release();
    return QObject::eventFilter(watched, event);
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
  RefuseCloseWhileHeld::installOn(opener);
  window.installEventFilter(new OpenerHold(window, opener));
}

}  // namespace fwx
