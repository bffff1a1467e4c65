#include "widgets/WindowPlacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace fwx {

namespace {

ScreenRect screenRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }
QRect qRect(ScreenRect rect) { return {rect.x, rect.y, rect.width, rect.height}; }

// The frame the window manager gives the window: what the window system knows of it already
// (some know it before the window is shown), else the opener's, the frame of a window of the
// same program.
FrameMargins frameOf(const QWidget& window, const QWidget* opener) {
  const QMargins own = window.windowHandle() != nullptr ? window.windowHandle()->frameMargins() : QMargins();
  if (!own.isNull() || opener == nullptr || !opener->isVisible()) {
    return {own.left(), own.top(), own.right(), own.bottom()};
  }
  const QRect frame = opener->frameGeometry();
  const QRect inner = opener->geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

// A window whose contents cannot shrink to the room (a large scale on a small screen) gets
// them in a scroll area, so that every part, its buttons too, can still be reached. Its menu
// bar stays at its top.
void scrollWhenLargerThan(QWidget& window, QSize room) {
  QLayout* contents = window.layout();
  const QSize least = window.minimumSizeHint();
  if (contents == nullptr || (least.width() <= room.width() && least.height() <= room.height())) return;
  QWidget* menuBar = contents->menuBar();
  contents->setMenuBar(nullptr);
  auto* inside = new QWidget;
  inside->setObjectName(QStringLiteral("scrolledContents"));
  inside->setLayout(contents);  // takes the layout, and its widgets with it, from the window
  auto* scroll = new QScrollArea;
  scroll->setObjectName(QStringLiteral("windowScrollArea"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(inside);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(menuBar);
  layout->addWidget(scroll);
}

// The frame to leave room for. On X11 the window manager adds its frame only once a window is
// shown, so before the first show nothing is known of it: a title bar and thin borders are
// counted as window managers draw them, so that a window as large as the screen keeps its title
// bar, and with it its move and close, on screen. Elsewhere the frame is known or not drawn.
FrameMargins frameToLeaveRoomFor(const QWidget& window, const FrameMargins& known) {
  const bool knownAlready = known.left != 0 || known.top != 0 || known.right != 0 || known.bottom != 0;
  if (knownAlready || QGuiApplication::platformName() != QLatin1String("xcb")) return known;
  const QStyle* style = window.style();
  const int border = std::max(4, style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &window));
  const int titleBar = std::max(24, style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
  return {border, titleBar + border, border, border};
}

std::vector<ScreenRect> availableScreens() {
  std::vector<ScreenRect> rooms;
  for (const QScreen* screen : QGuiApplication::screens()) rooms.push_back(screenRect(screen->availableGeometry()));
  return rooms;
}

// Gives the window's place to the memory each time the window is hidden by the program (closed,
// hidden at QUIT); a minimised window's hiding, which comes from the window system, is not a place.
class PlaceKeeper : public QObject {
 public:
  PlaceKeeper(QWidget& window, WindowPlaceMemory& memory) : QObject(&window), window_(window), memory_(memory) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Hide && !event->spontaneous()) {
      const QRect place =
          window_.isMaximized() || window_.isFullScreen() ? window_.normalGeometry() : window_.geometry();
      if (place.isValid()) memory_.remember(windowPlaceName(window_), screenRect(place));
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  WindowPlaceMemory& memory_;
};

// Fits each window into its screen's room as it is shown, whoever made it.
class OnScreenGuard : public QObject {
 public:
  explicit OnScreenGuard(QObject& application) : QObject(&application) { setObjectName(QString::fromLatin1(kName)); }

  static constexpr const char* kName = "keepWindowsOnScreen";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* window = static_cast<QWidget*>(watched);
      const Qt::WindowType type = window->windowType();
      if (window->isWindow() && (type == Qt::Window || type == Qt::Dialog) && window->screen() != nullptr) {
        const FrameMargins frame = frameOf(*window, nullptr);
        const ScreenRect room = screenRect(window->screen()->availableGeometry());
        const ScreenRect now = screenRect(window->geometry());
        if (!fitsOnAny(now, frame, {room})) window->setGeometry(qRect(fittedInto(now, frame, room)));
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void keepWindowsOnScreen() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr || application->findChild<QObject*>(QString::fromLatin1(OnScreenGuard::kName),
                                                                 Qt::FindDirectChildrenOnly) != nullptr) {
    return;
  }
  application->installEventFilter(new OnScreenGuard(*application));
}

std::string windowPlaceName(const QWidget& window) {
  std::string name = window.metaObject()->className();
  if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

namespace {

// A window opened from another becomes a dialog of its opener's for the window system: on X11
// Qt writes WM_TRANSIENT_FOR only for dialog-type windows (the window manager then keeps it
// above its opener, raised with it), and on Windows its opener becomes its owner (it gets no
// taskbar button of its own). It keeps the caption and frame controls of a window of its own.
void makeDialogOf(QWidget& window, QWidget& openerWindow) {
  if (window.windowType() != Qt::Dialog) {
    window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  }
  window.winId();  // its window exists from here on, to be told whose it is before it is shown
  if (openerWindow.windowHandle() != nullptr) window.windowHandle()->setTransientParent(openerWindow.windowHandle());
}

// The room a window is placed in: its opener's screen, else the primary screen.
QScreen* screenFor(const QWidget* openerWindow) {
  return openerWindow != nullptr ? openerWindow->screen() : QGuiApplication::primaryScreen();
}

// The window's place: where `memory` has it from an earlier run when that still fits on a
// screen (a window without an opener), else at its size (that of the earlier run where it
// fits) centred over its opener or the screen, inside the screen's room.
QRect placeFor(const QWidget& window, const QWidget* openerWindow, WindowPlaceMemory* memory, const QScreen& screen) {
  const FrameMargins frame = frameOf(window, openerWindow);
  const FrameMargins roomForFrame = frameToLeaveRoomFor(window, frame);
  const ScreenRect room = screenRect(screen.availableGeometry());
  // A window never resized by its maker opens at the size its contents ask for, as Qt would.
  QSize size =
      (window.testAttribute(Qt::WA_Resized) ? window.size() : window.sizeHint()).expandedTo(window.minimumSizeHint());
  if (memory != nullptr) {
    const auto remembered = memory->recall(windowPlaceName(window));
    if (remembered && fitsOnAny(*remembered, frame, availableScreens())) {
      // A window of its own opens where it was left; one opened from another keeps the size it
      // was given and stays with its opener, centred over it wherever that is now.
      if (openerWindow == nullptr) return qRect(*remembered);
      size = QSize(remembered->width, remembered->height);
    }
  }
  const ScreenRect over = openerWindow != nullptr ? screenRect(openerWindow->frameGeometry()) : room;
  return qRect(fittedInto(centredOver(size.width(), size.height(), roomForFrame, over), roomForFrame, room));
}

}  // namespace

QRect plannedPlace(const QWidget& window, const QWidget* opener, WindowPlaceMemory* memory) {
  const QWidget* openerWindow = opener != nullptr ? opener->window() : nullptr;
  const QScreen* screen = screenFor(openerWindow);
  return screen != nullptr ? placeFor(window, openerWindow, memory, *screen) : window.geometry();
}

void placeWindow(QWidget& window, QWidget* opener, WindowPlaceMemory* memory) {
  QWidget* openerWindow = opener != nullptr ? opener->window() : nullptr;
  if (openerWindow != nullptr) {
    makeDialogOf(window, *openerWindow);
  } else {
    window.winId();
  }
  const QScreen* screen = screenFor(openerWindow);
  if (screen == nullptr) return;
  const FrameMargins roomForFrame = frameToLeaveRoomFor(window, frameOf(window, openerWindow));
  const ScreenRect room = screenRect(screen->availableGeometry());
  scrollWhenLargerThan(window, QSize(room.width - roomForFrame.left - roomForFrame.right,
                                     room.height - roomForFrame.top - roomForFrame.bottom));
  if (memory != nullptr) window.installEventFilter(new PlaceKeeper(window, *memory));
  window.setGeometry(placeFor(window, openerWindow, memory, *screen));
}

}  // namespace fwx
