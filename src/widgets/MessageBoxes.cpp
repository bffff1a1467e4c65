#include "widgets/MessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTextEdit>
#include <algorithm>
#include <climits>

#include "platform/ScreenFit.h"
#include "widgets/PlainText.h"
#include "widgets/QtText.h"

namespace fwx {

namespace {

std::function<QRect()> centredOverPlace;

FrameMargins marginsOf(const QWidget& window) {
  const QRect framed = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - framed.left(), inner.top() - framed.top(), framed.right() - inner.right(),
          framed.bottom() - inner.bottom()};
}

bool isKnown(const FrameMargins& frame) {
  return frame.left != 0 || frame.top != 0 || frame.right != 0 || frame.bottom != 0;
}

// The frame the window system gives a box: known once it has framed it, before that taken to
// be that of a window of the program on the screen (framed the same way), as Qt's own dialogs
// reckon.
FrameMargins frameAround(const QWidget& box) {
  if (const FrameMargins own = marginsOf(box); isKnown(own)) return own;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (window == &box || !window->isVisible()) continue;
    if (const FrameMargins frame = marginsOf(*window); isKnown(frame)) return frame;
  }
  return {};
}

// A message box that opens centred over the place given, inside the room of the screen the
// place is on. A box works its size out as it is shown, and again when its layout settles:
// each time its size changes while it is shown, it is centred anew.
class BoxCentredOver : public QMessageBox {
 public:
  BoxCentredOver(const QString& text, QWidget* parent, QRect place)
      : QMessageBox(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok, parent), place_(place) {}

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    centre();
  }
  void resizeEvent(QResizeEvent* event) override {
    QMessageBox::resizeEvent(event);
    if (isVisible()) centre();
  }

 private:
  void centre() {
    const QScreen* screen = QGuiApplication::screenAt(place_.center());
    if (screen == nullptr) screen = this->screen();
    QRect centred(QPoint(), size());
    centred.moveCenter(place_.center());
    const QRect room = screen->availableGeometry();
    const FrameMargins frame = frameAround(*this);
    const ScreenRect fitted = fittedInto({centred.x(), centred.y(), centred.width(), centred.height()}, frame,
                                         {room.x(), room.y(), room.width(), room.height()});
    setGeometry(fitted.x, fitted.y, width(), height());  // its own area's place (move() places the frame)
  }

  QRect place_;
};

// A message may break its line with a lone carriage return; a box breaks lines at line feeds.
QString withLineFeeds(const std::string& text) {
  QString shown = toQt(GameText{text});  // a message is 8-bit text, names and all
  return shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QRect availableArea(const QWidget* parent) {
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 640, 480);
}

// How tall a text stands, wrapped as a box wraps it (at most half the screen's width, at most
// 500 pixels wide).
int wrappedHeight(const QFontMetrics& metrics, const QString& text, int width) {
  return metrics.boundingRect(QRect(0, 0, width, INT_MAX), Qt::TextWordWrap, text).height();
}

// Opens the details area of a box at once, as its "Show Details..." button does, as tall as
// its lines need up to `room`.
void openDetails(QMessageBox& box, int room) {
  for (QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
    if (box.buttonRole(button) == QMessageBox::ActionRole) button->click();
  }
  if (auto* area = box.findChild<QTextEdit*>()) {
    const int lines = area->document()->blockCount();
    const int wanted = lines * area->fontMetrics().lineSpacing() + 2 * area->frameWidth() + 8;
    area->setFixedHeight(std::clamp(wanted, area->fontMetrics().lineSpacing() * 3, room));
  }
}

}  // namespace

void showPlainText(QMessageBox& box) {
  box.setTextFormat(Qt::PlainText);
  if (auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
    informative->setTextFormat(Qt::PlainText);
  }
}

MessagesCentredOver::MessagesCentredOver(std::function<QRect()> place) : before_(std::move(centredOverPlace)) {
  centredOverPlace = std::move(place);
}

MessagesCentredOver::~MessagesCentredOver() { centredOverPlace = std::move(before_); }

std::optional<QRect> MessagesCentredOver::current() {
  if (!centredOverPlace) return std::nullopt;
  return centredOverPlace();
}

std::unique_ptr<QMessageBox> messageBox(const std::string& text, const std::string& detail, QWidget* parent) {
  const QString shown = withLineFeeds(text);
  const QString informative = toQt(GameText{detail});
  const std::optional<QRect> over = MessagesCentredOver::current();
  std::unique_ptr<QMessageBox> box =
      over ? std::make_unique<BoxCentredOver>(shown, parent, *over)
           : std::make_unique<QMessageBox>(QMessageBox::NoIcon, kApplicationTitle, shown, QMessageBox::Ok, parent);
  if (!informative.isEmpty()) box->setInformativeText(informative);
  showPlainText(*box);

  const QRect available = availableArea(parent);
  const int room = available.height() / 2;
  const int width = std::min(available.width() / 2, 500);
  const QFontMetrics metrics(box->font());
  const QString all = informative.isEmpty() ? shown : shown + QStringLiteral("\n\n") + informative;
  if (wrappedHeight(metrics, all, width) <= room) return box;

  // The first line above, elided should it wrap past a few lines itself; all the rest below.
  const qsizetype lineEnd = shown.indexOf(QLatin1Char('\n'));
  const QString first = lineEnd < 0 ? shown : shown.left(lineEnd);
  box->setText(metrics.elidedText(first, Qt::ElideRight, width * 4));
  QString details = lineEnd < 0 ? (first.size() > box->text().size() ? first : QString()) : shown.mid(lineEnd + 1);
  if (!informative.isEmpty()) details += (details.isEmpty() ? QString() : QStringLiteral("\n\n")) + informative;
  box->setInformativeText(QString());
  box->setDetailedText(details);
  openDetails(*box, room);
  showPlainText(*box);
  return box;
}

void MessageBoxes::show(const std::string& text, const std::string& detail) {
  messageBox(text, detail, QApplication::activeWindow())->exec();
}

}  // namespace fwx
