#include "widgets/DialogKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace fwx {

namespace {

bool isEnter(const QKeyEvent& key) {
  const bool plain = key.modifiers() == Qt::NoModifier;
  return (key.key() == Qt::Key_Return && plain) ||
         (key.key() == Qt::Key_Enter && (plain || key.modifiers() == Qt::KeypadModifier));
}

// Sees the key presses that reach the window itself: those no control inside has taken.
class DialogKeyFilter : public QObject {
 public:
  DialogKeyFilter(QWidget& window, QAbstractButton* closer, QPushButton* defaultButton)
      : QObject(&window), window_(window), closer_(closer), default_(defaultButton) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier) return press(closer_);
    if (!isEnter(key)) return false;
    QWidget* focused = QApplication::focusWidget();
    if (focused != nullptr && focused->window() == &window_) {
      if (auto* button = qobject_cast<QPushButton*>(focused)) return press(button);
    }
    return press(default_);
  }

 private:
  bool press(QAbstractButton* button) {
    // Only a button the player could click: shown and enabled, in a window on screen.
    if (button == nullptr || !window_.isVisible() || !button->isVisible() || !button->isEnabled()) return false;
    button->click();
    return true;
  }

  QWidget& window_;
  QPointer<QAbstractButton> closer_;
  QPointer<QPushButton> default_;
};

// Enter on the list it watches runs what a double-click does; the key goes no further once
// something has opened.
class EnterOpens : public QObject {
 public:
  EnterOpens(QWidget& list, std::function<bool()> open) : QObject(&list), open_(std::move(open)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !isEnter(static_cast<const QKeyEvent&>(*event))) {
      return QObject::eventFilter(watched, event);
    }
    return open_();
  }

 private:
  std::function<bool()> open_;
};

}  // namespace

void giveDialogKeys(QWidget& window, QAbstractButton* closer, QPushButton* defaultButton) {
  if (defaultButton != nullptr) defaultButton->setDefault(true);
  window.installEventFilter(new DialogKeyFilter(window, closer, defaultButton));
}

void openOnEnter(QWidget& list, std::function<bool()> open) {
  list.installEventFilter(new EnterOpens(list, std::move(open)));
}

}  // namespace fwx
