#include "widgets/OpenerHold.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace fwx {

namespace {

// Watches a window that is held by a window it opened (and so disabled): it refuses to close,
// the window on top works for it and ends first (on Windows a disabled window takes no input at
// all; other systems still pass its frame's close control on, and the main window would end the
// program with the windows over it); and when it becomes the active window (a click on its
// title bar), it hands activation on to the window holding it, as Windows does for a window
// under a modal dialog, so that the keyboard reaches the window the player must answer.
class HeldWindowGuard : public QObject {
 public:
  explicit HeldWindowGuard(QWidget& window) : QObject(&window) { setObjectName(QString::fromLatin1(kName)); }

  static constexpr const char* kName = "heldWindowGuard";

  // Once per window, however many windows it opens in turn; the last one opened holds it.
  static void installOn(QWidget& window, QWidget& holder) {
    auto* guard = window.findChild<HeldWindowGuard*>(QString::fromLatin1(kName), Qt::FindDirectChildrenOnly);
    if (guard == nullptr) {
      guard = new HeldWindowGuard(window);
      window.installEventFilter(guard);
    }
    guard->holder_ = &holder;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = static_cast<QWidget*>(watched);
    if (window->isEnabled()) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Close) {
      event->ignore();
      return true;
    }
    if (event->type() == QEvent::WindowActivate && !holder_.isNull() && holder_->isVisible()) {
      // Once the window system has finished activating this one: the holder, in turn held,
      // hands it on again.
      QTimer::singleShot(0, holder_, [holder = holder_] {
        if (holder.isNull() || !holder->isVisible()) return;
        if (holder->isMinimized()) holder->showNormal();  // the player must see what holds the window
        holder->raise();
        holder->activateWindow();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QPointer<QWidget> holder_;
};

// Watches the window's close and hands the opener back at that moment, before the window's
// own close handling, so the opener is usable again by the time any closing work runs. Once
// the window is off the screen, the opener becomes the active window again, with the keyboard
// focus on the control that had it when the window opened (disabling the opener took it away).
class OpenerHold : public QObject {
 public:
  OpenerHold(QWidget& window, QWidget& opener)
      : QObject(&window), opener_(&opener), returnTo_(&opener), focus_(opener.window()->focusWidget()) {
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
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Close && window->isEnabled()) {
      release();
      closing_ = true;
    } else if (event->type() == QEvent::Hide && !event->spontaneous() && closing_) {
      closing_ = false;
      giveActivationBack();
    } else if (event->type() == QEvent::Show) {
      closing_ = false;  // a close refused by the window itself leaves it open
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void giveActivationBack() {
    if (returnTo_.isNull() || !returnTo_->isVisible() || !returnTo_->isEnabled()) return;
    QWidget* opener = returnTo_->window();
    if (!focus_.isNull() && focus_->window() == opener && focus_->isEnabled() && focus_->isVisible()) {
      focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
    opener->raise();
    opener->activateWindow();
  }

  QPointer<QWidget> opener_;    // while held
  QPointer<QWidget> returnTo_;  // for as long as both live
  QPointer<QWidget> focus_;     // the opener's control with the keyboard focus as the window opened
  bool closing_ = false;
};

}  // namespace

void releaseOpener(QWidget& window) {
  auto* hold = window.findChild<QObject*>(QString::fromLatin1(OpenerHold::kName), Qt::FindDirectChildrenOnly);
  if (hold != nullptr) static_cast<OpenerHold*>(hold)->release();
}

void holdOpenerWhileOpen(QWidget& window, QWidget& opener) {
  window.setAttribute(Qt::WA_DeleteOnClose);
  // Its focus is noted before disabling moves it away.
  window.installEventFilter(new OpenerHold(window, opener));
  opener.setEnabled(false);
  HeldWindowGuard::installOn(opener, window);
}

}  // namespace fwx
