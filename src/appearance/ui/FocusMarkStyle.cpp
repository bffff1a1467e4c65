#include "appearance/ui/FocusMarkStyle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>

namespace fwx {

namespace {

// Two dotted lines side by side in the button's text colour, every other pixel as the classic
// focus frame: thick enough to see at a glance, fine enough to leave the caption alone.
void drawFocusMark(const QStyleOption& option, const QRect& frame, QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  QPen dots(option.palette.color(QPalette::ButtonText), 1);
  dots.setDashPattern({1, 1});
  painter.setPen(dots);
  painter.setBrush(Qt::NoBrush);
  const QRect outer = frame.adjusted(0, 0, -1, -1);
  painter.drawRect(outer);
  painter.drawRect(outer.adjusted(1, 1, -1, -1));
  painter.restore();
}

}  // namespace

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  // A push button: on its face, within the frame the style keeps for focus.
  if (element == CE_PushButton && (option->state & State_HasFocus)) {
    drawFocusMark(*option, subElementRect(SE_PushButtonFocusRect, option, widget), *painter);
  }
}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  if (element != PE_FrameFocusRect || qobject_cast<const QAbstractButton*>(widget) == nullptr) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  // Push buttons have theirs drawn with the button; check boxes and radio buttons around the caption.
  if (qobject_cast<const QPushButton*>(widget) == nullptr) drawFocusMark(*option, option->rect, *painter);
}

void useClearFocusMarks() {
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  QApplication::setStyle(new FocusMarkStyle(base));
}

}  // namespace fwx
